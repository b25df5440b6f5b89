// SPDX-License-Identifier: GPL-3.0-or-later
// "5 букв" guesses searched by the engine against the plain reading of a board (every word
// coloured against every guess and compared): random answers and guesses drawn from real
// five-letter words, repeated letters often, one to three guesses, over the generated word
// forms (or the small fixture where they are not generated), with е and ё apart and as one
// letter. Then the ranking of next guesses against a plain one (every pair coloured letter by
// letter, the groups counted in a map) over random real words of four to eight letters and
// of eleven, enough candidates that most guesses are left out by their bound. Seeds are fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "guess_ranker.h"
#include "possible_answers.h"
#include "search_engine.h"
#include "game_words.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;

#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
constexpr int kTrials = 400;
#else
constexpr int kTrials = 40;
#endif

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

std::string ListPath(const char* generated, const char* fallback) {
  const std::string path = std::string(LEXIVOR_DICT_DIR "/") + generated;
  return Exists(path) ? path : std::string(LEXIVOR_DATA_DIR "/") + fallback;
}

bool RepeatsALetter(std::string_view word) {
  const std::string letters = GameLetters(word, YoFold::Apart);
  return std::set<char>(letters.begin(), letters.end()).size() < letters.size();
}

bool AllLetters(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return LetterIndex(static_cast<unsigned char>(c)) >= 0; });
}

// The words of a length of a list made of letters alone (a guess is), and those of them with
// a letter twice or more.
struct GameWords {
  GameWords(const WordList& list, size_t length) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list.Length(i) == length && AllLetters(list[i]))
        (RepeatsALetter(list[i]) ? repeating : all).push_back(list[i]);
    all.insert(all.end(), repeating.begin(), repeating.end());
  }
  // Half the time a word with a repeated letter.
  std::string Pick(std::mt19937& random) const {
    const auto& from = repeating.empty() || random() % 2 ? all : repeating;
    return std::string(from[random() % from.size()]);
  }
  std::vector<std::string_view> all, repeating;
};

// The brute-force set with a word spelled both ways kept once, where it first stands.
std::vector<std::string> ReferenceWords(const WordList& list, const std::vector<GuessClue>& clues, YoFold fold) {
  std::vector<std::string> words;
  std::set<std::string> seen;
  for (uint32_t at : PossibleAnswers(list, clues, fold)) {
    std::string folded(list[at]);
    if (fold == YoFold::AsYe) std::replace(folded.begin(), folded.end(), '\xB8', '\xE5');
    if (fold == YoFold::AsYe) std::replace(folded.begin(), folded.end(), '\xA8', '\xC5');
    if (seen.insert(folded).second) words.push_back(U(list[at]));
  }
  return words;
}

void CompareOver(const std::string& searched, const std::string& drawnFrom, YoFold fold, unsigned seed) {
  SearchEngine engine;
  engine.LoadSlovar(searched);
  const auto source = WordList::ReadFile(drawnFrom);
  const GameWords words(*source, 5);
  ASSERT_FALSE(words.all.empty());
  std::mt19937 random(seed);
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::string answer = words.Pick(random);
    GameConditions game;
    game.Fold = fold;
    const int guesses = 1 + trial % 3;
    for (int g = 0; g < guesses; ++g) {
      const std::string guess = words.Pick(random);
      game.Guesses.push_back({guess, Colour(guess, answer, fold)});
    }
    std::string what = U(answer) + " <-";
    for (const GuessClue& c : game.Guesses) what += " " + U(c.guess) + "=" + MarksText(c.colours, 5);
    SCOPED_TRACE(what);
    SearchSink sink;
    const SearchResult result = engine.Run(ConditionState(), PoiskSettings(), game, sink);
    ASSERT_EQ(result.outcome, SearchResult::Outcome::Done) << U(result.message);
    EXPECT_EQ(test::AcceptedWords(result), ReferenceWords(*engine.Slovar, game.Guesses, fold));
  }
}

TEST(GuessDifferential, GuessesOnTheWordFormsEqualTheBruteForceSet) {
  CompareOver(ListPath("russian-forms.txt", "small_russian_words.txt"),
              ListPath("russian-nouns.txt", "small_russian_words.txt"), YoFold::Apart, 11);
}

TEST(GuessDifferential, GuessesWithYoAsYeEqualTheBruteForceSetListedOnce) {
  CompareOver(ListPath("russian-forms.txt", "small_russian_words.txt"),
              ListPath("russian-forms.txt", "small_russian_words.txt"), YoFold::AsYe, 12);
}

// The edge-case fixture: words in capitals, with hyphens and Latin letters, of other lengths.
TEST(GuessDifferential, GuessesOnTheEdgeCaseFixture) {
  const std::string fixture = LEXIVOR_DATA_DIR "/edge-case-words.txt";
  CompareOver(fixture, fixture, YoFold::Apart, 13);
  CompareOver(fixture, fixture, YoFold::AsYe, 14);
}

// A guess scored plainly: Σ n² and Σ n log2 n (in the ranking's fixed point) of the groups.
GuessScore PlainScore(uint32_t position, std::string_view guess, std::span<const std::string_view> candidates,
                      YoFold fold) {
  std::map<ColourPattern, uint64_t> groups;
  for (std::string_view answer : candidates) ++groups[Colour(guess, answer, fold)];
  GuessScore score{position, 0, 0, groups.count(AllGreen(static_cast<int>(guess.size()))) > 0};
  for (auto [pattern, n] : groups) {
    score.sumOfSquares += n * n;
    if (n > 1) score.sumOfNLogN += static_cast<uint64_t>(std::llround(double(n) * std::log2(double(n)) * kNLogNUnit));
  }
  return score;
}

// The best `best` of the pool by the plain scores: the measure, a guess that may be the
// answer, the pool's order.
std::vector<GuessScore> PlainRanking(std::span<const std::string_view> pool, std::span<const std::string_view> candidates,
                                     YoFold fold, RankBy by, size_t best) {
  std::vector<GuessScore> scores;
  for (size_t g = 0; g < pool.size(); ++g) scores.push_back(PlainScore(static_cast<uint32_t>(g), pool[g], candidates, fold));
  const auto key = [by](const GuessScore& s) {
    return std::tuple(by == RankBy::Information ? s.sumOfNLogN : s.sumOfSquares, !s.candidate, s.guess);
  };
  std::sort(scores.begin(), scores.end(), [&](const GuessScore& a, const GuessScore& b) { return key(a) < key(b); });
  scores.resize(std::min(best, scores.size()));
  return scores;
}

std::vector<std::string> Spelled(std::span<const GuessScore> scores, std::span<const std::string_view> pool) {
  std::vector<std::string> words;
  for (const GuessScore& s : scores)
    words.push_back(U(pool[s.guess]) + " " + std::to_string(s.sumOfSquares) + " " + std::to_string(s.sumOfNLogN) +
                    (s.candidate ? " +" : " -"));
  return words;
}

// The candidates and pool drawn from real words of one length (half of them with a letter
// twice), some of the candidates in the pool, ranked both ways and both ways of reading ё.
TEST(GuessDifferential, TheRankingOfRealWordsOfEveryLengthEqualsThePlainOne) {
  const auto source = WordList::ReadFile(ListPath("russian-forms.txt", "small_russian_words.txt"));
  std::mt19937 random(15);
  for (size_t length : {4, 5, 6, 7, 8, 11}) {
    const GameWords words(*source, length);
    if (words.all.empty()) continue;  // the small fixture has no words of some lengths
    for (YoFold fold : {YoFold::Apart, YoFold::AsYe}) {
      SCOPED_TRACE(testing::Message() << "length " << length << ", fold " << (fold == YoFold::AsYe));
      std::vector<std::string> answers, guesses;
      for (int k = 0; k < 600; ++k) answers.push_back(words.Pick(random));
      for (int k = 0; k < 150; ++k) guesses.push_back(k % 3 ? words.Pick(random) : answers[random() % answers.size()]);
      const std::vector<std::string_view> candidates = DistinctWords(test::Views(answers), fold);
      const std::vector<std::string_view> pool = DistinctWords(test::Views(guesses), fold);
      for (RankBy by : {RankBy::Information, RankBy::ExpectedLeft}) {
        const auto ranking = RankGuesses(pool, candidates, {.fold = fold, .by = by, .best = 8});
        ASSERT_TRUE(ranking.has_value());
        EXPECT_EQ(Spelled(ranking->best, pool), Spelled(PlainRanking(pool, candidates, fold, by, 8), pool));
      }
    }
  }
}

}  // namespace
}  // namespace lexivor
