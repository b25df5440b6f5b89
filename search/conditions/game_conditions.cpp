// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the letters of a rack.
#include "game_conditions.h"

namespace lexivor {

std::vector<int> LetterCounts(std::string_view letters) {
  std::vector<int> counts(kLetterCount, 0);
  for (char c : letters)
    if (int index = LetterIndex(static_cast<unsigned char>(c)); index >= 0) ++counts[index];
  return counts;
}

}  // namespace lexivor
