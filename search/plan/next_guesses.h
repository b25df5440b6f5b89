// SPDX-License-Identifier: GPL-3.0-or-later
// The best next guesses of "5 букв" for the words a search found: the one road from a search's
// result to its ranking, which the window and lexivor-cli both take and only present. It
// decides what the candidates are (the words found, once each as the game sees them), whether
// they can be ranked at all, which words may be guessed, and what hard mode keeps.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "answer_weight.h"
#include "colour_pattern.h"
#include "commonness.h"
#include "hard_mode.h"
#include "opening_book.h"
#include "search_engine.h"
#include "search_plan.h"
#include "word_list.h"

namespace lexivor {

/// What a plan's conditions set for the next guess: how е and ё compare (as the guesses were
/// searched), how many guesses the board has made, and what a guess in hard mode keeps: what the board's rows reveal, letters of a
/// mask of fixed length and of positions at their places, letters that must occur (present,
/// or yellow at another place) at least once. A plain value, so that it can go to a thread.
struct GuessRules {
  explicit GuessRules(const SearchPlan& plan);
  YoFold fold = YoFold::Apart;
  size_t guessesMade = 0;  ///< the board's rows
  HardModeRule hard;
};

/// The guesses a game of "5 букв" allows.
inline constexpr size_t kGameTurns = 6;

struct SuggestOptions {
  size_t best = 5;    ///< how many of the best guesses to keep
  bool hard = false;  ///< only guesses that keep what the conditions reveal (GuessRules::hard)
  /// The list the allowed guesses come from, read only when there are candidates to rank
  /// them against; unset: the list searched. A list of its own none of whose words of the
  /// candidates' length can be played is refused.
  std::function<std::shared_ptr<const WordList>()> guesses = nullptr;
  const std::atomic<bool>* cancel = nullptr;  ///< when it turns true the ranking stops soon
  std::function<void(size_t done, size_t of)> progress = nullptr;  ///< as RankOptions::progress
  /// When set, the candidates are weighted by how likely a game picks them (AnswerWeights
  /// under `weight`), and the guesses ranked by the guesses still to come; unset: every
  /// candidate alike.
  std::shared_ptr<const Commonness> commonness = nullptr;
  AnswerWeight weight = {};
  /// When set, a position it holds (under its stamp, PositionStamp) takes its guesses from
  /// it instead of being ranked.
  std::shared_ptr<const OpeningBook> book = nullptr;
  /// When set, called with each position ranked (not taken from the book): its stamp and
  /// the guesses found, as a book keeps them.
  std::function<void(uint64_t stamp, const std::vector<std::string>& best)> ranked = nullptr;
};

/// One guess worth making.
struct SuggestedGuess {
  std::string word;          ///< as the list of guesses spells it (Windows-1251)
  std::string expectedLeft;  ///< candidates left after it on average, two decimals ("1.67")
  bool candidate = false;    ///< it may itself be the answer
};

struct NextGuesses {
  /// Why no guess is ranked although words were found.
  enum class Refusal {
    None,
    MixedLengths,      ///< the words found differ in length: no guess is coloured against all
    TooLong,           ///< the words found are longer than a guess can be (kMaxGuessLength)
    NoGuessOfLength,   ///< the list of guesses of its own holds no Russian word of their length
  };
  Refusal refusal = Refusal::None;
  size_t candidates = 0;  ///< the words found, once each as the game sees them
  size_t length = 0;      ///< their length, when they have one
  std::vector<SuggestedGuess> best;  ///< best first; none when refused or nothing was found
  bool fromBook = false;             ///< the guesses were the opening book's
};

/// Ranks the allowed guesses against the words `found` (the candidates) under `rules`.
/// Nothing when cancelled. Throws what options.guesses throws.
std::optional<NextGuesses> SuggestGuesses(const GuessRules& rules, const SearchResult& found,
                                          const SuggestOptions& options = {});

}  // namespace lexivor
