// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a "5 букв" guess gets against an answer, by the game's rule: green letters
// first, then each other letter of the guess, left to right, yellow while the answer still
// has an unmatched copy of it, grey otherwise. The colours of a whole guess are one small
// integer, a base-3 digit a place, so that the colourings of a guess against many answers
// count into a plain array (243 entries for five letters) and compare as integers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lexivor {

/// The colours of a guess: place i (from 0) is the digit of 3^i, 0 grey, 1 yellow, 2 green.
/// A digit plus one is the key that marks it on the board (1 grey, 2 yellow, 3 green).
using ColourPattern = uint64_t;

/// The longest word a guess may be: 3^25 still fits in a ColourPattern.
inline constexpr int kMaxGuessLength = 25;

/// The colour of one place of a guess; its value is the place's base-3 digit in a pattern.
enum ClueColour : int { kGrey = 0, kYellow = 1, kGreen = 2 };

/// Whether е and ё count as one letter (many word games write е for ё).
enum class YoFold : bool { Apart, AsYe };

/// The letter a byte is compared as: lower case, and ё as е when folded.
unsigned char GameLetter(unsigned char c, YoFold fold);

/// A word as its game letters (see GameLetter).
std::string GameLetters(std::string_view word, YoFold fold);

/// The colours `guess` gets when `answer` is the word to find. Both have the same length,
/// at most kMaxGuessLength; letters compare case-insensitively.
ColourPattern Colour(std::string_view guess, std::string_view answer, YoFold fold = YoFold::Apart);

/// The same for words already made of game letters (see GameLetters), as a ranking keeps them.
ColourPattern ColourOfGameLetters(std::string_view guess, std::string_view answer);

/// The pattern of a word found: every place green.
ColourPattern AllGreen(int length);

/// 3^length: the number of patterns a word of that length can get.
ColourPattern PatternCount(int length);

/// The pattern of the colours of a guess's places, place 0 first (at most kMaxGuessLength).
ColourPattern PatternOf(std::span<const ClueColour> colours);

/// The colour of place `i`.
ClueColour ColourAt(ColourPattern pattern, int i);

/// The colour a board's key marks ('1' grey, '2' yellow, '3' green), or nothing for another.
std::optional<ClueColour> ColourOfKey(char key);

/// A pattern as the board's keys, one digit a place: "13321".
std::string MarksText(ColourPattern pattern, int length);

/// The pattern the keys spell, or nothing when `marks` is empty, longer than
/// kMaxGuessLength or holds anything but 1, 2 and 3.
std::optional<ColourPattern> ParseMarks(std::string_view marks);

/// A guess and the colours it got: one row of the board.
struct GuessClue {
  std::string guess;  ///< Windows-1251, as typed
  ColourPattern colours = 0;
  bool operator==(const GuessClue&) const = default;
};

}  // namespace lexivor
