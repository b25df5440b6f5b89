// SPDX-License-Identifier: GPL-3.0-or-later
// The bound on a guess's information against the exact information of its colours, guess by
// guess: never below it, on random words over a few letters (repeated letters in most) of
// every length the packed colouring takes and beyond, and equal to it where the pairs of
// places cover the whole word (one or two places of letters held once).
#include "information_bound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "colour_pattern.h"
#include "game_words.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

// The entropy of the colours `guess` gets against the candidates.
double ExactInformation(const std::string& guess, const std::vector<std::string>& candidates) {
  std::map<ColourPattern, double> groups;
  for (const std::string& answer : candidates) ++groups[ColourOfGameLetters(guess, answer)];
  double sum = 0;
  for (auto [pattern, n] : groups) sum += n * std::log2(n);
  const double count = double(candidates.size());
  return std::log2(count) - sum / count;
}

// Distinct words of game letters, as a ranking gives them.
std::vector<std::string> DistinctGameWords(std::vector<std::string> words) {
  for (std::string& word : words) word = GameLetters(word, YoFold::Apart);
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

TEST(InformationBound, IsNeverBelowTheExactInformation) {
  std::mt19937 random(5);
  for (const std::string& letters : {W("аб"), W("абвеко"), W("абвгдежзиклмнопрст")})
    for (int length : {1, 2, 3, 5, 6, 7, 8, 10, 12}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", " << letters.size() << " letters");
      // Few candidates over two letters: a guess's few places decide, and the bound is close.
      const size_t count = letters.size() == 2 ? 6 : 400;
      const auto candidates = DistinctGameWords(test::RandomWords(random, count, length, letters));
      const InformationBound bound(candidates);
      ASSERT_TRUE(bound.Usable());
      for (std::string guess : test::RandomWords(random, 200, length, letters + W("щ"))) {
        guess = GameLetters(guess, YoFold::Apart);
        ASSERT_GE(bound.Of(guess), ExactInformation(guess, candidates) - 1e-9) << test::U(guess);
      }
    }
}

// One place, or two places of different letters: the bound is the joint entropy itself, so
// every count behind the nine colours of a pair is checked.
TEST(InformationBound, EqualsTheExactInformationWhereOnePairCoversTheWord) {
  std::mt19937 random(6);
  const std::string letters = W("абвек");
  for (int length : {1, 2}) {
    const auto candidates = DistinctGameWords(test::RandomWords(random, 20, length, letters));
    const InformationBound bound(candidates);
    for (const std::string& guess : test::RandomWords(random, 100, length, letters + W("щ")))
      if (length == 1 || guess[0] != guess[1]) {
        ASSERT_NEAR(bound.Of(guess), ExactInformation(guess, candidates), 1e-9) << test::U(guess);
      }
  }
}

TEST(InformationBound, TooManyKindsOfLetterForItsTablesIsNotUsable) {
  std::vector<std::string> candidates;
  for (int c = 0; c < 256; ++c) candidates.push_back(std::string(25, static_cast<char>(c)));
  EXPECT_FALSE(InformationBound(candidates).Usable());
}

}  // namespace
}  // namespace lexivor
