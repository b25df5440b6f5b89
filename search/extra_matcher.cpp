// Preparing the bit tests of the conditions beyond the grid, and the letter-by-letter tests.
#include "extra_matcher.h"

#include <algorithm>
#include <bit>

namespace lexivor {
namespace {

LetterSet SetOf(std::string_view letters) {
  LetterSet set = 0;
  for (char c : letters)
    if (int index = LetterIndex(static_cast<unsigned char>(c)); index >= 0) set |= LetterBit(index);
  return set;
}

// The part of a mask after its last '*': the characters that stand at the word's end.
std::string_view MaskEnd(std::string_view mask) {
  const size_t star = mask.rfind(kMaskAny);
  return star == std::string_view::npos ? mask : mask.substr(star + 1);
}

}  // namespace

ExtraTests::ExtraTests(const ExtraConditions& x) : extra_(x), lower_(LowerTable()), active_(!x.Empty()) {
  if (!active_) return;
  Prepare(x);
  ChooseColumns();
}

void ExtraTests::Prepare(const ExtraConditions& x) {
  bits_.minLength = 1;  // an empty line is no word
  LetterSet need = SetOf(x.Mask) | SetOf(x.Anagram);
  for (const NotAt& e : x.NotAtPlace) need |= LetterBit(LetterIndex(static_cast<unsigned char>(e.Bukva)));
  bits_.needPacked = PackedLetters(need);
  bits_.needYo = need & LetterBit(kYoIndex);
  places_.count = std::min(x.NotAtPlace.size(), PlaceTests::kMost);
  std::copy_n(x.NotAtPlace.begin(), places_.count, places_.places.begin());
  places_.lower = lower_.data();
  const LetterSet absent = SetOf(x.Absent);
  bits_.absentPacked = PackedLetters(absent);
  bits_.absentYo = absent & LetterBit(kYoIndex);
  if (!x.Mask.empty()) {
    const auto fixed = static_cast<uint32_t>(MaskFixedCount(x.Mask));
    bits_.minLength = std::max(bits_.minLength, fixed);
    if (MaskFixesLength(x.Mask)) bits_.maxLength = fixed;
    bits_.tail = TailBits(MaskEnd(x.Mask), lower_);
    maskReadsLetters_ = SetOf(x.Mask) != 0;
  }
  if (!x.Meaning.Empty()) {
    meaning_.emplace(x.Meaning.Related);
    bits_.meaning = &*meaning_;
  }
  rack_ = !x.From.empty() || !x.Anagram.empty();
  if (!rack_) return;
  rackCounts_.fill(1 << 20);
  LetterSet allow = ~LetterSet{0};
  for (std::string_view rack : {std::string_view(x.From), std::string_view(x.Anagram)}) {
    if (rack.empty()) continue;
    const std::vector<int> counts = LetterCounts(rack);
    for (int i = 0; i < kLetterCount; ++i) rackCounts_[i] = std::min(rackCounts_[i], counts[i]);
    allow &= SetOf(rack);
    bits_.maxLength = std::min(bits_.maxLength, static_cast<uint32_t>(rack.size()));
  }
  bits_.allowPacked = PackedLetters(allow);
  bits_.allowYo = allow & LetterBit(kYoIndex);
  if (!x.Anagram.empty()) bits_.minLength = std::max(bits_.minLength, static_cast<uint32_t>(x.Anagram.size()));
}

// Which columns the bit tests need. The letters at the end of a mask are tested on the Tail
// already, and its first letter by the pre-filter (ChoosePreFilter), so they need no letter
// set: the bit tests only thin out the words that the mask itself then reads letter by
// letter. A word is at least as long as the Tail bytes that must be letters (a shorter word
// has 0 there) and as the number of different letters it must hold, so a shortest length
// these prove needs no length column.
void ExtraTests::ChooseColumns() {
  bits_.readsTail = bits_.tail.mask != 0;
  LetterSet onTail = 0;
  const std::string_view end = MaskEnd(extra_.Mask);
  for (size_t j = 0; j < std::min<size_t>(end.size(), 4); ++j)
    if ((bits_.tail.mask >> (24 - 8 * j)) & 0xFF) onTail |= SetOf(end.substr(end.size() - 1 - j, 1));
  LetterSet need = UnpackedLetters(bits_.needPacked, bits_.needYo) & ~onTail;
  need &= ~SetOf(std::string_view(extra_.Mask).substr(0, 1));
  bits_.needPacked = PackedLetters(need);
  bits_.needYo = need & LetterBit(kYoIndex);
  bits_.readsLetterSet = bits_.needPacked != 0 || bits_.allowPacked != ~uint32_t{0} || bits_.absentPacked != 0;
  bits_.readsYo = bits_.needYo || !bits_.allowYo || bits_.absentYo;

  auto provenLength = static_cast<uint32_t>(std::popcount(need));
  for (uint32_t j = 0; j < 4; ++j)
    if ((bits_.tail.mask >> (24 - 8 * j)) & 0xFF) provenLength = std::max(provenLength, j + 1);
  bits_.readsLength = bits_.minLength > provenLength || bits_.maxLength != ~uint32_t{0};
}

// The whole word against the mask: the last '*' seen is the one place to take back a
// character from when a later part fails, which is enough for '*' and '?' alone.
bool ExtraTests::MatchesMask(std::string_view word) const {
  const std::string_view mask = extra_.Mask;
  size_t w = 0, m = 0, starAt = std::string_view::npos, resumeFrom = 0;
  while (w < word.size()) {
    if (m < mask.size() && mask[m] == kMaskAny) {
      starAt = m++;
      resumeFrom = w;
    } else if (m < mask.size() &&
               (mask[m] == kMaskOne || lower_[static_cast<unsigned char>(word[w])] == static_cast<unsigned char>(mask[m]))) {
      ++m;
      ++w;
    } else if (starAt != std::string_view::npos) {
      m = starAt + 1;
      w = ++resumeFrom;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == kMaskAny) ++m;
  return m == mask.size();
}

// Every character a letter of the rack, none more often than the rack holds it. With an
// anagram the length equals the rack's (the bit test), so every letter is then used up.
bool ExtraTests::FitsRack(std::string_view word) const {
  std::array<int, kLetterCount> used{};
  for (char c : word) {
    const int index = LetterIndex(static_cast<unsigned char>(c));
    if (index < 0 || ++used[index] > rackCounts_[index]) return false;
  }
  return true;
}

}  // namespace lexivor
