// The best next guess of "5 букв": every allowed guess scored by how well it splits the
// words that could still be the answer (the candidates), exactly, over every candidate. A
// guess splits the candidates into groups by the colours it would get; the score is the
// expected number of candidates left, Σ n² / N over the groups, an integer sum compared
// exactly, so equal guesses are equal and the ranking does not depend on rounding. Among
// equals a guess that may itself be the answer comes first, then the pool's order.
// The ranking runs on both cores and stops early when asked to, so a window can run it on a
// thread of its own and drop it when the board changes.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "colour_pattern.h"
#include "hard_mode.h"

namespace lexivor {

/// What one guess is worth against the candidates.
struct GuessScore {
  uint32_t guess = 0;         ///< its position in the pool
  uint64_t sumOfSquares = 0;  ///< Σ n² over the groups of candidates that give the guess one pattern
  double information = 0;     ///< the expected information in bits: log2 N − Σ n log2 n / N
  bool candidate = false;     ///< the guess may itself be the answer
};

/// The expected number of candidates left after a guess, in hundredths, rounded half up
/// from the exact fraction Σ n² / N.
uint64_t ExpectedLeftHundredths(const GuessScore& score, size_t candidates);

/// The expected number left with two decimals: "123.45".
std::string ExpectedLeftText(const GuessScore& score, size_t candidates);

/// What the ranking orders guesses by.
enum class RankBy {
  ExpectedLeft,  ///< fewest candidates left on average (the default)
  Information,   ///< most information on average
};

struct RankOptions {
  YoFold fold = YoFold::Apart;
  RankBy by = RankBy::ExpectedLeft;
  const HardModeRule* hard = nullptr;          ///< when set, only the guesses it allows are scored
  size_t best = 5;                             ///< how many of the best guesses to keep
  const std::atomic<bool>* cancel = nullptr;   ///< when it turns true the ranking stops soon
};

struct Ranking {
  std::vector<GuessScore> best;  ///< the best guesses, best first
  size_t candidates = 0;
  size_t scored = 0;             ///< guesses of the pool that were scored
};

/// Ranks the guesses of `pool` that have the candidates' length (and that hard mode allows)
/// against every candidate. The candidates are distinct words of one length (see
/// DistinctWords); a pool word of another length is skipped. Nothing when cancelled; throws
/// std::invalid_argument when the candidates differ in length.
std::optional<Ranking> RankGuesses(std::span<const std::string_view> pool, std::span<const std::string_view> candidates,
                                   const RankOptions& options = {});

/// The words once each as the game sees them (case and, when folded, ё against е ignored),
/// the first spelling kept, in order.
std::vector<std::string_view> DistinctWords(std::span<const std::string_view> words, YoFold fold);

}  // namespace lexivor
