// SPDX-License-Identifier: GPL-3.0-or-later
// "5 букв" guesses searched by the engine against the plain reading of a board (every word
// coloured against every guess and compared): random answers and guesses drawn from real
// five-letter words, repeated letters often, one to three guesses, over the generated word
// forms (or the small fixture where they are not generated), with е and ё apart and as one
// letter. Seeds are fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

#include "possible_answers.h"
#include "search_engine.h"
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

// The five-letter words of a list made of letters alone (a guess is), and those of them with
// a letter twice or more.
struct FiveLetterWords {
  explicit FiveLetterWords(const WordList& list) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list.Length(i) == 5 && AllLetters(list[i])) (RepeatsALetter(list[i]) ? repeating : all).push_back(list[i]);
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
  const FiveLetterWords words(*source);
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

}  // namespace
}  // namespace lexivor
