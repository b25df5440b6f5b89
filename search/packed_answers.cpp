// SPDX-License-Identifier: GPL-3.0-or-later
// The packed colouring. Sixteen answers are one vector of bytes per column (GCC's vector
// extension: SSE2 on x86-64, plain code elsewhere), and every step is a compare, a mask or
// an add: the guess's letters, their ranks and which places repeat a letter are prepared
// once per guess, so the work per answer has no branch and no table.
#include "packed_answers.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lexivor {
namespace {

using Bytes = uint8_t __attribute__((vector_size(16)));
using SignedBytes = int8_t __attribute__((vector_size(16)));

template <typename To, typename From>
To As(From v) {
  return std::bit_cast<To>(v);
}

Bytes Load(const uint8_t* at) {
  Bytes v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

constexpr std::array<uint8_t, PackedAnswers::kMaxLength> kPowersOf3 = {1, 3, 9, 27, 81};

}  // namespace

/// A guess made ready for the blocks: its letters, each letter's copies to its left, which
/// later places repeat it, and the count row of each letter.
struct PackedAnswers::PreparedGuess {
  std::array<uint8_t, kMaxLength> letter{};
  std::array<int8_t, kMaxLength> rank{};                        ///< copies of the letter to the left
  std::array<std::array<int8_t, kMaxLength>, kMaxLength> same{};  ///< [i][j]: -1 when j > i repeats i's letter
  std::array<const uint8_t*, kMaxLength> countRow{};
  bool repeats = false;  ///< some letter stands twice
};

PackedAnswers::PackedAnswers(std::span<const std::string_view> answers, YoFold fold)
    : count_(answers.size()), padded_((answers.size() + kBlock - 1) / kBlock * kBlock), fold_(fold) {
  if (answers.empty()) return;
  length_ = static_cast<int>(answers[0].size());
  letters_.assign(static_cast<size_t>(length_) * padded_, 0);
  padding_.assign(padded_, 0xFF);
  std::array<bool, 256> occurs{};
  for (size_t a = 0; a < count_; ++a) {
    padding_[a] = 0;
    for (int j = 0; j < length_; ++j) {
      const uint8_t letter = GameLetter(static_cast<unsigned char>(answers[a][j]), fold);
      letters_[j * padded_ + a] = letter;
      occurs[letter] = true;
    }
  }
  uint32_t rows = 1;
  for (int c = 0; c < 256; ++c)
    if (occurs[c]) rowOf_[c] = rows++;
  counts_.assign(rows * padded_, 0);
  for (int j = 0; j < length_; ++j)
    for (size_t a = 0; a < count_; ++a) ++counts_[rowOf_[letters_[j * padded_ + a]] * padded_ + a];
}

PackedAnswers::PreparedGuess PackedAnswers::Prepare(std::string_view guess) const {
  PreparedGuess g;
  for (int i = 0; i < length_; ++i) g.letter[i] = GameLetter(static_cast<unsigned char>(guess[i]), fold_);
  for (int i = 0; i < length_; ++i) {
    for (int j = 0; j < i; ++j) g.rank[i] += g.letter[j] == g.letter[i];
    for (int j = i + 1; j < length_; ++j) g.same[i][j] = g.letter[j] == g.letter[i] ? -1 : 0;
    g.repeats |= g.rank[i] > 0;
    g.countRow[i] = counts_.data() + rowOf_[g.letter[i]] * padded_;
  }
  return g;
}

// Place i is yellow when it is not green and the answer holds its letter more often than
// the copies the guess uses up before it: the copies to its left (each took one, green or
// yellow) and the greens of the same letter to its right (each holds one of its own).
// A guess without a repeated letter (most guesses) skips the copies used up: there are none.
template <int Length, bool Repeats, typename Sink>
void PackedAnswers::ColourBlocks(const PreparedGuess& g, Sink sink) const {
  for (size_t b = 0; b < padded_; b += kBlock) {
    SignedBytes green[Length];
    for (int i = 0; i < Length; ++i)
      green[i] = As<SignedBytes>(Load(letters_.data() + i * padded_ + b) == g.letter[i]);
    Bytes pattern{};
    for (int i = 0; i < Length; ++i) {
      SignedBytes usedUp{};
      if constexpr (Repeats) {
        usedUp += g.rank[i];
        for (int j = i + 1; j < Length; ++j) usedUp -= green[j] & g.same[i][j];
      }
      const SignedBytes count = As<SignedBytes>(Load(g.countRow[i] + b));
      const SignedBytes yellow = ~green[i] & (count > usedUp);
      pattern += As<Bytes>(green[i]) & static_cast<uint8_t>(2 * kPowersOf3[i]);
      pattern += As<Bytes>(yellow) & kPowersOf3[i];
    }
    sink(b, pattern | Load(padding_.data() + b));  // 0xFF past the last answer: no pattern is that high
  }
}

template <typename Sink>
void PackedAnswers::Dispatch(std::string_view guess, Sink sink) const {
  const PreparedGuess g = Prepare(guess);
  const auto colour = [&]<bool Repeats>() {
    switch (length_) {
      case 1: return ColourBlocks<1, Repeats>(g, sink);
      case 2: return ColourBlocks<2, Repeats>(g, sink);
      case 3: return ColourBlocks<3, Repeats>(g, sink);
      case 4: return ColourBlocks<4, Repeats>(g, sink);
      case 5: return ColourBlocks<5, Repeats>(g, sink);
      default: return;
    }
  };
  if (g.repeats)
    colour.template operator()<true>();
  else
    colour.template operator()<false>();
}

void PackedAnswers::Colours(std::string_view guess, uint8_t* out) const {
  Dispatch(guess, [&](size_t b, Bytes pattern) {
    std::memcpy(out + b, &pattern, std::min(kBlock, count_ - b));
  });
}

void PackedAnswers::CountColours(std::string_view guess, PatternCounts& counts) const {
  // Four tables, so that answers in a row with the same pattern (often all grey) do not
  // wait on each other's increment; the patterns are read out as two words of eight.
  uint32_t table[4][256] = {};
  Dispatch(guess, [&](size_t, Bytes pattern) {
    uint64_t half[2];
    std::memcpy(half, &pattern, kBlock);
    for (uint64_t eight : half)
      for (int k = 0; k < 64; k += 32) {
        ++table[0][(eight >> k) & 0xFF];
        ++table[1][(eight >> (k + 8)) & 0xFF];
        ++table[2][(eight >> (k + 16)) & 0xFF];
        ++table[3][(eight >> (k + 24)) & 0xFF];
      }
  });
  for (int p = 0; p < 256; ++p) counts[p] = table[0][p] + table[1][p] + table[2][p] + table[3][p];
  counts[255] = 0;  // the places past the last answer
}

}  // namespace lexivor
