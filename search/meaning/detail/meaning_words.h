// SPDX-License-Identifier: GPL-3.0-or-later
// The condition of a search by meaning, "the word is one of these words", prepared once for a
// walk over a word list. Its length and its letters (ё taken as е) must be those of one of the
// related words, and so must its last four characters, which a bit of their lengths and two
// tables of bits tell, from the word's record or from its bytes; only the few words that pass
// are compared, lower case and ё as е, with the related words themselves. The ends matter for
// the thousands of rhymes of a word, which fill the table of letters and lengths but end in
// a few hundred ways.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "letter_set.h"
#include "word_list.h"

namespace lexivor {

class MeaningWords {
 public:
  /// The test for these related words (Windows-1251, any case, ё or е).
  explicit MeaningWords(const std::vector<std::string>& related);

  /// Whether the word's length and letters are those of a related word.
  bool PassesBits(const WordList& list, uint32_t at) const {
    return Marked(Shape(FoldedLetters(list.Packed(at), list.HasYo(at)), list.Length(at))) &&
           EndMarked(FoldedTail(list.Tail(at)));
  }
  /// Whether the word, case and ё aside, is one of the related words.
  bool PassesLetters(std::string_view word) const {
    return word.size() < kMostLength && ((lengths_ >> word.size()) & 1) &&
           Marked(Shape(FoldedLetters(word), static_cast<uint32_t>(word.size()))) &&
           EndMarked(FoldedTail(TailOf(word))) && IsRelated(word);
  }
  bool Passes(const WordList& list, uint32_t at) const { return PassesBits(list, at) && PassesLetters(list[at]); }

  /// The characters the related words begin with, and those they hold (ё beside е, as the
  /// comparison takes them alike).
  CharSet FirstChars() const { return first_; }
  CharSet Chars() const { return chars_; }
  /// The lengths of the shortest and the longest related word (1 and 0 when there is none).
  uint32_t Shortest() const { return shortest_; }
  uint32_t Longest() const { return longest_; }
  /// The related words as compared: MeaningKey of each, sorted, each once.
  const std::vector<std::string>& Keys() const { return keys_; }
  /// Their lengths by first letter, as PreFilter::lengthsByFirst holds them (ё beside е).
  const std::array<uint64_t, 64>& LengthsByFirst() const { return lengthsByFirst_; }

 private:
  static constexpr uint32_t kYeBit = 1u << 5;  // е in the packed letters
  static uint32_t FoldedLetters(uint32_t packed, bool yo) { return packed | (yo ? kYeBit : 0); }
  static uint32_t Shape(uint32_t letters, uint32_t length) {
    return ((letters ^ (length * 0x9E3779B9u)) * 0x85EBCA6Bu) >> (32 - kShapeBits);
  }
  bool Marked(uint32_t shape) const { return (shapes_[shape / 64] >> (shape % 64)) & 1; }
  /// The last four bytes of a word as its record holds them (TailOf), lower case and ё as е.
  static uint32_t FoldedTail(uint32_t tail);
  static uint32_t End(uint32_t foldedTail) { return (foldedTail * 0x9E3779B1u) >> (32 - kEndBits); }
  bool EndMarked(uint32_t foldedTail) const {
    const uint32_t end = End(foldedTail);
    return (ends_[end / 64] >> (end % 64)) & 1;
  }
  /// The packed letters of a word's bytes, ё taken as е.
  static uint32_t FoldedLetters(std::string_view word);
  /// The comparison itself, for a word shorter than kMostLength.
  bool IsRelated(std::string_view word) const;

  static constexpr size_t kMostLength = 64;  ///< longer words are never related words
  uint64_t lengths_ = 0;                     ///< bit n: a related word has n characters

  static constexpr int kShapeBits = 12;
  std::array<uint64_t, (1u << kShapeBits) / 64> shapes_{};
  static constexpr int kEndBits = 15;  ///< 4 KB: in the processor's nearest cache beside shapes_
  std::array<uint64_t, (1u << kEndBits) / 64> ends_{};
  std::vector<std::string> keys_;  ///< MeaningKey of each related word, sorted, each once
  /// keys_ by a hash of their bytes, open-addressed, a power of two of slots at least twice as
  /// many as the keys (kNoKey: empty), so that a word is compared with one key or two rather
  /// than with a dozen in a binary search among thousands of rhymes.
  static constexpr uint32_t kNoKey = ~uint32_t{0};
  static uint32_t HashOf(std::string_view folded);
  std::vector<uint32_t> slots_;
  std::array<uint64_t, 64> lengthsByFirst_{};
  CharSet first_ = 0, chars_ = 0;
  uint32_t shortest_ = 1, longest_ = 0;
};

}  // namespace lexivor
