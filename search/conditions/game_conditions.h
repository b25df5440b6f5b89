// SPDX-License-Identifier: GPL-3.0-or-later
// The conditions of the word games, beside the letter grid: a mask of the whole word, letters
// that occur but not at a given place (a yellow clue of "5 букв"), a rack of letters the word
// is made from (an Эрудит rack), used up exactly for an anagram, and letters the word lacks
// (kept for the letters a game rules out without touching the grid), the rows of a
// "5 букв" board: guesses with the colours they got, and the words by meaning and by rhyme. A plain value that the window and
// lexivor-cli fill and hand to the search plan beside PoiskSettings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alphabet.h"
#include "colour_pattern.h"
#include "meaning_condition.h"
#include "rhyme_condition.h"
#include "word_mask.h"

namespace lexivor {

/// Letter `Bukva` occurs in the word, but not at position `Number` (from 1).
struct NotAt {
  char Bukva = 0;      ///< lower case, Windows-1251
  uint8_t Number = 0;  ///< 1..25
  bool operator==(const NotAt&) const = default;
};

/// The conditions of the word games; an empty member sets no condition.
struct GameConditions {
  /// A mask of the whole word in its stored form (see NormalMask and word_mask.h).
  std::string Mask;
  std::vector<NotAt> NotAtPlace;
  /// The word uses only these letters, each at most as often as it stands here.
  std::string From;
  /// The word uses exactly these letters, each exactly as often as it stands here.
  std::string Anagram;
  /// The word holds none of these letters.
  std::string Absent;
  /// Rows of "5 букв": the word, were it the answer, colours each guess as it was coloured.
  std::vector<GuessClue> Guesses;
  /// Whether the guesses and the dictionary's words compare е and ё as one letter (a word
  /// spelled both ways is then found once). Only a search with guesses reads it.
  YoFold Fold = YoFold::Apart;
  /// The word is one of the words related in meaning to a word.
  MeaningCondition Meaning{};
  /// The word rhymes with a word.
  RhymeCondition Rhyme{};

  bool Empty() const {
    return Mask.empty() && NotAtPlace.empty() && From.empty() && Anagram.empty() && Absent.empty() &&
           Guesses.empty() && Meaning.Empty() && Rhyme.Empty();
  }
  /// Whether a search compares е and ё as one letter.
  bool FoldsYo() const { return Fold == YoFold::AsYe && !Guesses.empty(); }
  bool operator==(const GameConditions&) const = default;
};

/// How often each letter stands in `letters` (either case), indexed by LetterIndex.
std::vector<int> LetterCounts(std::string_view letters);

}  // namespace lexivor
