// SPDX-License-Identifier: GPL-3.0-or-later
// The packed colouring. Sixteen answers are one vector of bytes per column (GCC's vector
// extension: SSE2 on x86-64, plain code elsewhere), and every step is a compare, a mask or
// an add: the guess's letters, their ranks and which places repeat a letter are prepared
// once per guess, so the work per answer has no branch and no table. Words of up to five
// letters count their byte of colours straight into a table of 256; longer ones join their
// two bytes into one 16-bit pattern, sixteen at a time, and count that.
#include "packed_answers.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lexivor {
namespace {

using Bytes = uint8_t __attribute__((vector_size(16)));
using SignedBytes = int8_t __attribute__((vector_size(16)));
using Words = uint16_t __attribute__((vector_size(32)));

template <typename To, typename From>
To As(From v) {
  return std::bit_cast<To>(v);
}

Bytes Load(const uint8_t* at) {
  Bytes v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

constexpr int kByte = PackedAnswers::kPlacesAByte;
constexpr std::array<uint8_t, kByte> kPowersOf3 = {1, 3, 9, 27, 81};
constexpr uint16_t kByteSpan = 243;  // 3^5: what one in the second byte is worth

// The sixteen patterns of a block as 16-bit numbers: places 0–4 plus 243 times places 5–9
// (written out, not returned: a 32-byte vector has no return register without AVX).
void Join(Bytes low, Bytes high, uint16_t* out, size_t lanes = 16) {
  const Words joined = __builtin_convertvector(low, Words) + __builtin_convertvector(high, Words) * kByteSpan;
  std::memcpy(out, &joined, lanes * sizeof(uint16_t));
}

}  // namespace

/// A guess made ready for the blocks: its letters, each letter's copies to its left, which
/// later places repeat it, and the count row of each letter.
struct PackedAnswers::PreparedGuess {
  std::array<uint8_t, kMaxLength> letter{};
  std::array<int8_t, kMaxLength> rank{};                        ///< copies of the letter to the left
  std::array<const uint8_t*, kMaxLength> countRow{};
  /// The pairs of places i < j with one letter: a green at j uses up a copy before i.
  std::array<std::array<uint8_t, 2>, kMaxLength * (kMaxLength - 1) / 2> sameLetter{};
  int sameLetters = 0;
  bool repeats() const { return sameLetters > 0; }
};

PackedAnswers::PackedAnswers(std::span<const std::string_view> answers, YoFold fold)
    : count_(answers.size()), padded_((answers.size() + kBlock - 1) / kBlock * kBlock), fold_(fold) {
  if (answers.empty()) return;
  length_ = static_cast<int>(answers[0].size());
  letters_.assign(static_cast<size_t>(length_) * padded_, 0);
  padding_.assign(padded_, 0xFF);
  std::array<bool, 256> occurs{};
  answerAt_.assign(padded_, kNoAnswer);
  for (size_t a = 0; a < count_; ++a) {
    const size_t slot = Slot(a);
    answerAt_[slot] = static_cast<uint32_t>(a);
    padding_[slot] = 0;
    for (int j = 0; j < length_; ++j) {
      const uint8_t letter = GameLetter(static_cast<unsigned char>(answers[a][j]), fold);
      letters_[j * padded_ + slot] = letter;
      occurs[letter] = true;
    }
  }
  uint32_t rows = 1;
  for (int c = 0; c < 256; ++c)
    if (occurs[c]) rowOf_[c] = rows++;
  counts_.assign(rows * padded_, 0);
  for (int j = 0; j < length_; ++j)
    for (size_t slot = 0; slot < padded_; ++slot)
      if (answerAt_[slot] != kNoAnswer) ++counts_[rowOf_[letters_[j * padded_ + slot]] * padded_ + slot];
}

// Answers next to each other in a sorted list often get one pattern; an increment that has
// to wait on the one before it to the same count is slow, so neighbours are spread over the
// blocks: the answers of the whole blocks go lane by lane, block after block, and those
// left over fill the last block in order (so that only it holds places past the last answer).
size_t PackedAnswers::Slot(size_t answer) const {
  const size_t whole = count_ / kBlock;
  return answer < whole * kBlock ? answer % whole * kBlock + answer / whole : answer;
}

PackedAnswers::PreparedGuess PackedAnswers::Prepare(std::string_view guess) const {
  PreparedGuess g;
  for (int i = 0; i < length_; ++i) g.letter[i] = GameLetter(static_cast<unsigned char>(guess[i]), fold_);
  for (int i = 0; i < length_; ++i) {
    for (int j = 0; j < i; ++j) g.rank[i] += g.letter[j] == g.letter[i];
    for (int j = i + 1; j < length_; ++j)
      if (g.letter[j] == g.letter[i])
        g.sameLetter[g.sameLetters++] = {static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
    g.countRow[i] = counts_.data() + rowOf_[g.letter[i]] * padded_;
  }
  return g;
}

// Place i is yellow when it is not green and the answer holds its letter more often than
// the copies the guess uses up before it: the copies to its left (each took one, green or
// yellow) and the greens of the same letter to its right (each holds one of its own).
// A guess without a repeated letter skips the copies used up: there are none; one with
// repeats adds up the greens of only the pairs of places that share a letter.
template <int Length, bool Repeats, typename Sink>
void PackedAnswers::ColourBlocks(const PreparedGuess& g, Sink sink) const {
  for (size_t b = 0; b < padded_; b += kBlock) {
    SignedBytes green[Length];
    for (int i = 0; i < Length; ++i)
      green[i] = As<SignedBytes>(Load(letters_.data() + i * padded_ + b) == g.letter[i]);
    SignedBytes usedUp[Length] = {};
    if constexpr (Repeats) {
      for (int i = 0; i < Length; ++i) usedUp[i] += g.rank[i];
      for (int k = 0; k < g.sameLetters; ++k) usedUp[g.sameLetter[k][0]] -= green[g.sameLetter[k][1]];  // green is -1
    }
    Bytes pattern[2] = {};
    for (int i = 0; i < Length; ++i) {
      const SignedBytes count = As<SignedBytes>(Load(g.countRow[i] + b));
      const SignedBytes yellow = ~green[i] & (count > usedUp[i]);
      pattern[i / kByte] += As<Bytes>(green[i]) & static_cast<uint8_t>(2 * kPowersOf3[i % kByte]);
      pattern[i / kByte] += As<Bytes>(yellow) & kPowersOf3[i % kByte];
    }
    sink(b, pattern[0], pattern[1]);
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
      case 6: return ColourBlocks<6, Repeats>(g, sink);
      case 7: return ColourBlocks<7, Repeats>(g, sink);
      case 8: return ColourBlocks<8, Repeats>(g, sink);
      case 9: return ColourBlocks<9, Repeats>(g, sink);
      case 10: return ColourBlocks<10, Repeats>(g, sink);
      default: return;
    }
  };
  if (g.repeats())
    colour.template operator()<true>();
  else
    colour.template operator()<false>();
}

void PackedAnswers::Colours(std::string_view guess, uint16_t* out) const {
  Dispatch(guess, [&](size_t b, Bytes low, Bytes high) {
    uint16_t patterns[kBlock];
    Join(low, high, patterns);
    for (size_t k = 0; k < kBlock; ++k)
      if (answerAt_[b + k] != kNoAnswer) out[answerAt_[b + k]] = patterns[k];
  });
}

void PackedAnswers::CountColours(std::string_view guess, PatternCounts& counts) const {
  const size_t patterns = PatternCount(length_);
  if (length_ <= kByte)
    CountShort(guess, counts);
  else if (patterns <= 4096)
    CountLong<4>(guess, counts);
  else if (patterns <= 4096)
    CountLong<2>(guess, counts);
  else
    CountLong<1>(guess, counts);
  counts.resize(patterns);
}

void PackedAnswers::CountShort(std::string_view guess, PatternCounts& counts) const {
  // Four tables, so that answers in a row with the same pattern (often all grey) do not
  // wait on each other's increment; the patterns are read out as two words of eight.
  uint32_t table[4][256] = {};
  Dispatch(guess, [&](size_t b, Bytes pattern, Bytes) {
    pattern |= Load(padding_.data() + b);  // 0xFF past the last answer: no pattern is that high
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
  counts.resize(256);
  for (int p = 0; p < 256; ++p) counts[p] = table[0][p] + table[1][p] + table[2][p] + table[3][p];
  counts[255] = 0;  // the places past the last answer
}

// `Tables` tables side by side in `counts` (as many as stay small beside the level-1 cache),
// added up into the first at the end; the last block counts only the answers it holds.
template <int Tables>
void PackedAnswers::CountLong(std::string_view guess, PatternCounts& counts) const {
  const size_t patterns = PatternCount(length_);
  counts.assign(patterns * Tables, 0);
  uint32_t* table = counts.data();
  Dispatch(guess, [&](size_t b, Bytes low, Bytes high) {
    uint16_t at[kBlock];
    Join(low, high, at);
    if (b + kBlock <= count_) {
      for (size_t k = 0; k < kBlock; ++k) ++table[(k % Tables) * patterns + at[k]];
    } else {
      for (size_t k = 0; k < count_ - b; ++k) ++table[at[k]];
    }
  });
  for (int t = 1; t < Tables; ++t)
    for (size_t p = 0; p < patterns; ++p) table[p] += table[t * patterns + p];
}

}  // namespace lexivor
