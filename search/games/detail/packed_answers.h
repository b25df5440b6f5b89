// SPDX-License-Identifier: GPL-3.0-or-later
// Many possible answers of up to ten letters, laid out so that one guess is coloured against
// sixteen of them at a time without a branch. The letters stand column by column (place j of
// every answer in one array) and, for each letter that occurs, its count in every answer; the
// colours of five places are below 3^5 = 243 and fit a byte, so sixteen answers' colours of
// places 0–4 are one vector of bytes, and of places 5–9 another. The game's rule becomes
// arithmetic: a letter is green where it equals the answer's; otherwise yellow when the
// answer holds it more often than the guess has used it up before this place (its copies to
// the left, and its green places to the right).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "colour_pattern.h"

namespace lexivor {

/// How many answers get each pattern of one guess, PatternCount(length) entries; filled by
/// CountColours, which also uses it as scratch space.
using PatternCounts = std::vector<uint32_t>;

class PackedAnswers {
 public:
  /// The longest word this layout colours: two bytes of five places each, a pattern below
  /// 3^10 = 59049, which fits 16 bits.
  static constexpr int kMaxLength = 10;
  /// Places whose colours one byte holds.
  static constexpr int kPlacesAByte = 5;

  /// Lays out `answers`, all of the same length 1..kMaxLength (nothing when empty).
  PackedAnswers(std::span<const std::string_view> answers, YoFold fold);

  size_t size() const { return count_; }
  int Length() const { return length_; }
  YoFold Fold() const { return fold_; }

  /// The pattern `guess` (of the answers' length) gets against each answer, in order.
  void Colours(std::string_view guess, uint16_t* out) const;
  /// How many answers give `guess` each pattern.
  void CountColours(std::string_view guess, PatternCounts& counts) const;

 private:
  struct PreparedGuess;
  PreparedGuess Prepare(std::string_view guess) const;
  template <int Length, bool Repeats, typename Sink>
  void ColourBlocks(const PreparedGuess& g, Sink sink) const;
  template <typename Sink>
  void Dispatch(std::string_view guess, Sink sink) const;
  void CountShort(std::string_view guess, PatternCounts& counts) const;
  template <int Tables>
  void CountLong(std::string_view guess, PatternCounts& counts) const;

  size_t Slot(size_t answer) const;

  static constexpr size_t kBlock = 16;
  static constexpr uint32_t kNoAnswer = ~uint32_t{0};
  size_t count_ = 0;
  size_t padded_ = 0;  ///< count_ rounded up to whole blocks
  int length_ = 0;
  YoFold fold_ = YoFold::Apart;
  std::vector<uint8_t> letters_;     ///< length_ columns of padded_ game letters
  std::vector<uint8_t> counts_;      ///< one row of padded_ counts per letter that occurs; row 0 all 0
  std::array<uint32_t, 256> rowOf_{};  ///< a letter's row in counts_ (0 when no answer holds it)
  std::vector<uint8_t> padding_;     ///< 0xFF on the places past the last answer, else 0
  std::vector<uint32_t> answerAt_;   ///< the answer at each place (see Slot), kNoAnswer past the last
};

}  // namespace lexivor
