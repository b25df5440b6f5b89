// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of letters as bit sets, one bit per letter in alphabet order, and sets of characters:
// a letter set plus one bit for every character that is no Russian letter. The conditions of
// a search and the index of a word list both speak in these sets, so that most tests are
// a few bit operations.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "alphabet.h"

namespace lexivor {

/// Bit i of a letter set stands for the letter with LetterIndex i.
using LetterSet = uint64_t;
inline constexpr LetterSet LetterBit(int letterIndex) { return LetterSet{1} << letterIndex; }
/// All 33 letters.
inline constexpr LetterSet kEveryLetter = (LetterSet{1} << kLetterCount) - 1;

/// The letters that stand in `text`, in either case; other characters add nothing.
constexpr LetterSet SetOf(std::string_view text) {
  LetterSet set = 0;
  for (char c : text)
    if (const int index = LetterIndex(static_cast<unsigned char>(c)); index >= 0) set |= LetterBit(index);
  return set;
}

/// The characters a place of a word may hold: the letters of a LetterSet, and bit kOtherChar
/// for every character that is no Russian letter (a hyphen, a digit, a Latin letter).
using CharSet = uint64_t;
inline constexpr int kOtherChar = kLetterCount;
inline constexpr CharSet kAnyChar = kEveryLetter | LetterBit(kOtherChar);

namespace detail {
constexpr std::array<uint8_t, 256> MakeCharClass() {
  std::array<uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    const int index = LetterIndex(static_cast<unsigned char>(c));
    classes[c] = static_cast<uint8_t>(index >= 0 ? index : kOtherChar);
  }
  return classes;
}
inline constexpr std::array<uint8_t, 256> kCharClass = MakeCharClass();
}  // namespace detail

/// The bit of CharSet that byte `c` falls under: its letter's, or kOtherChar.
constexpr int CharClass(unsigned char c) { return detail::kCharClass[c]; }

/// The CharSet of one character: its letter (either case), or every character that is no letter.
constexpr CharSet CharSetOf(char c) { return LetterBit(CharClass(static_cast<unsigned char>(c))); }

}  // namespace lexivor
