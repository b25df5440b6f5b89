// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking with weights: the weight of a score, a rare candidate that stays one, the guess
// that may win preferred among equals, the weighted scores against a plain count of the
// groups, and the worst case, within six in hard mode and within five outside it, on the
// family шайка, байка, гайка, …, чайка, played to the end as a game is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "answer_weight.h"
#include "game_words.h"
#include "guess_ranker.h"
#include "hard_mode.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::Views;
using test::W;

std::vector<std::string> Ws(std::initializer_list<const char*> utf8) {
  std::vector<std::string> words;
  for (const char* w : utf8) words.push_back(W(w));
  return words;
}

TEST(AnswerWeight, IsSharpAboutTheThresholdAndNeverZero) {
  const AnswerWeight weight{.threshold = 700, .width = 30, .floor = 0.002};
  EXPECT_NEAR(weight.Of(700), 0.5, 0.002);
  EXPECT_GT(weight.Of(850), 0.99);
  EXPECT_LT(weight.Of(550), 0.01);
  EXPECT_GE(weight.Of(0), 0.002);  // a word no one scores is still a candidate
  EXPECT_LT(weight.Of(0), 0.0021);
}

// A guess of two letters that splits ба, ва, га apart expects as many guesses (two) as the
// candidate ба, which wins at once a third of the time: ба comes first, though later in the pool.
TEST(WeightedRanking, AGuessThatMayWinComesFirstAmongEquals) {
  const std::vector<std::string> pool = Ws({"вг", "ба"}), answers = Ws({"ба", "ва", "га"});
  const std::vector<double> weights(3, 1.0);
  const auto ranking = RankGuesses(Views(pool), Views(answers), {.best = 2, .weights = weights});
  ASSERT_EQ(ranking->best.size(), 2u);
  EXPECT_NEAR(ranking->best[0].expectedGuesses, ranking->best[1].expectedGuesses, 1e-9);
  EXPECT_EQ(U(pool[ranking->best[0].guess]), "ба");
  EXPECT_TRUE(ranking->best[0].candidate);
  EXPECT_NEAR(ranking->best[0].chance, 1.0 / 3, 1e-12);
}

// The likelier of two candidates is guessed first; the rare one keeps its place among the
// candidates and is the guess once the likely one is out.
TEST(WeightedRanking, ARareCandidateStaysOneAndTheLikelyIsGuessedFirst) {
  const std::vector<std::string> words = Ws({"карта", "парта"});
  const AnswerWeight weight;
  const std::vector<double> weights = {weight.Of(0), weight.Of(950)};
  const auto both = RankGuesses(Views(words), Views(words), {.best = 2, .weights = weights});
  EXPECT_EQ(U(words[both->best[0].guess]), "парта");
  EXPECT_EQ(both->candidates, 2u);
  EXPECT_LT(both->best[0].expectedGuesses, 1.01);  // the rare one weighs almost nothing
  const std::vector<std::string_view> rare = {words[0]};
  const auto left = RankGuesses(Views(words), rare, {.best = 1, .weights = std::span(weights).first(1)});
  EXPECT_EQ(U(words[left->best[0].guess]), "карта");
}

// The expected guesses of every guess worked out plainly from the groups: exactly for groups
// of one and two, and at least one guess for every group of more.
TEST(WeightedRanking, TheExpectedGuessesAgreeWithThePlainGroups) {
  std::mt19937 random(5);
  const std::string letters = W("абвеко");
  const std::vector<std::string> pool = test::RandomWords(random, 200, 5, letters);
  const std::vector<std::string> answers = test::RandomWords(random, 40, 5, letters);
  const std::vector<std::string_view> candidates = DistinctWords(Views(answers), YoFold::Apart);
  std::vector<double> weights;
  for (size_t i = 0; i < candidates.size(); ++i) weights.push_back(0.01 + double(random() % 100));
  const auto ranking = RankGuesses(Views(pool), candidates, {.best = pool.size(), .weights = weights});
  ASSERT_FALSE(ranking->best.empty());
  double total = 0;
  for (double w : weights) total += w;
  for (const GuessScore& score : ranking->best) {
    std::map<ColourPattern, std::vector<double>> groups;
    for (size_t i = 0; i < candidates.size(); ++i) groups[Colour(pool[score.guess], candidates[i])].push_back(weights[i]);
    double least = 1;  // a lower bound: every group of more than one needs at least 1 + its lighter share
    uint64_t squares = 0;
    for (auto& [pattern, group] : groups) {
      squares += group.size() * group.size();
      if (pattern == AllGreen(5)) continue;
      double weight = 0;
      for (double w : group) weight += w;
      least += weight / total * (group.size() == 1 ? 1.0 : 1.0 + *std::min_element(group.begin(), group.end()) / weight);
    }
    EXPECT_EQ(score.sumOfSquares, squares);
    EXPECT_EQ(score.candidate, groups.count(AllGreen(5)) == 1);
    EXPECT_GE(score.expectedGuesses, least - 1e-9) << U(pool[score.guess]);
  }
  for (size_t k = 1; k < ranking->best.size(); ++k)  // best first beyond the ones looked at deeper
    if (k > 24) EXPECT_LE(ranking->best[k - 1].expectedGuesses, ranking->best[k].expectedGuesses + 1e-4);
}

// Plays every answer, always taking the first suggestion; the most guesses a game took.
size_t MostGuesses(const std::vector<std::string>& pool, const std::vector<std::string>& answers, bool hard, bool limit,
                   const std::vector<double>& weightOfAnswer = {}) {
  size_t most = 0;
  for (const std::string& answer : answers) {
    std::vector<GuessClue> clues;
    std::vector<std::string_view> candidates = Views(answers);
    for (size_t turn = 1; turn <= 12; ++turn) {
      const HardModeRule rule = HardModeRule::FromClues(clues, YoFold::Apart);
      std::vector<double> weights(candidates.size(), 1.0);
      if (!weightOfAnswer.empty())
        for (size_t i = 0; i < candidates.size(); ++i)
          weights[i] = weightOfAnswer[size_t(std::find(answers.begin(), answers.end(), candidates[i]) - answers.begin())];
      const auto ranking = RankGuesses(Views(pool), candidates,
                                       {.hard = hard ? &rule : nullptr, .best = 1, .weights = weights,
                                        .turnsLeft = limit ? int(6 - clues.size()) : 0});
      const std::string guess = pool[ranking->best[0].guess];
      const ColourPattern colours = Colour(guess, answer);
      if (colours == AllGreen(5)) {
        most = std::max(most, turn);
        break;
      }
      clues.push_back({guess, colours});
      std::erase_if(candidates, [&](std::string_view c) { return Colour(guess, c) != colours; });
    }
  }
  return most;
}

// The eight words ?айка and others that лайка splits well: ranked by the expected guesses
// alone, лайка comes first and hard mode then tries the family one word at a time.
TEST(WeightedRanking, HardModeKeepsTheFamilyOfOneLetterApartWithinSixGuesses) {
  const std::vector<std::string> answers =
      Ws({"шайка", "байка", "гайка", "дайка", "зайка", "пайка", "сайка", "чайка", "лайка", "майка", "лампа", "лавка",
          "лодка", "литра", "ложка", "ручка", "ночка", "дочка", "точка", "кочка"});
  std::vector<std::string> pool = answers;
  pool.push_back(W("гдечь"));  // no answer, but it tells the family apart
  EXPECT_LE(MostGuesses(pool, answers, true, true), 6u);
  EXPECT_GT(MostGuesses(pool, answers, true, false), 6u);  // what the limit prevents
}

// The same family with its eight first words rare, and a guess шбзгу that cannot win but
// tells five of them apart: ranked by the expected guesses alone the likely words go first
// and a rare one takes six; checked for five guesses in all, every game ends by the fifth.
TEST(WeightedRanking, TheWorstCaseKeepsEveryGameWithinFiveGuessesOutsideHardMode) {
  const std::vector<std::string> answers =
      Ws({"шайка", "байка", "гайка", "дайка", "зайка", "пайка", "сайка", "чайка", "лайка", "майка", "лампа", "лавка",
          "лодка", "литра", "ложка", "ручка", "ночка", "дочка", "точка", "кочка"});
  std::vector<std::string> pool = answers;
  pool.push_back(W("шбзгу"));
  std::vector<double> weights(answers.size(), 1.0);
  std::fill_n(weights.begin(), 8, 0.01);
  EXPECT_LE(MostGuesses(pool, answers, false, true, weights), 5u);
  EXPECT_GT(MostGuesses(pool, answers, false, false, weights), 5u);  // what the check prevents
}

}  // namespace
}  // namespace lexivor
