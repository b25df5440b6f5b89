// Preparing the related words of a search by meaning, and the letter-by-letter comparison.
#include "meaning_words.h"

#include <algorithm>

#include "thesaurus.h"

namespace lexivor {

MeaningWords::MeaningWords(const std::vector<std::string>& related) {
  const int ye = LetterIndex(0xE5), yo = LetterIndex(0xB8);
  for (const std::string& word : related) {
    std::string key = MeaningKey(word);
    if (key.empty()) continue;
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

bool MeaningWords::PassesLetters(std::string_view word) const {
  return std::binary_search(keys_.begin(), keys_.end(), MeaningKey(word));
}

}  // namespace lexivor
