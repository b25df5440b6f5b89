// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking of next guesses against a plain re-computation (colour every pair, count the
// groups) on small random lists of five, seven and twelve letters, its order among equal guesses,
// hard mode, the printed expected count, and a cancelled ranking.
#include "guess_ranker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "game_words.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::Views;
using test::W;

// A few letters, е and ё among them, so that letters repeat in most words.
const std::string kLetters = W("абвеёко");

// A guess's worth read plainly: the groups of candidates by the colours the guess gets.
struct PlainScore {
  uint64_t sumOfSquares = 0;
  double information = 0;
  bool candidate = false;
};

PlainScore ScorePlainly(const std::string& guess, const std::vector<std::string_view>& candidates, YoFold fold) {
  std::map<ColourPattern, uint64_t> groups;
  for (std::string_view answer : candidates) ++groups[Colour(guess, answer, fold)];
  PlainScore score;
  double sum = 0;
  for (auto [pattern, n] : groups) {
    score.sumOfSquares += n * n;
    sum += double(n) * std::log2(double(n));
  }
  const double count = double(candidates.size());
  score.information = std::log2(count) - sum / count;
  for (std::string_view answer : candidates)
    score.candidate |= GameLetters(answer, fold) == GameLetters(guess, fold);
  return score;
}

TEST(GuessRanker, EveryScoreEqualsThePlainCountAndTheOrderIsTheRanking) {
  std::mt19937 random(11);
  for (int length : {5, 7, 12})  // the packed colouring (one byte, two bytes), and the plain one for longer words
    for (YoFold fold : {YoFold::Apart, YoFold::AsYe}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", fold " << (fold == YoFold::AsYe));
      const std::vector<std::string> pool = test::RandomWords(random, 300, length, kLetters);  // more than one chunk per core
      const std::vector<std::string> answers = test::RandomWords(random, 60, length, kLetters);
      const std::vector<std::string_view> candidates = DistinctWords(Views(answers), fold);
      for (RankBy by : {RankBy::ExpectedLeft, RankBy::Information}) {
        auto ranking = RankGuesses(Views(pool), candidates, {.fold = fold, .by = by, .best = pool.size()});
        ASSERT_TRUE(ranking.has_value());
        ASSERT_EQ(ranking->best.size(), pool.size());
        EXPECT_EQ(ranking->candidates, candidates.size());
        std::vector<bool> seen(pool.size());
        for (size_t k = 0; k < ranking->best.size(); ++k) {
          const GuessScore& got = ranking->best[k];
          const PlainScore want = ScorePlainly(pool[got.guess], candidates, fold);
          ASSERT_FALSE(seen[got.guess]);
          seen[got.guess] = true;
          ASSERT_EQ(got.sumOfSquares, want.sumOfSquares) << U(pool[got.guess]);
          ASSERT_NEAR(Information(got, candidates.size()), want.information, 1e-9) << U(pool[got.guess]);
          ASSERT_EQ(got.candidate, want.candidate) << U(pool[got.guess]);
          if (k == 0) continue;
          const GuessScore& before = ranking->best[k - 1];
          if (by == RankBy::ExpectedLeft) {
            ASSERT_LE(before.sumOfSquares, got.sumOfSquares);
            if (before.sumOfSquares != got.sumOfSquares) continue;
          } else {
            ASSERT_LE(before.sumOfNLogN, got.sumOfNLogN);
            if (before.sumOfNLogN != got.sumOfNLogN) continue;
          }
          ASSERT_GE(before.candidate, got.candidate);
          if (before.candidate == got.candidate) {
            ASSERT_LT(before.guess, got.guess);
          }
        }
      }
    }
}

TEST(GuessRanker, TheDefaultTakesTheMostInformationNotTheFewestLeft) {
  const std::vector<std::string> candidates = {W("ого"), W("обб"), W("ггд"), W("аоб"), W("одд"),
                                               W("кдб"), W("гва"), W("огг"), W("окг")};
  // вдо: groups of 1, 1, 1, 1, 1 and 4 (8 bits of Σ n log2 n, Σ n² = 21); бкд: 1, 1, 2, 2, 3 (8.75, 19).
  const std::vector<std::string> pool = {W("бкд"), W("вдо")};
  const auto first = [&](RankOptions options) { return U(pool[RankGuesses(Views(pool), Views(candidates), options)->best[0].guess]); };
  EXPECT_EQ(first({}), "вдо");
  EXPECT_EQ(first({.by = RankBy::ExpectedLeft}), "бкд");
}

TEST(GuessRanker, AmongEqualGuessesOneThatMayBeTheAnswerComesFirst) {
  // Each of the three splits кит and кот apart; only кот and кит may be the answer.
  const std::vector<std::string> pool = {W("оик"), W("кот"), W("кит"), W("ккк")};
  const std::vector<std::string> candidates = {W("кит"), W("кот")};
  auto ranking = RankGuesses(Views(pool), Views(candidates), {.best = 4});
  ASSERT_TRUE(ranking.has_value());
  std::vector<std::string> order;
  for (const GuessScore& s : ranking->best)
    order.push_back(U(pool[s.guess]) + " " + ExpectedLeftText(s, 2) + (s.candidate ? " +" : " -"));
  EXPECT_EQ(order, (std::vector<std::string>{"кот 1.00 +", "кит 1.00 +", "оик 1.00 -", "ккк 2.00 -"}));
}

TEST(GuessRanker, HardModeScoresOnlyTheGuessesThatUseWhatWasRevealed) {
  const std::vector<std::string> pool = {W("карта"), W("тапка"), W("ратна"), W("рамка"), W("ратма"), W("варка")};
  const std::vector<std::string> candidates = {W("ратна"), W("ратма")};
  // карта against either: к grey, both а green, р and т yellow.
  const GuessClue clue{W("карта"), *ParseMarks("13223")};
  ASSERT_EQ(Colour(clue.guess, candidates[0]), clue.colours);
  const HardModeRule hard = HardModeRule::FromClues(std::span(&clue, 1), YoFold::Apart);
  auto ranking = RankGuesses(Views(pool), Views(candidates), {.hard = &hard, .best = 5});
  ASSERT_TRUE(ranking.has_value());
  EXPECT_EQ(ranking->scored, 3u);  // тапка lacks р, рамка and варка lack т
  std::vector<std::string> words;
  for (const GuessScore& s : ranking->best) words.push_back(U(pool[s.guess]) + " " + ExpectedLeftText(s, 2));
  EXPECT_EQ(words, (std::vector<std::string>{"ратна 1.00", "ратма 1.00", "карта 2.00"}));
}

TEST(GuessRanker, ExpectedLeftIsRoundedHalfUpFromTheExactFraction) {
  const struct {
    uint64_t sumOfSquares;
    size_t candidates;
    const char* text;
  } cases[] = {{5, 3, "1.67"}, {1, 8, "0.13"}, {1, 1, "1.00"}, {9000000, 3000, "3000.00"}, {301, 300, "1.00"},
               {303, 200, "1.52"}};
  for (const auto& c : cases)
    EXPECT_EQ(ExpectedLeftText(GuessScore{0, c.sumOfSquares, 0, false}, c.candidates), c.text) << c.sumOfSquares;
}

TEST(GuessRanker, ACancelledRankingGivesNothing) {
  std::mt19937 random(3);
  const std::vector<std::string> pool = test::RandomWords(random, 1000, 5, kLetters);
  const std::atomic<bool> cancel{true};
  EXPECT_FALSE(RankGuesses(Views(pool), Views(pool), {.cancel = &cancel}).has_value());
}

TEST(GuessRanker, CandidatesOfDifferentLengthsAreRefused) {
  const std::vector<std::string> words = {W("кот"), W("коты")};
  EXPECT_THROW(RankGuesses(Views(words), Views(words)), std::invalid_argument);
  const auto none = RankGuesses(Views(words), {});
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->best.empty());
}

TEST(GuessRanker, DistinctWordsIgnoreCaseAndFoldЁWhenAsked) {
  const std::vector<std::string> words = {W("Варна"), W("варна"), W("ёлка"), W("елка"), W("ВАРНА")};
  auto shown = [](const std::vector<std::string_view>& list) {
    std::vector<std::string> out;
    for (std::string_view w : list) out.push_back(U(w));
    return out;
  };
  EXPECT_EQ(shown(DistinctWords(Views(words), YoFold::Apart)), (std::vector<std::string>{"Варна", "ёлка", "елка"}));
  EXPECT_EQ(shown(DistinctWords(Views(words), YoFold::AsYe)), (std::vector<std::string>{"Варна", "ёлка"}));
}

}  // namespace
}  // namespace lexivor
