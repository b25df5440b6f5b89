// SPDX-License-Identifier: GPL-3.0-or-later
// The best next guess of "5 букв": every allowed guess scored by how well it splits the
// words that could still be the answer (the candidates), exactly, over every candidate. A
// guess splits the candidates into groups by the colours it would get. The ranking takes the
// guess that tells the most on average, the expected information log2 N − Σ n log2 n / N:
// played over every answer it needs fewer guesses than taking the fewest candidates left on
// average, Σ n² / N (which is shown beside it). Both sums are integers (n log2 n in fixed
// point), compared exactly, so equally good guesses are equal whatever the order of their
// groups; among equals a guess that may itself be the answer comes first, then the pool's
// order. The ranking runs on both cores and stops early when asked to, so a window can run
// it on a thread of its own and drop it when the board changes. Ranked by information, the
// guesses that cannot reach the best ones found so far (InformationBound) are not coloured
// at all; the result is the same as if they were.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "colour_pattern.h"
#include "hard_mode.h"
#include "word_list.h"

namespace lexivor {

/// n log2 n as a sum counts it: in units of 2^-32, rounded.
inline constexpr double kNLogNUnit = 4294967296.0;

/// What one guess is worth against the candidates, from the sizes n of the groups of
/// candidates that give it one pattern.
struct GuessScore {
  uint32_t guess = 0;         ///< its position in the pool
  uint64_t sumOfSquares = 0;  ///< Σ n²
  uint64_t sumOfNLogN = 0;    ///< Σ n log2 n in units of 1 / kNLogNUnit
  bool candidate = false;     ///< the guess may itself be the answer
  /// Ranked with weights: the expected number of guesses from here, this one included.
  double expectedGuesses = 0;
  /// Ranked with weights: the chance that this guess is the answer (0 when it cannot be).
  double chance = 0;
};

/// The expected information of a guess in bits: log2 N − Σ n log2 n / N.
double Information(const GuessScore& score, size_t candidates);

/// The expected number of candidates left after a guess, in hundredths, rounded half up
/// from the exact fraction Σ n² / N.
uint64_t ExpectedLeftHundredths(const GuessScore& score, size_t candidates);

/// The expected number left with two decimals: "123.45".
std::string ExpectedLeftText(const GuessScore& score, size_t candidates);

/// What the ranking orders guesses by.
enum class RankBy {
  Information,   ///< most information on average (the default)
  ExpectedLeft,  ///< fewest candidates left on average
};

struct RankOptions {
  YoFold fold = YoFold::Apart;
  RankBy by = RankBy::Information;
  const HardModeRule* hard = nullptr;          ///< when set, only the guesses it allows are scored
  size_t best = 5;                             ///< how many of the best guesses to keep
  const std::atomic<bool>* cancel = nullptr;   ///< when it turns true the ranking stops soon
  bool bothCores = true;                       ///< false: all on the calling thread (for measuring)
  /// When set, called on the calling thread now and then with the guesses gone through so
  /// far and how many are to be gone through in all as far as is known then: at most
  /// Ranking::scored, fewer as the best guesses found rule out the others.
  std::function<void(size_t done, size_t of)> progress = nullptr;
  /// When set, one weight a candidate (AnswerWeights): how likely a game picks it. The
  /// guesses are then ranked by the expected number of guesses still to come under those
  /// weights (RankBy is not used), with a look-ahead for the best of them.
  std::span<const double> weights = {};
  /// Hard mode with weights: the guesses the game still allows, this one included; a guess
  /// after which some answer could need more is ranked below every one that keeps them all.
  /// 0: no limit.
  int turnsLeft = 0;
};

struct Ranking {
  std::vector<GuessScore> best;  ///< the best guesses, best first
  size_t candidates = 0;
  size_t scored = 0;             ///< guesses of the pool that were ranked (some need no colouring)
};

/// The length every word has; nothing when they differ, or when there are none.
std::optional<size_t> CommonLength(std::span<const std::string_view> words);

/// Whether the game colours a guess of `length` letters.
constexpr bool PlayableGuessLength(size_t length) { return length >= 1 && length <= size_t{kMaxGuessLength}; }

/// Ranks the guesses of `pool` that have the candidates' length (and that hard mode allows)
/// against every candidate. The candidates are distinct words of one length (see
/// DistinctWords); a pool word of another length is skipped. Nothing when cancelled; throws
/// std::invalid_argument when the candidates differ in length or no guess can have theirs
/// (SuggestGuesses tells the user so before it ranks).
std::optional<Ranking> RankGuesses(std::span<const std::string_view> pool, std::span<const std::string_view> candidates,
                                   const RankOptions& options = {});

/// The words of `list` with `length` characters, once each as the game sees them: the
/// allowed guesses a dictionary offers (see DistinctWords).
std::vector<std::string_view> GuessPool(const WordList& list, size_t length, YoFold fold);

/// The words once each as the game sees them (case and, when folded, ё against е ignored),
/// the first spelling kept, in order.
std::vector<std::string_view> DistinctWords(std::span<const std::string_view> words, YoFold fold);

}  // namespace lexivor
