// SPDX-License-Identifier: GPL-3.0-or-later
// The search plan's own decisions: which switches the window could never set together, the
// ending's letters (ё among them), the refusals in the order the run makes them, and the
// shapes' rule that a fixed length makes places from the end places from the start.
#include "search_plan.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "report.h"
#include "search_engine.h"
#include "search_fixture.h"
#include "test_support.h"
#include "word_shape.h"

namespace lexivor {
namespace {

using test::U;
using test::W;

constexpr int kA = 0, kK = 11, kO = 15;

TEST(SearchPlan, AnEndingBesideLetterConditionsIsASwitchConflict) {
  const std::string conflict = "--ending не задаётся вместе с --has, --not, --count или --pos";
  struct Case {
    const char* what;
    bool yes, no, vsego, pos, last;
    bool conflicts;
  };
  for (const Case& c : {Case{"ending alone", false, false, false, false, true, false},
                        Case{"letters alone", true, true, true, true, false, false},
                        Case{"ending and presence", true, false, false, false, true, true},
                        Case{"ending and absence", false, true, false, false, true, true},
                        Case{"ending and a count switch alone", false, false, true, false, true, true},
                        Case{"ending and a position switch alone", false, false, false, true, true, true}}) {
    SCOPED_TRACE(c.what);
    PoiskSettings s;
    s.YesCheck = c.yes, s.NoCheck = c.no, s.VsegoCheck = c.vsego, s.PosCheck = c.pos, s.LastCheck = c.last;
    s.LastText = W("ок");
    EXPECT_EQ(SearchPlan(ConditionState(), s).SwitchConflict(), c.conflicts ? conflict : "");
  }
}

using PlanRun = test::SearchFixture;

// The window's switches never make the conflict, so the run searches as the matcher table says
// when handed one: the letter matcher, the ending tested by none, the report still listing it.
TEST_F(PlanRun, ARunWithTheConflictSearchesByTheMatcherTable) {
  LoadWords("кот\r\nкок\r\nток\r\n");
  ConditionState state;
  state.SetMark(kYesCol, kO, true);
  PoiskSettings settings;
  settings.YesCheck = settings.LastCheck = true;
  settings.LastText = W("ок");
  const SearchPlan plan(state, settings);
  ASSERT_FALSE(plan.SwitchConflict().empty());
  EXPECT_EQ(Found(plan), (std::vector<std::string>{"кот", "кок", "ток"}));
  EXPECT_EQ(result.PoiskMode, 1);
  EXPECT_NE(U(MakeReport(result, plan)).find(" => Окончание слова - ок\r\n"), std::string::npos);
}

// The window's ending box takes а..я only; the engine takes any of the 33 letters, as
// lexivor-cli's --ending does: ё is its own letter, in either case.
TEST_F(PlanRun, AnEndingMayHoldYo) {
  LoadWords("ёж\r\nЁЖ\r\nеж\r\nёжик\r\nножёж\r\n");
  PoiskSettings settings;
  settings.LastCheck = true;
  settings.LastText = W("ёж");
  EXPECT_EQ(Found(SearchPlan(ConditionState(), settings)), (std::vector<std::string>{"ёж", "ЁЖ", "ножёж"}));
}

TEST(SearchPlan, RefusalsComeInTheRunsOrder) {
  PoiskSettings settings;
  EXPECT_EQ(SearchPlan(ConditionState(), settings).Outcome(), SearchOutcome::GuardFailed);
  EXPECT_EQ(U(SearchPlan(ConditionState(), settings).Message()), "Задайте условие сортировки !!!");
  // A game condition alone passes the start guard.
  EXPECT_EQ(SearchPlan(ConditionState(), settings, {W("к?т"), {}, "", "", ""}).Outcome(), SearchOutcome::Done);
  // The criteria check before the game check: its messages alone.
  settings.FirstCheck = settings.NoCheck = true;
  ConditionState state;
  state.SetMark(kNoCol, kK, true);
  const SearchPlan both(state, settings, {W("к?т"), {}, "", "", ""});
  EXPECT_EQ(both.Outcome(), SearchOutcome::CheckFailed);
  EXPECT_EQ(U(both.Message()), "Укажите первую букву слова !!!\r\n");
  state.SetMark(kFirstCol, kA, true);
  const SearchPlan game(state, settings, {W("к?т"), {}, "", "", ""});
  EXPECT_EQ(game.Outcome(), SearchOutcome::CheckFailed);
  EXPECT_EQ(U(game.Message()), "Первая буква слова не согласуется с маской или набором букв !!!\r\n"
                               "Буквы маски, анаграммы или не на своих местах отмечены как отсутствующие !!!\r\n");
}

// A test's matcher comes through the plan, from the matcher table; there is no other.
TEST(SearchPlan, AMatcherOutsideTheTableIsNoPlan) {
  PoiskSettings settings;
  settings.DlinaCheck = true;
  EXPECT_EQ(SearchPlan::WithMatcher(3, ConditionState(), settings).PoiskMode(), 3);
  EXPECT_EQ(SearchPlan(ConditionState(), settings).PoiskMode(), 11);
  EXPECT_THROW(SearchPlan::WithMatcher(0, ConditionState(), settings), std::out_of_range);
  EXPECT_THROW(SearchPlan::WithMatcher(12, ConditionState(), settings), std::out_of_range);
}

// The plan refuses a mask that does not read before it draws a shape; drawn without it, the
// mask is refused too, not read as a mask of no places.
TEST(ConditionShapes, AMaskThatDoesNotReadHasNoShape) {
  GameConditions game;
  game.Mask = "[";
  EXPECT_EQ(SearchPlan(ConditionState(), PoiskSettings(), game).Outcome(), SearchOutcome::CheckFailed);
  ConditionShapes shapes;
  EXPECT_THROW(shapes.AddGame(game), std::logic_error);
}

TEST(WordShape, AFixedLengthMakesPlacesFromTheEndPlacesFromTheStart) {
  WordShape shape;
  shape.LimitHead(0, LetterBit(kK));
  shape.LimitTail(0, LetterBit(kA));
  shape.LimitTail(2, LetterBit(kK) | LetterBit(kO));
  shape.NameLength(3);
  const WordShape s = Normalized(shape);
  ASSERT_EQ(s.head.size(), 3u);
  EXPECT_EQ(s.head[0], LetterBit(kK)) << "place 0 is place 2 from the end: к and к or о";
  EXPECT_EQ(s.head[1], kAnyChar);
  EXPECT_EQ(s.head[2], LetterBit(kA));
  EXPECT_EQ(s.Tail(2), LetterBit(kK));
  // Without a fixed length the two stay apart.
  WordShape open = shape;
  open.longest = WordShape::kUnbounded;
  EXPECT_EQ(Normalized(open).head.size(), 1u);
}

}  // namespace
}  // namespace lexivor
