// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind of condition a search holds, turned into a WordShape of its own: the grid's first
// letters and length (which the pre-filter tests), the letter tests of the chosen matcher on
// the condition lists, and the game conditions. A new kind of condition is one more kind here
// and one more function that draws its shape; the pre-filter, the contradiction check and
// the walk's tests all read the shapes and need no change.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "bukva_table.h"
#include "condition_lists.h"
#include "game_conditions.h"
#include "poisk_settings.h"
#include "word_shape.h"

namespace lexivor {

enum class ConditionKind {
  FirstLetter,  ///< the first-letter switch: the word begins with a marked letter
  Length,       ///< the length switch
  Presence,     ///< the matcher's presence test on YesBukvy
  Absence,      ///< its absence test on NoBukvy
  Count,        ///< its count test on VsegoBukvy
  Position,     ///< its position test on PosBukvy
  Ending,       ///< its ending test on the ending text
  Mask,
  NotAt,
  From,
  Anagram,
  Grey,         ///< the game's letters the word lacks
  Guess,        ///< the rows of "5 букв": guesses and their colours
  Meaning,      ///< the word is one of the words related in meaning to a word
  Rhyme,        ///< the word rhymes with a word
};
inline constexpr size_t kConditionKinds = 15;

/// The shape of every condition a search holds, one per kind that is set.
class ConditionShapes {
 public:
  /// The allowed first letters and the length, each when its switch is on.
  void AddSwitches(const BukvaTable& table, const PoiskSettings& settings);
  /// The tests of a matcher (MatcherTest bits) on the condition lists and the ending.
  void AddMatcher(unsigned tests, const ConditionLists& lists, std::string_view ending);
  /// The game conditions that are set; their mask, if any, reads (std::logic_error else: the
  /// plan refuses one that does not before it draws the shapes).
  void AddGame(const GameConditions& game);

  bool Has(ConditionKind kind) const { return shapes_[static_cast<size_t>(kind)].has_value(); }
  /// The shape of a kind that is set.
  const WordShape& operator[](ConditionKind kind) const { return *shapes_[static_cast<size_t>(kind)]; }
  /// The intersection of the shapes of those of `kinds` that are set, in the order given
  /// (so a length named by an earlier kind is the one kept); every word when none is set.
  WordShape Of(std::initializer_list<ConditionKind> kinds) const;

 private:
  void Set(ConditionKind kind, WordShape shape) { shapes_[static_cast<size_t>(kind)] = std::move(shape); }
  std::array<std::optional<WordShape>, kConditionKinds> shapes_;
};

/// The kinds that the pre-filter narrows the dictionary by: the grid's first letters and
/// length, and of the games those that fix a first letter or a length.
inline constexpr std::initializer_list<ConditionKind> kNarrowingKinds = {
    ConditionKind::FirstLetter, ConditionKind::Length, ConditionKind::Mask, ConditionKind::From,
    ConditionKind::Anagram, ConditionKind::Guess, ConditionKind::Meaning, ConditionKind::Rhyme};
/// The game conditions.
inline constexpr std::initializer_list<ConditionKind> kGameKinds = {
    ConditionKind::Mask, ConditionKind::NotAt, ConditionKind::From,  ConditionKind::Anagram,
    ConditionKind::Grey, ConditionKind::Guess, ConditionKind::Meaning, ConditionKind::Rhyme};

/// The words that would colour `clue`'s guess as it was coloured, were they the answer: its
/// length; a green letter at its place, a yellow or grey one not there; a letter green or
/// yellow k times occurs exactly k times when it is also grey, else at least k times. (Marks
/// no answer gives, a yellow after a grey of the same letter, are the guess check's to refuse.)
/// The guess's letters are taken as game letters of `fold`.
WordShape GuessShape(const GuessClue& clue, YoFold fold);

}  // namespace lexivor
