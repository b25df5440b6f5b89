// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: its text read back, and a position taken from it only while the list,
// the weights and the mode it was made for are the ones asked about.
#include <gtest/gtest.h>

#include "next_guesses.h"
#include "opening_book.h"
#include "search_fixture.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

TEST(OpeningBook, TextReadsBackAndBadLinesArePassedOver) {
  OpeningBook book;
  book.Add(0x1f, {W("карта"), W("парта")});
  book.Add(0xabcdef0123456789u, {W("банка")});
  const OpeningBook read = OpeningBook::FromText(book.Text() + "zz\tслово\n\n12\n");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(*read.Find(0x1f), (std::vector<std::string>{W("карта"), W("парта")}));
  EXPECT_EQ(*read.Find(0xabcdef0123456789u), std::vector<std::string>{W("банка")});
  EXPECT_EQ(read.Find(0x20), nullptr);
}

// The stamp changes with what the ranking depends on, and not with the order of the words.
TEST(OpeningBook, TheStampFollowsTheListTheWeightsAndTheMode) {
  const std::vector<std::string> words = {W("карта"), W("парта"), W("банка")};
  const std::vector<std::string_view> views(words.begin(), words.end()), reversed(views.rbegin(), views.rend());
  const std::vector<double> weights = {1, 0.5, 0.25}, reversedWeights = {0.25, 0.5, 1}, other = {1, 0.5, 0.3};
  const HardModeRule hard;
  const uint64_t stamp = PositionStamp(views, views, {.weights = weights});
  EXPECT_EQ(PositionStamp(reversed, reversed, {.weights = reversedWeights}), stamp);
  EXPECT_NE(PositionStamp(views, views, {.weights = other}), stamp);
  EXPECT_NE(PositionStamp(views, views, {}), stamp);
  EXPECT_NE(PositionStamp(views, views, {.hard = &hard, .weights = weights}), stamp);
  EXPECT_NE(PositionStamp(std::span(views).first(2), views, {.weights = weights}), stamp);
  EXPECT_NE(PositionStamp(views, views, {.weights = weights, .turnsLeft = 5}), stamp);
}

class BookTest : public test::SearchFixture {
 protected:
  void SetUp() override { LoadWords("карта\r\nпарта\r\nварка\r\nбанка\r\nалмаз\r\n"); }

  NextGuesses Next(const std::shared_ptr<const Commonness>& scores, const std::shared_ptr<const OpeningBook>& book,
                   OpeningBook* made = nullptr) {
    PoiskSettings settings;
    settings.DlinaCheck = true;
    const SearchPlan plan(ConditionState{}, settings, GameConditions{});
    Found(plan);
    return *SuggestGuesses(GuessRules(plan), result,
                           {.best = 2, .commonness = scores, .book = book,
                            .ranked = [&](uint64_t stamp, const std::vector<std::string>& best) {
                              if (made) made->Add(stamp, best);
                            }});
  }
  const std::shared_ptr<const Commonness> scores_ =
      std::make_shared<Commonness>(W("карта\t900\r\nпарта\t950\r\nбанка\t300\r\n"));
};

// A book made by the ranking, its guesses changed so that their use shows: taken while it
// fits, refused when the scores change.
TEST_F(BookTest, APositionIsTakenFromTheBookOnlyWhenItsStampFits) {
  OpeningBook made;
  const NextGuesses ranked = Next(scores_, nullptr, &made);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_FALSE(ranked.fromBook);
  auto book = std::make_shared<OpeningBook>();
  const std::string text = made.Text();
  book->Add(std::stoull(text.substr(0, text.find('\t')), nullptr, 16), {W("алмаз"), W("банка")});

  const NextGuesses fromBook = Next(scores_, book);
  EXPECT_TRUE(fromBook.fromBook);
  ASSERT_EQ(fromBook.best.size(), 2u);
  EXPECT_EQ(U(fromBook.best[0].word), "алмаз");
  EXPECT_EQ(fromBook.best[0].expectedLeft, "3.40");  // алмаз alone, the four others together: (1 + 4²) / 5
  EXPECT_TRUE(fromBook.best[0].candidate);

  const auto otherScores = std::make_shared<Commonness>(W("карта\t900\r\nпарта\t950\r\nбанка\t800\r\n"));
  const NextGuesses stale = Next(otherScores, book);
  EXPECT_FALSE(stale.fromBook);
  EXPECT_EQ(stale.candidates, 5u);
  EXPECT_NE(U(stale.best[0].word), "алмаз");
  const NextGuesses uniform = Next(nullptr, book);
  EXPECT_FALSE(uniform.fromBook);
}

}  // namespace
}  // namespace lexivor
