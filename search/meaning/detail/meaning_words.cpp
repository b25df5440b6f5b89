// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing the related words of a search by meaning, and the letter-by-letter comparison.
#include "meaning_words.h"

#include <algorithm>
#include <bit>

#include "thesaurus.h"

namespace lexivor {

namespace {

// The characters of a key with ё beside е: a dictionary word may write either.
CharSet WithYo(CharSet chars) {
  return chars & LetterBit(LetterIndex(0xE5)) ? chars | LetterBit(kYoIndex) : chars;
}

}  // namespace

MeaningWords::MeaningWords(const std::vector<std::string>& related) {
  for (const std::string& word : related) {
    std::string key = MeaningKey(word);
    if (key.empty() || key.size() >= kMostLength) continue;
    const auto length = static_cast<uint32_t>(key.size());
    lengths_ |= uint64_t{1} << length;
    const uint32_t shape = Shape(FoldedLetters(key), length);
    shapes_[shape / 64] |= uint64_t{1} << (shape % 64);
    const uint32_t end = End(TailOf(key));
    ends_[end / 64] |= uint64_t{1} << (end % 64);
    first_ |= WithYo(CharSetOf(key[0]));
    for (LetterSet firsts = WithYo(CharSetOf(key[0])) & kEveryLetter; firsts != 0; firsts &= firsts - 1)
      lengthsByFirst_[std::countr_zero(firsts)] |= uint64_t{1} << std::min<uint32_t>(length, 63);
    for (char c : key) chars_ |= WithYo(CharSetOf(c));
    shortest_ = keys_.empty() ? length : std::min(shortest_, length);
    longest_ = std::max(longest_, length);
    keys_.push_back(std::move(key));
  }
  std::sort(keys_.begin(), keys_.end());
  keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
  slots_.assign(std::bit_ceil(2 * keys_.size() + 1), kNoKey);
  const uint32_t mask = static_cast<uint32_t>(slots_.size() - 1);
  for (uint32_t k = 0; k < keys_.size(); ++k) {
    uint32_t at = HashOf(keys_[k]) & mask;
    while (slots_[at] != kNoKey) at = (at + 1) & mask;
    slots_[at] = k;
  }
}

uint32_t MeaningWords::HashOf(std::string_view folded) {
  uint32_t h = 2166136261u;
  for (char c : folded) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h ^ (h >> 15);
}

uint32_t MeaningWords::FoldedLetters(std::string_view word) {
  static const std::array<uint32_t, 256> kBits = [] {
    std::array<uint32_t, 256> bits{};
    for (int c = 0; c < 256; ++c)
      if (const int index = LetterIndex(static_cast<unsigned char>(c)); index >= 0)
        bits[c] = index == kYoIndex ? kYeBit : PackedLetters(LetterBit(index));
    return bits;
  }();
  uint32_t letters = 0;
  for (char c : word) letters |= kBits[static_cast<unsigned char>(c)];
  return letters;
}

uint32_t MeaningWords::FoldedTail(uint32_t tail) {
  const auto& kFold = MeaningFoldTable();
  return uint32_t{kFold[tail & 0xFF]} | uint32_t{kFold[(tail >> 8) & 0xFF]} << 8 |
         uint32_t{kFold[(tail >> 16) & 0xFF]} << 16 | uint32_t{kFold[tail >> 24]} << 24;
}

bool MeaningWords::IsRelated(std::string_view word) const {
  const auto& kFold = MeaningFoldTable();
  char folded[kMostLength];
  for (size_t i = 0; i < word.size(); ++i) folded[i] = static_cast<char>(kFold[static_cast<unsigned char>(word[i])]);
  const std::string_view key(folded, word.size());
  const uint32_t mask = static_cast<uint32_t>(slots_.size() - 1);
  for (uint32_t at = HashOf(key) & mask; slots_[at] != kNoKey; at = (at + 1) & mask)
    if (keys_[slots_[at]] == key) return true;
  return false;
}

}  // namespace lexivor
