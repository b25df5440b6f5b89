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

#include "colour_pattern.h"
#include "hard_mode.h"
#include "search_engine.h"
#include "search_plan.h"
#include "word_list.h"

namespace lexivor {

/// What a plan's conditions set for the next guess: how е and ё compare (as the guesses were
/// searched), and what a guess in hard mode keeps: what the board's rows reveal, letters of a
/// mask of fixed length and of positions at their places, letters that must occur (present,
/// or yellow at another place) at least once. A plain value, so that it can go to a thread.
struct GuessRules {
  explicit GuessRules(const SearchPlan& plan);
  YoFold fold = YoFold::Apart;
  HardModeRule hard;
};

struct SuggestOptions {
  size_t best = 5;    ///< how many of the best guesses to keep
  bool hard = false;  ///< only guesses that keep what the conditions reveal (GuessRules::hard)
  /// The list the allowed guesses come from, read only when there are candidates to rank
  /// them against; unset: the list searched. A list of its own none of whose words of the
  /// candidates' length can be played is refused.
  std::function<std::shared_ptr<const WordList>()> guesses = nullptr;
  const std::atomic<bool>* cancel = nullptr;  ///< when it turns true the ranking stops soon
  std::function<void(size_t done, size_t of)> progress = nullptr;  ///< as RankOptions::progress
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
};

/// Ranks the allowed guesses against the words `found` (the candidates) under `rules`.
/// Nothing when cancelled. Throws what options.guesses throws.
std::optional<NextGuesses> SuggestGuesses(const GuessRules& rules, const SearchResult& found,
                                          const SuggestOptions& options = {});

}  // namespace lexivor
