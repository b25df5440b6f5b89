// SPDX-License-Identifier: GPL-3.0-or-later
// A group of candidates left by a guess is worth an estimate of the guesses it still needs:
// exactly 1 for one word, 1 + the lighter word's share for two, else 1 + a·H^b in its
// weighted information H (a, b fitted on played games: 1.5 for two equal words, about 3.6
// for the 3,000 nouns). Only the few best guesses get the deeper look, whose groups are
// ranked against their own words and the parent's best guesses, so a ranking stays within
// a few colourings of every pair.
#include "weighted_ranking.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "in_parallel.h"
#include "packed_answers.h"

namespace lexivor {
namespace {

constexpr double kScale = 0.5, kPower = 0.67;  // the estimate 1 + a·H^b
constexpr size_t kChunk = 64;
constexpr size_t kDeeper = 8;        // best guesses looked at one level deeper
constexpr size_t kDeeperLimited = 24;  // with a limit of turns, where some may fail the worst case
constexpr size_t kDeeperHard = 60;   // in hard mode, where more of them do
constexpr size_t kDeeperAtLeast = 8;  // on a large set, where fewer are looked at deeper
constexpr size_t kLookedDeeperCandidates = 200'000;  // candidates × guesses looked at deeper, past those
constexpr size_t kHelpers = 32;      // the parent's best guesses tried on each group
constexpr double kNearEqual = 1e-4;  // guesses apart by less are equals
constexpr size_t kWorstCaseNodes = 200000;  // positions the worst-case check looks at, at most
constexpr size_t kPackedGroup = 16;  // groups the worst-case check colours packed, at least

// The candidates in game letters with their weights, as one ranking sees them.
// Each weight's w log2 w is kept beside it: a ranking adds it up for every pair of guess and
// candidate, and the logarithm would take a good part of its time.
struct Weighted {
  std::vector<std::string> letters;
  std::vector<double> weights;
  std::vector<double> wLogWs;

  void Push(std::string word, double w) {
    letters.push_back(std::move(word));
    weights.push_back(w);
    wLogWs.push_back(w * std::log2(w));
  }
};

// The totals of one group: its words, weights, Σ w log2 w, Σ w² and the lightest weight.
struct Group {
  uint32_t count = 0;
  double weight = 0, wLogW = 0;
  double lightest = 0;
};

void Add(Group& g, const Weighted& set, size_t i) {
  const double w = set.weights[i];
  g.lightest = g.count == 0 ? w : std::min(g.lightest, w);
  ++g.count;
  g.weight += w;
  g.wLogW += set.wLogWs[i];
}

// The guesses a group of candidates still needs, its own guess included.
double Estimate(const Group& g) {
  if (g.count <= 1) return 1;
  if (g.count == 2) return 1 + g.lightest / g.weight;
  const double information = std::max(0.0, std::log2(g.weight) - g.wLogW / g.weight);
  return 1 + kScale * std::pow(information, kPower);
}

// A guess's score from its groups; `green` is the group of the guess itself.
GuessScore ScoreOf(uint32_t guess, std::span<const Group> groups, const Group* green, double total) {
  GuessScore score{guess, 0, 0, green != nullptr};
  score.expectedGuesses = 1;
  for (const Group& g : groups) {
    if (&g == green || g.count == 0) continue;
    score.sumOfSquares += uint64_t{g.count} * g.count;
    score.expectedGuesses += g.weight / total * Estimate(g);
  }
  if (green) {
    score.sumOfSquares += 1;
    score.chance = green->weight / total;
  }
  return score;
}

// Scores guesses against all candidates, with the scratch space of one core.
class Scorer {
 public:
  Scorer(const Weighted& set, const PackedAnswers* packed, int length)
      : set_(set), packed_(packed), length_(length), patterns_(set.letters.size()) {
    if (packed_) groups_.assign(PatternCount(length), Group{});
  }

  GuessScore Score(uint32_t position, std::string_view guess, YoFold fold) {
    if (packed_) {
      packed_->Colours(guess, patterns_.data());
      for (size_t i = 0; i < patterns_.size(); ++i) {
        Group& g = groups_[patterns_[i]];
        if (g.count == 0) touched_.push_back(patterns_[i]);
        Add(g, set_, i);
      }
      gathered_.clear();
      gathered_.reserve(touched_.size());  // so that `green` stays where it points
      const Group* green = nullptr;
      for (uint32_t p : touched_) {
        gathered_.push_back(groups_[p]);
        if (p == AllGreen(length_)) green = &gathered_.back();
        groups_[p] = Group{};
      }
      touched_.clear();
      return ScoreOf(position, gathered_, green, Total());
    }
    std::unordered_map<ColourPattern, Group> groups;
    const std::string letters = GameLetters(guess, fold);
    for (size_t i = 0; i < set_.letters.size(); ++i) Add(groups[ColourOfGameLetters(letters, set_.letters[i])], set_, i);
    gathered_.clear();
    std::optional<size_t> green;
    for (auto& [p, g] : groups) {
      if (p == AllGreen(length_)) green = gathered_.size();
      gathered_.push_back(g);
    }
    return ScoreOf(position, gathered_, green ? &gathered_[*green] : nullptr, Total());
  }

 private:
  double Total() {
    if (total_ < 0) total_ = std::accumulate(set_.weights.begin(), set_.weights.end(), 0.0);
    return total_;
  }
  const Weighted& set_;
  const PackedAnswers* packed_;
  int length_;
  std::vector<uint16_t> patterns_;
  std::vector<Group> groups_;
  std::vector<uint32_t> touched_;
  std::vector<Group> gathered_;
  double total_ = -1;
};

// Better first: fewer guesses expected (near-equals alike), then a guess that may be the
// answer, then the likelier one, then the pool's order.
bool Better(const GuessScore& a, const GuessScore& b) {
  const long long ka = std::llround(a.expectedGuesses / kNearEqual), kb = std::llround(b.expectedGuesses / kNearEqual);
  if (ka != kb) return ka < kb;
  if (a.candidate != b.candidate) return a.candidate;
  if (a.chance != b.chance) return a.chance > b.chance;
  return a.guess < b.guess;
}

// The candidates split by the colours `guess` gets: one list of indices a pattern, in the
// patterns' order, the members in their own order within each. Sorted pairs rather than a map
// of lists: the worst-case check splits groups millions of times.
std::vector<std::pair<ColourPattern, std::vector<uint32_t>>> Split(const std::string& guess,
                                                                    std::span<const std::string> letters,
                                                                    std::span<const uint32_t> members) {
  std::vector<std::pair<ColourPattern, uint32_t>> coloured;
  coloured.reserve(members.size());
  for (uint32_t i : members) coloured.emplace_back(ColourOfGameLetters(guess, letters[i]), i);
  std::stable_sort(coloured.begin(), coloured.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<ColourPattern, std::vector<uint32_t>>> sorted;
  for (const auto& [pattern, i] : coloured) {
    if (sorted.empty() || sorted.back().first != pattern) sorted.emplace_back(pattern, std::vector<uint32_t>{});
    sorted.back().second.push_back(i);
  }
  return sorted;
}

// The size of the largest group `guess` leaves among `members`; `patterns` is scratch space.
size_t LargestGroup(const std::string& guess, std::span<const std::string> letters, std::span<const uint32_t> members,
                    std::vector<ColourPattern>& patterns) {
  patterns.clear();
  for (uint32_t i : members) patterns.push_back(ColourOfGameLetters(guess, letters[i]));
  std::sort(patterns.begin(), patterns.end());
  size_t largest = 0;
  for (size_t from = 0, to = 0; from < patterns.size(); from = to) {
    while (to < patterns.size() && patterns[to] == patterns[from]) ++to;
    largest = std::max(largest, to - from);
  }
  return largest;
}

// How many guesses the worst-case check tries on a group: a few on a small one, on a large
// one only the guess that leaves the smallest largest group.
size_t Tries(size_t members) { return members <= 30 ? 4 : members <= 100 ? 2 : 1; }

// How many answers among `members` may need more than `turns` guesses, as far as guessing
// candidates (which hard mode always allows) shows, and, with two guesses left, a guess from
// outside that tells every candidate apart. Looks at no more than its budget of positions,
// and takes what it has not looked at as found.
class WorstCase {
 public:
  /// `outside`: guesses beside the candidates, which need not be able to win (none in hard
  /// mode, where the rule may not allow them).
  WorstCase(std::span<const std::string> letters, std::span<const std::string> outside)
      : letters_(letters), outside_(outside) {}

  size_t Late(std::span<const uint32_t> members, int turns) {
    if (members.size() <= 1) return turns >= 1 ? 0 : members.size();
    if (turns <= 1) return members.size() - 1;
    if (++visited_ > kWorstCaseNodes) return 0;
    // The guesses that leave the smallest largest group first; a few of them are tried.
    std::vector<std::pair<size_t, uint32_t>> order;
    Largest(members, order);
    // With two guesses left a guess that cannot win still finds every answer the next time
    // when it tells them all apart; worth looking for only when no candidate does.
    if (turns == 2 && std::none_of(order.begin(), order.end(), [](const auto& o) { return o.first == 1; }))
      for (size_t h = 0; h < outside_.size(); ++h)
        order.emplace_back(LargestGroup(outside_[h], letters_, members, patterns_), uint32_t(kOutside + h));
    std::sort(order.begin(), order.end());
    size_t fewest = members.size();
    for (size_t t = 0; t < std::min<size_t>(order.size(), Tries(members.size())) && fewest > 0; ++t) {
      const uint32_t g = order[t].second;
      const std::string& guess = g < kOutside ? letters_[g] : outside_[g - kOutside];
      size_t late = 0;
      for (auto& [p, group] : Split(guess, letters_, members))
        if (p != AllGreen(int(guess.size())) && (late += Late(group, turns - 1)) >= fewest) break;
      fewest = std::min(fewest, late);
    }
    return fewest;
  }

 private:
  // Each member as a guess with the size of the largest group it leaves among `members`: a
  // large group is coloured sixteen members at a time (PackedAnswers) and its patterns
  // counted in a table cleared as it was filled, as its n² pairs are most of the check's time.
  void Largest(std::span<const uint32_t> members, std::vector<std::pair<size_t, uint32_t>>& order) {
    const int length = int(letters_[members[0]].size());
    if (members.size() < kPackedGroup || length > PackedAnswers::kMaxLength) {
      for (uint32_t g : members) order.emplace_back(LargestGroup(letters_[g], letters_, members, patterns_), g);
      return;
    }
    std::vector<std::string_view> words;
    words.reserve(members.size());
    for (uint32_t i : members) words.push_back(letters_[i]);
    const PackedAnswers packed(words, YoFold::Apart);
    colours_.resize(members.size());
    counts_.resize(PatternCount(length));
    for (uint32_t g : members) {
      packed.Colours(letters_[g], colours_.data());
      uint32_t largest = 0;
      for (uint16_t p : colours_) largest = std::max(largest, ++counts_[p]);
      for (uint16_t p : colours_) counts_[p] = 0;
      order.emplace_back(largest, g);
    }
  }

  static constexpr uint32_t kOutside = 1u << 31;  // marks a guess from outside, by its place there
  std::span<const std::string> letters_;
  std::span<const std::string> outside_;
  size_t visited_ = 0;
  std::vector<ColourPattern> patterns_;
  std::vector<uint16_t> colours_;
  std::vector<uint32_t> counts_;  ///< all 0 between calls
};

// The guesses a group of candidates still needs, found one level deeper: its best guess
// among its own words and `helpers`, each of that guess's groups valued by Estimate.
double GroupGuesses(const Weighted& all, std::span<const uint32_t> members, std::span<const std::string> helpers) {
  Group whole;
  for (uint32_t i : members) Add(whole, all, i);
  if (members.size() <= 2) return Estimate(whole);
  Weighted set;
  for (uint32_t i : members) {
    set.letters.push_back(all.letters[i]);
    set.weights.push_back(all.weights[i]);
    set.wLogWs.push_back(all.wLogWs[i]);
  }
  const int length = int(set.letters[0].size());
  std::vector<std::string_view> views(set.letters.begin(), set.letters.end());
  std::optional<PackedAnswers> packed;
  if (length <= PackedAnswers::kMaxLength) packed.emplace(views, YoFold::Apart);
  Scorer scorer(set, packed ? &*packed : nullptr, length);
  double best = Estimate(whole);
  for (std::string_view guess : views) best = std::min(best, scorer.Score(0, guess, YoFold::Apart).expectedGuesses);
  for (const std::string& guess : helpers) best = std::min(best, scorer.Score(0, guess, YoFold::Apart).expectedGuesses);
  return best;
}

// The deeper look at one guess: its expected guesses with each group's own best guess
// found, and with a limit of turns whether every answer is found within it and, outside hard
// mode, within five guesses in all.
struct Deeper {
  double expectedGuesses;
  size_t late;         ///< answers that may need more than turnsLeft
  size_t lateForFive;  ///< answers that may need more than five guesses in all
};

// The game a ranking outside hard mode aims at: every answer within one guess fewer than it allows.
constexpr int kAimedBelowLimit = 1;

Deeper LookDeeper(const Weighted& set, const std::string& guess, std::span<const std::string> helpers,
                  const RankOptions& options) {
  std::vector<uint32_t> everyone(set.letters.size());
  std::iota(everyone.begin(), everyone.end(), 0u);
  const double total = std::accumulate(set.weights.begin(), set.weights.end(), 0.0);
  Deeper deeper{1, 0, 0};
  WorstCase worst(set.letters, options.hard ? std::span<const std::string>() : helpers);
  const bool aimBelow = !options.hard && options.turnsLeft > kAimedBelowLimit;
  for (auto& [pattern, members] : Split(guess, set.letters, everyone)) {
    if (pattern == AllGreen(int(guess.size()))) continue;
    double weight = 0;
    for (uint32_t i : members) weight += set.weights[i];
    std::vector<std::string> allowed;
    if (options.hard) {
      HardModeRule rule = *options.hard;
      const GuessClue clue{guess, pattern};
      rule.RequireClues(std::span(&clue, 1));
      for (const std::string& h : helpers)
        if (rule.Allows(h)) allowed.push_back(h);
    }
    deeper.expectedGuesses += weight / total * GroupGuesses(set, members, options.hard ? allowed : helpers);
    if (options.turnsLeft > 0) deeper.late += worst.Late(members, options.turnsLeft - 1);
    if (aimBelow) deeper.lateForFive += worst.Late(members, options.turnsLeft - 1 - kAimedBelowLimit);
  }
  return deeper;
}

}  // namespace

size_t WeighedGuesses(size_t candidates) {
  constexpr size_t kWeighedPairs = 24'000'000, kWeighedAtLeast = 512;
  return std::max(kWeighedAtLeast, kWeighedPairs / std::max<size_t>(candidates, 1));
}

std::optional<Ranking> RankWeighted(std::span<const std::string_view> pool, std::vector<uint32_t> eligible,
                                    std::span<const std::string_view> candidates, const RankOptions& options) {
  Ranking ranking;
  ranking.candidates = candidates.size();
  ranking.scored = eligible.size();
  const int length = int(candidates[0].size());
  Weighted set;
  for (size_t i = 0; i < candidates.size(); ++i)
    set.Push(GameLetters(candidates[i], options.fold), std::max(options.weights[i], 1e-12));
  std::optional<PackedAnswers> packed;
  if (length <= PackedAnswers::kMaxLength) packed.emplace(candidates, options.fold);

  std::vector<GuessScore> scores(eligible.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> cancelled{false};
  const auto work = [&](bool caller) {
    Scorer scorer(set, packed ? &*packed : nullptr, length);
    for (;;) {
      if (options.cancel && options.cancel->load(std::memory_order_relaxed)) {
        cancelled = true;
        return;
      }
      const size_t from = next.fetch_add(kChunk);
      if (from >= eligible.size()) return;
      const size_t to = std::min(from + kChunk, eligible.size());
      for (size_t k = from; k < to; ++k) scores[k] = scorer.Score(eligible[k], pool[eligible[k]], options.fold);
      if (caller && options.progress) options.progress(to, eligible.size());
    }
  };
  InParallel([&] { work(true); }, [&] { work(false); }, options.bothCores && eligible.size() > kChunk);
  if (cancelled) return std::nullopt;
  std::sort(scores.begin(), scores.end(), Better);

  // Each guess looked at deeper colours about every pair of candidates in its groups: on a
  // large set only the few best get it.
  const size_t deeperWanted = options.turnsLeft <= 0 ? kDeeper : options.hard ? kDeeperHard : kDeeperLimited;
  const size_t deeper = std::min(
      {scores.size(), deeperWanted, std::max(kDeeperAtLeast, kLookedDeeperCandidates / candidates.size())});
  std::vector<std::string> helpers;
  for (size_t k = 0; k < std::min(scores.size(), kHelpers); ++k)
    helpers.push_back(GameLetters(pool[scores[k].guess], options.fold));
  std::vector<size_t> late(deeper, 0), lateForFive(deeper, 0);
  if (candidates.size() > 2) {
    // Each guess looked at deeper on its own: one a core at a time.
    std::atomic<size_t> nextDeeper{0};
    const auto lookDeeper = [&] {
      for (size_t k; (k = nextDeeper.fetch_add(1)) < deeper;) {
        if (options.cancel && options.cancel->load(std::memory_order_relaxed)) {
          cancelled = true;
          return;
        }
        const Deeper d = LookDeeper(set, GameLetters(pool[scores[k].guess], options.fold), helpers, options);
        scores[k].expectedGuesses = d.expectedGuesses;
        late[k] = d.late;
        lateForFive[k] = d.lateForFive;
      }
    };
    InParallel(lookDeeper, lookDeeper, options.bothCores && deeper > 1);
    if (cancelled) return std::nullopt;
  }
  // The guesses looked at deeper in their new order, those that keep the worst case first:
  // within the turns left, then within five. A sixth guess is rare enough that the few
  // answers it saves cost the likely ones little (see docs/performance.md).
  std::vector<size_t> order(deeper);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (late[a] != late[b]) return late[a] < late[b];
    if (lateForFive[a] != lateForFive[b]) return lateForFive[a] < lateForFive[b];
    return Better(scores[a], scores[b]);
  });
  std::vector<GuessScore> best;
  for (size_t k : order) best.push_back(scores[k]);
  for (size_t k = deeper; k < scores.size() && best.size() < options.best; ++k) best.push_back(scores[k]);
  if (best.size() > options.best) best.resize(options.best);
  ranking.best = std::move(best);
  return ranking;
}

}  // namespace lexivor
