// SPDX-License-Identifier: GPL-3.0-or-later
// The next guesses for the words a search found, as the window and lexivor-cli both get
// them: which words found can be ranked (one length a guess can have, or none found), a list
// of guesses of its own read only when there is something to rank and refused when none of
// its words can be played, and what hard mode keeps from the plan's conditions.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "next_guesses.h"
#include "search_fixture.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;
using Refusal = NextGuesses::Refusal;

GameConditions Mask(const std::string& utf8) {
  GameConditions game;
  game.Mask = W(utf8);
  return game;
}

std::string Times(const std::string& utf8, int n) {
  std::string text;
  while (n-- > 0) text += utf8;
  return text;
}

// Words of three letters, КОТ a second spelling of кот; of five and of four letters, one of
// them not Russian; two of 26 letters, longer than any guess.
class NextGuessesTest : public test::SearchFixture {
 protected:
  void SetUp() override {
    LoadWords("кот\r\nкит\r\nКОТ\r\nкость\r\nось\r\nabcd\r\n" + Times("а", 26) + "\r\n" + Times("б", 26) + "\r\n");
  }

  // The next guesses for the words a search with `game` finds.
  NextGuesses Next(const GameConditions& game, const SuggestOptions& options = {}) {
    const SearchPlan plan(state, settings, game);
    Found(plan);
    const std::optional<NextGuesses> next = SuggestGuesses(GuessRules(plan), result, options);
    EXPECT_TRUE(next.has_value());
    return next.value_or(NextGuesses{});
  }
  static std::vector<std::string> Words(const NextGuesses& next) {
    std::vector<std::string> words;
    for (const SuggestedGuess& guess : next.best) words.push_back(U(guess.word));
    return words;
  }

  ConditionState state;
  PoiskSettings settings;
};

TEST_F(NextGuessesTest, OnlyWordsOfOneLengthAGuessCanHaveAreRanked) {
  const struct {
    const char* what;
    GameConditions game;
    Refusal refusal;
    size_t candidates, length;
    std::vector<std::string> best;
  } cases[] = {
      {"one length: КОТ is кот, the candidates first", Mask("к?т"), Refusal::None, 2, 3, {"кот", "кит", "ось"}},
      {"mixed lengths", Mask("к*"), Refusal::MixedLengths, 3, 0, {}},
      {"none found", Mask("щ*"), Refusal::None, 0, 0, {}},
      {"one length, longer than a guess", Mask(Times("?", 26)), Refusal::TooLong, 2, 26, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const NextGuesses next = Next(c.game);
    EXPECT_EQ(next.refusal, c.refusal);
    EXPECT_EQ(next.candidates, c.candidates);
    EXPECT_EQ(next.length, c.length);
    EXPECT_EQ(Words(next), c.best);
  }
}

TEST_F(NextGuessesTest, AListOfGuessesIsReadOnlyForWordsToRankAndRefusedWhenNoneCanBePlayed) {
  int reads = 0;
  std::shared_ptr<const WordList> list;
  const SuggestOptions options{.best = 3, .guesses = [&] {
                                 ++reads;
                                 return list;
                               }};
  list = WordList::Parse(W("тик\r\nкот\r\nдом\r\nкошка\r\n"));
  EXPECT_EQ(Words(Next(Mask("к?т"), options)), (std::vector<std::string>{"кот", "тик", "дом"}));
  EXPECT_EQ(reads, 1);

  for (const char* mask : {"щ*", "к*", "??????????????????????????"}) {
    Next(Mask(mask), options);
    EXPECT_EQ(reads, 1) << mask << ": nothing to rank, so nothing to read";
  }

  list = WordList::Parse(W("abc\r\nкошка\r\n"));
  const NextGuesses refused = Next(Mask("к?т"), options);
  EXPECT_EQ(refused.refusal, Refusal::NoGuessOfLength);
  EXPECT_EQ(refused.length, 3u);
  EXPECT_TRUE(refused.best.empty());

  // The list searched is never refused for its words: they hold the candidates themselves.
  const NextGuesses own = Next(Mask("????"));
  EXPECT_EQ(own.refusal, Refusal::None);
  EXPECT_EQ(Words(own), (std::vector<std::string>{"abcd"}));
}

TEST_F(NextGuessesTest, ACancelledRankingGivesNothingAndReadsNoList) {
  const SearchPlan plan(state, settings, Mask("к?т"));
  Found(plan);
  const std::atomic<bool> cancel{true};
  bool read = false;
  const auto next = SuggestGuesses(GuessRules(plan), result, {.guesses = [&] {
                                                                 read = true;
                                                                 return engine.Slovar;
                                                               },
                                                              .cancel = &cancel});
  EXPECT_FALSE(next.has_value());
  EXPECT_FALSE(read);
}

// Hard mode keeps the letters a mask of fixed length and a position give at their places, and
// the letters that must occur; a mask with '*' fixes no place. е and ё fold as the guesses do.
TEST(GuessRules, HardModeKeepsWhatTheConditionsReveal) {
  const auto rules = [](const GameConditions& game) { return GuessRules(SearchPlan({}, {}, game)); };
  GameConditions yellow;
  yellow.NotAtPlace = {{W("о")[0], 1}};
  const struct {
    const char* what;
    GameConditions game;
    const char* allowed;
    const char* refused;
  } cases[] = {
      {"a mask's letters at their places", Mask("к?т"), "кит", "тик"},
      {"a mask with * fixes no place", Mask("к*т"), "тик", nullptr},
      {"a yellow letter occurs", yellow, "кто", "кит"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GuessRules r = rules(c.game);
    EXPECT_TRUE(r.hard.Allows(W(c.allowed)));
    if (c.refused) EXPECT_FALSE(r.hard.Allows(W(c.refused)));
  }
  for (const YoFold fold : {YoFold::Apart, YoFold::AsYe}) {
    GameConditions board;
    board.Guesses = {{W("ёлка"), *ParseMarks("3111")}};
    board.Fold = fold;
    const GuessRules r = rules(board);
    EXPECT_EQ(r.fold, fold);
    EXPECT_TRUE(r.hard.Allows(W("ёжик")));
    EXPECT_EQ(r.hard.Allows(W("ежик")), fold == YoFold::AsYe) << "a green ё is kept as е only when folded";
  }
}

}  // namespace
}  // namespace lexivor
