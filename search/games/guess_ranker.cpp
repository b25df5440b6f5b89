// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking the pool: words of up to ten letters are coloured sixteen candidates at a time
// (PackedAnswers) into a table of 3^length counts; longer words one pair at a time, their
// patterns gathered into groups in a hash table. Ranked by information, the guesses go
// from the highest bound down, so the best are found early and the rest, once their bound
// falls below the best found, are left: most of a large pool. The two cores take the
// guesses in small chunks from a shared counter, which also balances them when one core is
// busy with something else, and look at the cancel flag between chunks (a chunk is well
// under a millisecond).
#include "guess_ranker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "in_parallel.h"
#include "information_bound.h"
#include "packed_answers.h"
#include "weighted_ranking.h"

namespace lexivor {
namespace {

constexpr size_t kChunk = 64;  // guesses a core takes at a time
// Fewer candidates than this are coloured faster than the bounds are worked out.
constexpr size_t kBoundFrom = 64;
// How far below the best found a guess's bound must be to be left: far above the rounding
// of the bound and of Σ n log2 n, so no guess that could tie with the best is left out.
constexpr double kBoundMargin = 1e-6;
constexpr double kNoBound = std::numeric_limits<double>::infinity();

// The scores of one ranking's guesses from the sizes of the groups they split the candidates into.
class GroupScorer {
 public:
  explicit GroupScorer(size_t candidates) : nLogN_(candidates + 1) {
    for (size_t n = 2; n <= candidates; ++n)
      nLogN_[n] = static_cast<uint64_t>(std::llround(double(n) * std::log2(double(n)) * kNLogNUnit));
  }

  template <typename Sizes>
  GuessScore Score(uint32_t guess, const Sizes& sizes, bool candidate) const {
    GuessScore score{guess, 0, 0, candidate};
    for (uint32_t n : sizes) {
      score.sumOfSquares += uint64_t{n} * n;
      score.sumOfNLogN += nLogN_[n];
    }
    return score;
  }

 private:
  std::vector<uint64_t> nLogN_;
};

// How many candidates give each pattern, for words too long to pack: an open-addressing table
// of at least twice as many places as candidates, emptied by the places it filled.
class PatternGroups {
 public:
  explicit PatternGroups(size_t candidates) {
    size_t places = 16;
    while (places < 2 * candidates) places *= 2;
    keys_.assign(places, kEmpty);
    counts_.assign(places, 0);
    shift_ = 64 - std::countr_zero(places);
  }

  void Add(ColourPattern pattern) {
    size_t at = (pattern * 0x9E3779B97F4A7C15u) >> shift_;
    while (keys_[at] != pattern && keys_[at] != kEmpty) at = (at + 1) & (keys_.size() - 1);
    if (keys_[at] == kEmpty) {
      keys_[at] = pattern;
      filled_.push_back(static_cast<uint32_t>(at));
    }
    ++counts_[at];
  }

  /// The sizes of the groups into `sizes`, whether `pattern` was added; the table is emptied.
  bool Take(std::vector<uint32_t>& sizes, ColourPattern pattern) {
    bool found = false;
    sizes.clear();
    for (uint32_t at : filled_) {
      sizes.push_back(counts_[at]);
      found |= keys_[at] == pattern;
      keys_[at] = kEmpty;
      counts_[at] = 0;
    }
    filled_.clear();
    return found;
  }

 private:
  static constexpr ColourPattern kEmpty = ~ColourPattern{0};  // above every pattern
  std::vector<ColourPattern> keys_;
  std::vector<uint32_t> counts_;
  std::vector<uint32_t> filled_;
  int shift_ = 0;
};

// Scores one guess at a time against the candidates, with the scratch space of one core.
class GuessScorer {
 public:
  GuessScorer(std::span<const std::string> candidates, const PackedAnswers* packed, const GroupScorer& groups,
              YoFold fold)
      : candidates_(candidates), packed_(packed), groups_(groups), fold_(fold), patterns_(candidates.size()) {}

  GuessScore Score(uint32_t position, std::string_view guess) {
    const int length = static_cast<int>(guess.size());
    if (packed_) {
      packed_->CountColours(guess, counts_);
      return groups_.Score(position, std::span(counts_).first(PatternCount(length)),
                           counts_[AllGreen(length)] > 0);
    }
    const std::string letters = GameLetters(guess, fold_);
    for (const std::string& answer : candidates_) patterns_.Add(ColourOfGameLetters(letters, answer));
    const bool candidate = patterns_.Take(sizes_, AllGreen(length));
    return groups_.Score(position, sizes_, candidate);
  }

 private:
  std::span<const std::string> candidates_;  ///< as game letters, for words too long to pack
  const PackedAnswers* packed_;
  const GroupScorer& groups_;
  YoFold fold_;
  PatternCounts counts_{};
  PatternGroups patterns_;
  std::vector<uint32_t> sizes_;
};

// The information of the `keep`-th best guess scored so far, shared by the cores, less the
// margin: a guess whose bound is below it cannot be among the best.
class BestSoFar {
 public:
  BestSoFar(size_t keep, size_t candidates) : keep_(std::max<size_t>(keep, 1)), candidates_(candidates) {}

  void Add(std::span<const GuessScore> scores, std::span<const uint8_t> scored) {
    std::lock_guard lock(mutex_);
    for (size_t k = 0; k < scores.size(); ++k) {
      if (!scored[k]) continue;
      sums_.push_back(scores[k].sumOfNLogN);  // a max-heap of the smallest sums
      std::push_heap(sums_.begin(), sums_.end());
      if (sums_.size() > keep_) {
        std::pop_heap(sums_.begin(), sums_.end());
        sums_.pop_back();
      }
    }
    if (sums_.size() == keep_)
      threshold_.store(Information({.sumOfNLogN = sums_.front()}, candidates_) - kBoundMargin,
                       std::memory_order_relaxed);
  }

  double Threshold() const { return threshold_.load(std::memory_order_relaxed); }

 private:
  std::mutex mutex_;
  std::vector<uint64_t> sums_;
  size_t keep_, candidates_;
  std::atomic<double> threshold_{-kNoBound};
};

// The guesses in the order they are scored, with the bound of each (kNoBound when none is
// worked out): ranked by information, highest bound first, else in the pool's order.
struct ScoringOrder {
  std::vector<uint32_t> guesses;
  std::vector<double> bounds;
  bool bounded = false;  ///< some bound was worked out, so the best found so far are kept
};

ScoringOrder OrderOf(std::vector<uint32_t> guesses, std::span<const std::string_view> pool,
                     std::span<const std::string> letters, const RankOptions& options) {
  ScoringOrder order{std::move(guesses), {}};
  order.bounds.assign(order.guesses.size(), kNoBound);
  if (options.by != RankBy::Information || letters.size() < kBoundFrom) return order;
  const InformationBound bound(letters);
  if (!bound.Usable()) return order;
  std::vector<std::pair<double, uint32_t>> ranked(order.guesses.size());
  const auto bounds = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k)
      ranked[k] = {bound.Of(GameLetters(pool[order.guesses[k]], options.fold)), order.guesses[k]};
  };
  const size_t half = ranked.size() / 2;
  InParallel([&] { bounds(0, half); }, [&] { bounds(half, ranked.size()); }, options.bothCores && half > kChunk);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (size_t k = 0; k < ranked.size(); ++k) std::tie(order.bounds[k], order.guesses[k]) = ranked[k];
  order.bounded = true;
  return order;
}

// Better first: the chosen measure, then a guess that may be the answer, then the pool's order.
bool Better(const GuessScore& a, const GuessScore& b, RankBy by) {
  if (by == RankBy::ExpectedLeft && a.sumOfSquares != b.sumOfSquares) return a.sumOfSquares < b.sumOfSquares;
  if (by == RankBy::Information && a.sumOfNLogN != b.sumOfNLogN) return a.sumOfNLogN < b.sumOfNLogN;
  if (a.candidate != b.candidate) return a.candidate;
  return a.guess < b.guess;
}

// The pool's guesses of the candidates' length that hard mode allows.
std::vector<uint32_t> Eligible(std::span<const std::string_view> pool, size_t length, const HardModeRule* hard) {
  std::vector<uint32_t> guesses;
  for (size_t i = 0; i < pool.size(); ++i)
    if (pool[i].size() == length && (!hard || hard->Allows(pool[i]))) guesses.push_back(static_cast<uint32_t>(i));
  return guesses;
}

}  // namespace

double Information(const GuessScore& score, size_t candidates) {
  const double n = double(candidates);
  return std::log2(n) - double(score.sumOfNLogN) / kNLogNUnit / n;
}

uint64_t ExpectedLeftHundredths(const GuessScore& score, size_t candidates) {
  if (candidates == 0) return 0;
  return (score.sumOfSquares * 200 + candidates) / (2 * uint64_t{candidates});
}

std::string ExpectedLeftText(const GuessScore& score, size_t candidates) {
  const uint64_t hundredths = ExpectedLeftHundredths(score, candidates);
  std::string cents = std::to_string(hundredths % 100);
  return std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

std::optional<Ranking> RankGuesses(std::span<const std::string_view> pool, std::span<const std::string_view> candidates,
                                   const RankOptions& options) {
  Ranking ranking;
  ranking.candidates = candidates.size();
  if (candidates.empty()) return ranking;
  const std::optional<size_t> common = CommonLength(candidates);
  if (!common || !PlayableGuessLength(*common))
    throw std::invalid_argument("the candidates must be words of one length, 1 to 25 letters");
  const size_t length = *common;
  std::vector<std::string> letters;
  if (!options.weights.empty()) {
    if (options.weights.size() != candidates.size())
      throw std::invalid_argument("one weight a candidate");
    std::vector<uint32_t> eligible = Eligible(pool, length, options.hard);
    if (eligible.size() > WeighedGuesses(candidates.size())) {
      RankOptions uniform = options;
      uniform.by = RankBy::Information;
      uniform.best = WeighedGuesses(candidates.size());
      uniform.weights = {};
      uniform.turnsLeft = 0;
      const std::optional<Ranking> told = RankGuesses(pool, candidates, uniform);
      if (!told) return std::nullopt;
      eligible.clear();
      for (const GuessScore& score : told->best) eligible.push_back(score.guess);
      std::sort(eligible.begin(), eligible.end());  // the pool's order, which breaks the weighted ties
    }
    return RankWeighted(pool, std::move(eligible), candidates, options);
  }
  for (std::string_view word : candidates) letters.push_back(GameLetters(word, options.fold));
  const ScoringOrder order = OrderOf(Eligible(pool, length, options.hard), pool, letters, options);
  const size_t total = order.guesses.size();
  ranking.scored = total;

  std::optional<PackedAnswers> packed;
  if (length <= PackedAnswers::kMaxLength) packed.emplace(candidates, options.fold);
  const GroupScorer groups(candidates.size());
  BestSoFar bestSoFar(options.best, candidates.size());
  std::vector<GuessScore> scores(total);
  std::vector<uint8_t> scored(total, 0);
  std::atomic<size_t> next{0};
  std::atomic<bool> cancelled{false};
  const auto work = [&](bool caller) {
    GuessScorer scorer(letters, packed ? &*packed : nullptr, groups, options.fold);
    for (;;) {
      if (options.cancel && options.cancel->load(std::memory_order_relaxed)) {
        cancelled = true;
        return;
      }
      const size_t from = next.fetch_add(kChunk);
      if (from >= total) return;
      if (order.bounds[from] < bestSoFar.Threshold()) return;  // and so are all after it
      const size_t to = std::min(from + kChunk, total);
      for (size_t k = from; k < to; ++k)
        if (order.bounds[k] >= bestSoFar.Threshold()) {
          scores[k] = scorer.Score(order.guesses[k], pool[order.guesses[k]]);
          scored[k] = 1;
        }
      if (order.bounded)
        bestSoFar.Add(std::span(scores).subspan(from, to - from), std::span(scored).subspan(from, to - from));
      if (caller && options.progress) {
        // The guesses still to go through end where the bounds fall below the best found.
        const double threshold = bestSoFar.Threshold();
        const auto end = std::partition_point(order.bounds.begin(), order.bounds.end(),
                                              [&](double bound) { return bound >= threshold; });
        const size_t of = std::max(to, static_cast<size_t>(end - order.bounds.begin()));
        options.progress(to, of);
      }
    }
  };
  InParallel([&] { work(true); }, [&] { work(false); }, options.bothCores && total > kChunk);
  if (cancelled) return std::nullopt;
  size_t kept = 0;
  for (size_t k = 0; k < total; ++k)
    if (scored[k]) scores[kept++] = scores[k];
  scores.resize(kept);

  const size_t best = std::min(options.best, scores.size());
  const auto better = [&](const GuessScore& a, const GuessScore& b) { return Better(a, b, options.by); };
  std::partial_sort(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(best), scores.end(), better);
  scores.resize(best);
  ranking.best = std::move(scores);
  return ranking;
}

std::optional<size_t> CommonLength(std::span<const std::string_view> words) {
  if (words.empty()) return std::nullopt;
  const size_t length = words[0].size();
  for (std::string_view word : words)
    if (word.size() != length) return std::nullopt;
  return length;
}

std::vector<std::string_view> DistinctWords(std::span<const std::string_view> words, YoFold fold) {
  std::unordered_set<std::string> seen;
  std::vector<std::string_view> distinct;
  for (std::string_view word : words)
    if (seen.insert(GameLetters(word, fold)).second) distinct.push_back(word);
  return distinct;
}

std::vector<std::string_view> GuessPool(const WordList& list, size_t length, YoFold fold) {
  std::vector<std::string_view> words;
  for (size_t i = 0; i < list.size(); ++i)
    if (list.Length(i) == length) words.push_back(list[i]);
  return DistinctWords(words, fold);
}

}  // namespace lexivor
