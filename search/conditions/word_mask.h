// SPDX-License-Identifier: GPL-3.0-or-later
// The mask of a whole word, as crosswords write it: letters, '?' for any one character, '*'
// for any run of characters (none included), '@' for a vowel, '#' for a consonant, and
// letters in brackets, "[ао]" for one of them and "[^ао]" for any other letter. Every mark
// but '*' stands for exactly one place. The mask is kept as its text, which the report shows,
// and read into places where it is searched for; a text that does not read is refused,
// naming the place where it breaks, and so is one of more places than any word needs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "letter_set.h"

namespace lexivor {

inline constexpr char kMaskOne = '?';
inline constexpr char kMaskAny = '*';
inline constexpr char kMaskVowel = '@';
inline constexpr char kMaskConsonant = '#';
inline constexpr char kMaskSetOpen = '[';
inline constexpr char kMaskSetClose = ']';
inline constexpr char kMaskSetNot = '^';
/// Every mark of a mask (the characters besides letters that a mask's text may hold), for a
/// front end that lets only those be typed.
inline constexpr char kMaskMarkList[] = {kMaskOne,     kMaskAny,      kMaskVowel, kMaskConsonant,
                                         kMaskSetOpen, kMaskSetClose, kMaskSetNot};
inline constexpr std::string_view kMaskMarks{kMaskMarkList, sizeof kMaskMarkList};

/// а е ё и о у ы э ю я.
inline constexpr LetterSet kVowels = SetOf("\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF");
/// The letters that are neither vowels nor the signs ъ and ь.
inline constexpr LetterSet kConsonants = kEveryLetter & ~kVowels & ~SetOf("\xFA\xFC");

/// The most places a mask may have (a '*' and brackets with all they hold are one place each):
/// well beyond the longest words a list holds, and short enough that every place of the mask
/// fits in a bit of a machine word when it is searched for.
inline constexpr size_t kMaskMostPlaces = 64;

/// The place of a '*' among a mask's places: a run of characters rather than one character.
/// No character falls under it.
inline constexpr CharSet kMaskRun = CharSet{1} << 63;

/// Why a mask's text does not read: the kind of fault, and the character it was found at,
/// with its place in the text (from 1).
struct MaskError {
  enum class Kind {
    NotAMark,     ///< neither a Russian letter nor a mark of the mask
    NotALetter,   ///< in brackets, a character that is no Russian letter
    StrayClose,   ///< a ']' that no '[' opened
    Unclosed,     ///< a '[' that no ']' closes
    EmptySet,     ///< "[]" or "[^]": no letter named
    NothingLeft,  ///< a "[^…]" that names every letter
    TooLong,      ///< the first place beyond kMaskMostPlaces
  };
  Kind kind = Kind::NotAMark;
  size_t at = 0;
  char character = 0;
  bool operator==(const MaskError&) const = default;
};

/// A mask's text read into places: the characters each place may hold (a letter's own bit,
/// kAnyChar for '?', a letter set for '@', '#' and brackets, kMaskRun for '*'); or, when the
/// text does not read, no places and the first fault.
struct MaskReading {
  std::vector<CharSet> places;
  std::optional<MaskError> error;
};
MaskReading ReadMask(std::string_view text);

/// What is wrong with a mask, naming the place ("Маска, позиция 2: скобка «[» не закрыта"),
/// in Windows-1251 and without closing punctuation: each front end closes it in its own way.
std::string MaskErrorText(const MaskError& error);

/// A mask in its stored form: letters lower-cased, the marks kept; nothing when the text
/// does not read as a mask (ReadMask says why).
std::optional<std::string> NormalMask(std::string_view bytes);

/// A mask's places cut at the first and the last '*': the head stands at the word's start,
/// the tail at its end, and the middle (from the first '*' to the last, both included)
/// floats between them. A mask without '*' is all head.
struct MaskParts {
  std::span<const CharSet> head, middle, tail;
  bool star = false;  ///< whether the mask holds a '*', so that it leaves the length open
};
MaskParts SplitMask(std::span<const CharSet> places);

/// The number of characters a word matching the mask has at least: its places but the runs.
size_t MaskFixedCount(std::span<const CharSet> places);

}  // namespace lexivor
