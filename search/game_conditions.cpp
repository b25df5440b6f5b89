// SPDX-License-Identifier: GPL-3.0-or-later
// The mask's stored form and its parts.
#include "game_conditions.h"

#include <algorithm>

namespace lexivor {

// One unusable character rejects the whole mask; empty input gives an empty mask, not nothing.
std::optional<std::string> NormalMask(std::string_view bytes) {
  std::string mask;
  for (char c : bytes) {
    if (c == kMaskOne || c == kMaskAny) {
      mask += c;
      continue;
    }
    const int index = LetterIndex(static_cast<unsigned char>(c));
    if (index < 0) return std::nullopt;
    // The index is the same for either case, so looking it up in LowAlfavit lower-cases the
    // letter.
    mask += LowAlfavit[index];
  }
  return mask;
}

MaskParts SplitMask(std::string_view mask) {
  const size_t first = mask.find(kMaskAny);
  if (first == std::string_view::npos) return {mask, {}, {}, false};
  const size_t last = mask.rfind(kMaskAny);
  // For "а*б?*в", first is 1 and last is 4, giving "а", "*б?*" and "в". The parts are views, valid
  // only while the caller's mask lives.
  return {mask.substr(0, first), mask.substr(first, last - first + 1), mask.substr(last + 1), true};
}

size_t MaskFixedCount(std::string_view mask) {
  return mask.size() - static_cast<size_t>(std::count(mask.begin(), mask.end(), kMaskAny));
}

std::vector<int> LetterCounts(std::string_view letters) {
  std::vector<int> counts(kLetterCount, 0);
  // Characters that are not letters, such as '?' and '*', are skipped, so a mask can be counted
  // too.
  for (char c : letters)
    if (int index = LetterIndex(static_cast<unsigned char>(c)); index >= 0) ++counts[index];
  return counts;
}

}  // namespace lexivor
