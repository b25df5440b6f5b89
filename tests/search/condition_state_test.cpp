// SPDX-License-Identifier: GPL-3.0-or-later
// The condition state: the start state and the writers that keep table and cells in step,
// among them the click toggling rules of the letter grid.
#include "condition_state.h"

#include <gtest/gtest.h>

namespace lexivor {
namespace {

constexpr int kK = 11;  // LetterIndex of к

// Every field agrees with the cell that shows it.
void ExpectAgreement(const ConditionState& s) {
  // A mark that is off shows as an empty cell, but a number that is not set shows as "0", so the
  // two kinds of column are compared differently.
  for (int row = 0; row < kLetterCount; ++row) {
    const TBukvaRec& r = s.Rec(row);
    EXPECT_EQ(s.Cell(kFirstCol, row), r.First ? kMark : "") << row;
    EXPECT_EQ(s.Cell(kYesCol, row), r.Yes ? kMark : "") << row;
    EXPECT_EQ(s.Cell(kNoCol, row), r.No ? kMark : "") << row;
    EXPECT_EQ(s.Cell(kVsegoCol, row), std::to_string(r.Vsego)) << row;
    EXPECT_EQ(s.Cell(kPosCol, row), std::to_string(r.Pos)) << row;
  }
}

TEST(ConditionState, StartsWithEveryLetterAndNoCondition) {
  ConditionState s;
  for (int row = 0; row < kLetterCount; ++row) {
    EXPECT_EQ(s.Rec(row), (TBukvaRec{LowAlfavit[row], false, false, false, 0, 0}));
    EXPECT_EQ(s.Cell(kLetterCol, row), std::string(1, UpAlfavit[row]));
  }
  // ё lies outside the run of bytes from а to я, so a row cannot be computed from a byte by
  // subtraction alone.
  EXPECT_EQ(static_cast<unsigned char>(s.Rec(6).Bukva), 0xB8);  // ё between е and ж
  ExpectAgreement(s);
}

// One click on row к. The records list letter, first, present, absent, count and position, in that
// order.
struct Toggle {
  const char* name;
  TBukvaRec before;
  int col;
  TBukvaRec after;
};

class ToggleMark : public testing::TestWithParam<Toggle> {};

TEST_P(ToggleMark, FollowsTheTogglingTable) {
  const Toggle& t = GetParam();
  ConditionState s;
  // The starting record is built through the ordinary writers, so the cells agree with it before
  // the click. The numbers come last, so that nothing the mark writers do can disturb them.
  s.SetMark(kFirstCol, kK, t.before.First);
  s.SetMark(kYesCol, kK, t.before.Yes);
  s.SetMark(kNoCol, kK, t.before.No);
  s.SetNumber(kVsegoCol, kK, t.before.Vsego);
  s.SetNumber(kPosCol, kK, t.before.Pos);
  s.ToggleMark(t.col, kK);
  EXPECT_EQ(s.Rec(kK), t.after);
  // Comparing the record alone would miss a cell left behind, for instance a count text still "3"
  // after the field went to 0.
  ExpectAgreement(s);
}

// к in Windows-1251, the letter that the records of row 11 must carry.
constexpr char k = '\xEA';
// Absent excludes first and present, whichever is clicked last, while first and present may stand
// together. Only switching present off zeroes the numbers: 3 and 2 become 0 and 0 there but
// survive a click on absent. The names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToggleMark,
    testing::Values(
        Toggle{"FirstOnClearsAbsent", {k, false, false, true, 0, 0}, kFirstCol, {k, true, false, false, 0, 0}},
        Toggle{"FirstOff", {k, true, true, false, 2, 1}, kFirstCol, {k, false, true, false, 2, 1}},
        Toggle{"PresentOnClearsAbsentKeepsNumbers", {k, false, false, true, 3, 2}, kYesCol, {k, false, true, false, 3, 2}},
        Toggle{"PresentOffDropsCountAndPosition", {k, true, true, false, 3, 2}, kYesCol, {k, true, false, false, 0, 0}},
        Toggle{"AbsentOnClearsFirstAndPresentKeepsNumbers", {k, true, true, false, 3, 2}, kNoCol, {k, false, false, true, 3, 2}},
        Toggle{"AbsentOff", {k, false, false, true, 0, 0}, kNoCol, {k, false, false, false, 0, 0}},
        Toggle{"FirstAndPresentAreIndependent", {k, false, true, false, 0, 0}, kFirstCol, {k, true, true, false, 0, 0}},
        Toggle{"NumberColumnsDoNotToggle", {k, true, true, false, 3, 2}, kVsegoCol, {k, true, true, false, 3, 2}}),
    [](const testing::TestParamInfo<Toggle>& info) { return info.param.name; });

// The rows are the first, ё and the last, so a loop that stops short or skips ё is noticed. With
// count and first cleared, presence and position 25 must remain.
TEST(ConditionState, ClearingAColumnErasesItsConditionFromEveryRowOnly) {
  ConditionState s;
  for (int row : {0, 6, 32}) {
    s.SetMark(kFirstCol, row, true);
    s.SetMark(kYesCol, row, true);
    s.SetNumber(kVsegoCol, row, 10);
    s.SetNumber(kPosCol, row, 25);
  }
  s.ClearColumn(kVsegoCol);
  s.ClearColumn(kFirstCol);
  for (int row : {0, 6, 32}) {
    EXPECT_EQ(s.Rec(row), (TBukvaRec{LowAlfavit[row], false, true, false, 0, 25}));
  }
  ExpectAgreement(s);
}

}  // namespace
}  // namespace lexivor
