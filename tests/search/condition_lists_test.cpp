// SPDX-License-Identifier: GPL-3.0-or-later
// Condensing the table into the condition lists: alphabet order, counts and positions only
// for present letters, numbers read from the grid texts.
#include "condition_lists.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

// Rows count from 0 with ё holding row 6, so each letter from ж on sits one row further than its
// byte's distance from а.
constexpr int kA = 0, kE = 5, kYo = 6, kZh = 7, kK = 11, kO = 15, kYa = 32;

// The lists hold code page bytes; they are turned into UTF-8 to compare with the literals of this
// source.
std::string Letters(const std::vector<char>& list) { return test::U(std::string(list.begin(), list.end())); }

// The marks are set out of order on purpose: the order must come from the rows. Sorting by byte
// would fail, since ё (0xB8) lies below а (0xE0) in the code page.
TEST(AddInArrayBukva, ListsLettersInAlphabetOrderWithYoBetweenYeAndZhe) {
  ConditionState s;
  for (int row : {kYa, kA, kZh, kYo, kE}) s.SetMark(kYesCol, row, true);
  s.SetMark(kNoCol, kO, true);
  s.SetMark(kNoCol, kK, true);
  ConditionLists lists;
  AddInArrayBukva(s, lists);
  EXPECT_EQ(Letters(lists.YesBukvy), "аеёжя");
  EXPECT_EQ(Letters(lists.NoBukvy), "ко");
}

// Marking a letter absent keeps its numbers, so a count can outlive the letter's presence. Here а
// has count 2 but gets no entry beyond the absent list, while к yields count 2 and position 1.
TEST(AddInArrayBukva, CountsAndPositionsCountOnlyForPresentLetters) {
  BukvaTable table = InitialBukvaTable();
  ConditionState start;
  GridTexts texts = start.Texts();
  table[kA] = {LowAlfavit[kA], false, false, true, 2, 0};  // absent with a count left over
  texts[kVsegoCol][kA] = "2";
  table[kK] = {LowAlfavit[kK], false, true, false, 2, 1};
  texts[kVsegoCol][kK] = "2";
  texts[kPosCol][kK] = "1";
  ConditionLists lists;
  AddInArrayBukva(ConditionState::FromRaw(table, texts), lists);
  EXPECT_EQ(Letters(lists.NoBukvy), "а");
  EXPECT_EQ(lists.VsegoBukvy, (std::vector<TBukvaNumber>{{LowAlfavit[kK], 2, false}}));
  EXPECT_EQ(lists.PosBukvy, (std::vector<TBukvaNumber>{{LowAlfavit[kK], 1, false}}));
}

// The field decides whether an entry exists and the cell text decides its number. So о with field
// 3 and cell "0" still gets an entry, with number 0, and к with position field 4 and cell "25"
// gets 25.
TEST(AddInArrayBukva, NumberFollowsTheCellTextNotTheField) {
  BukvaTable table = InitialBukvaTable();
  GridTexts texts = ConditionState().Texts();
  table[kO].Yes = table[kK].Yes = true;
  table[kO].Vsego = 3;  // cell still reads "0"
  table[kK].Vsego = 3;
  texts[kVsegoCol][kK] = "2";
  table[kK].Pos = 4;
  texts[kPosCol][kK] = "25";
  ConditionLists lists;
  AddInArrayBukva(ConditionState::FromRaw(table, texts), lists);
  EXPECT_EQ(lists.VsegoBukvy,
            (std::vector<TBukvaNumber>{{LowAlfavit[kK], 2, false}, {LowAlfavit[kO], 0, false}}));
  EXPECT_EQ(lists.PosBukvy, (std::vector<TBukvaNumber>{{LowAlfavit[kK], 25, false}}));
}

// The same lists can be filled again and again, so old entries must go even where the new state
// adds none: о is present here without a number, which leaves both number lists empty.
TEST(AddInArrayBukva, ReplacesWhatTheListsHeld) {
  ConditionLists lists;
  lists.YesBukvy = {'x', 'y'};
  lists.NoBukvy = {'z'};
  lists.VsegoBukvy = {{'x', 1, true}};
  lists.PosBukvy = {{'y', 2, true}};
  ConditionState s;
  s.SetMark(kYesCol, kO, true);
  AddInArrayBukva(s, lists);
  EXPECT_EQ(Letters(lists.YesBukvy), "о");
  EXPECT_TRUE(lists.NoBukvy.empty());
  EXPECT_TRUE(lists.VsegoBukvy.empty());
  EXPECT_TRUE(lists.PosBukvy.empty());
}

}  // namespace
}  // namespace lexivor
