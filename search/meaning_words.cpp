// Preparing the related words of a search by meaning, and the letter-by-letter comparison.
#include "meaning_words.h"

#include <algorithm>

#include "thesaurus.h"

namespace lexivor {

MeaningWords::MeaningWords(const std::vector<std::string>& related) {
  const int ye = LetterIndex(0xE5), yo = LetterIndex(0xB8);
  for (const std::string& word : related) {
    std::string key = MeaningKey(word);
    if (key.empty() || key.size() >= kMostLength) continue;
    lengths_ |= uint64_t{1} << key.size();
    LetterSet letters = 0;
    for (char c : key)
      if (const int index = LetterIndex(static_cast<unsigned char>(c)); index >= 0) letters |= LetterBit(index);
    const uint32_t length = static_cast<uint32_t>(key.size());
    const uint32_t shape = Shape(PackedLetters(letters), length);
    shapes_[shape / 64] |= uint64_t{1} << (shape % 64);
    if (const int first = LetterIndex(static_cast<unsigned char>(key[0])); first >= 0)
      first_ |= LetterBit(first) | (first == ye ? LetterBit(yo) : 0);
    longest_ = std::max(longest_, length);
    keys_.push_back(std::move(key));
  }
  std::sort(keys_.begin(), keys_.end());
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

bool MeaningWords::IsRelated(std::string_view word) const {
  char folded[kMostLength];
  for (size_t i = 0; i < word.size(); ++i) folded[i] = static_cast<char>(MeaningFold(static_cast<unsigned char>(word[i])));
  return std::binary_search(keys_.begin(), keys_.end(), std::string_view(folded, word.size()));
}

}  // namespace lexivor
