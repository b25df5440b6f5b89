// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven matchers as a table of (matcher, condition lists, word, accepted?), over the
// edge cases that tell the matchers apart: empty words, capitals, ё, empty lists, zeros. Each
// case is a plan asked for its matcher, whose tests walk a working list of the case's words.
#include "matchers.h"

#include <gtest/gtest.h>

#include "search_plan.h"
#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

struct Entry {
  const char* letter;  // UTF-8, one letter
  int number;
};

struct MatchCase {
  const char* name;
  int mode;
  const char* yes;  // UTF-8 letters
  const char* no;
  std::vector<Entry> counts;
  std::vector<Entry> positions;
  const char* ending;
  const char* word;
  bool accepted;
};

int Row(char letter) { return LetterIndex(static_cast<unsigned char>(letter)); }

// The plan of matcher `mode` for these lists: the letters marked present and absent, the
// counts and places typed in their cells (beside a field that is not 0, so that a 0 typed is
// an entry too), the ending typed. Every switch stays off, so no check refuses an empty list
// and nothing narrows the words; a first-letter mark, which with its switch off only the start
// guard reads, lets a plan of nothing else past it.
SearchPlan PlanOf(int mode, const char* yes, const char* no, const std::vector<Entry>& counts,
                  const std::vector<Entry>& positions, const char* ending) {
  const ConditionState start;
  BukvaTable table = start.Table();
  GridTexts texts = start.Texts();
  for (char l : W(yes)) table[Row(l)].Yes = true;
  for (char l : W(no)) table[Row(l)].No = true;
  const auto type = [&](const std::vector<Entry>& entries, int col, uint8_t TBukvaRec::*field) {
    for (const Entry& e : entries) {
      table[Row(W(e.letter)[0])].*field = 1;
      texts[col][Row(W(e.letter)[0])] = std::to_string(e.number);
    }
  };
  type(counts, kVsegoCol, &TBukvaRec::Vsego);
  type(positions, kPosCol, &TBukvaRec::Pos);
  table[0].First = true;
  PoiskSettings settings;
  settings.LastText = W(ending);
  return SearchPlan::WithMatcher(mode, ConditionState::FromRaw(table, texts), settings);
}

// The plan's tests over `spisok`, with its lists as the walk leaves them.
std::vector<uint32_t> Walk(const SearchPlan& plan, const WorkingList& spisok, ConditionLists& lists) {
  EXPECT_EQ(plan.Outcome(), SearchOutcome::Done) << test::U(plan.Message());
  lists = plan.Lists();
  std::vector<uint32_t> accepted;
  MatchWords(plan.Tests(), spisok, accepted);
  WriteMatches(plan.Tests(), spisok, lists);
  return accepted;
}

class Matchers : public testing::TestWithParam<MatchCase> {};

TEST_P(Matchers, AcceptOrRejectTheWord) {
  const MatchCase& c = GetParam();
  WorkingList spisok;
  spisok.SetAll(WordList::Parse(W(c.word) + "\r\n"));
  ConditionLists lists;
  const std::vector<uint32_t> accepted =
      Walk(PlanOf(c.mode, c.yes, c.no, c.counts, c.positions, c.ending), spisok, lists);
  EXPECT_EQ(accepted.size(), c.accepted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Matchers,
    testing::Values(
        // Counts: exactly the number, neither more nor fewer.
        MatchCase{"CountTwoA_Mama", 6, "а", "", {{"а", 2}}, {}, "", "мама", true},
        MatchCase{"CountTwoA_ThreeA", 6, "а", "", {{"а", 2}}, {}, "", "ананас", false},
        MatchCase{"CountTwoA_None", 6, "а", "", {{"а", 2}}, {}, "", "кот", false},
        MatchCase{"CountCapitals", 6, "ё", "", {{"ё", 2}}, {}, "", "Ёлкаё", true},
        // Positions: from 1, the letter may occur elsewhere too.
        MatchCase{"PosK1_Kot", 7, "к", "", {}, {{"к", 1}}, "", "кот", true},
        MatchCase{"PosK1_Capital", 7, "к", "", {}, {{"к", 1}}, "", "Кот", true},
        MatchCase{"PosK1_Okno", 7, "к", "", {}, {{"к", 1}}, "", "окно", false},
        MatchCase{"PosBeyondTheWord", 7, "а", "", {}, {{"а", 5}}, "", "мама", false},
        MatchCase{"PosLastLetter", 7, "а", "", {}, {{"а", 4}}, "", "МАМА", true},
        MatchCase{"CountAndPosKot", 5, "к", "", {{"к", 1}}, {{"к", 1}}, "", "кот", true},
        MatchCase{"CountAndPosKok", 5, "к", "", {{"к", 1}}, {{"к", 1}}, "", "кок", false},
        // Presence and absence, case ignored, ё its own letter, non-letters never count.
        MatchCase{"PresenceOfCapital", 1, "м", "", {}, {}, "", "Москва", true},
        MatchCase{"AbsenceOfCapital", 9, "", "м", {}, {}, "", "Москва", false},
        MatchCase{"YeIsNotYo", 1, "е", "", {}, {}, "", "ёж", false},
        MatchCase{"YoIsNotYe", 1, "ё", "", {}, {}, "", "ель", false},
        MatchCase{"LatinAIsNoLetter", 1, "а", "", {}, {}, "", "cat", false},
        MatchCase{"AllPresentOthersAbsent", 2, "ко", "а", {}, {}, "", "котик", true},
        MatchCase{"OneAbsentOccurs", 2, "ко", "иа", {}, {}, "", "котик", false},
        MatchCase{"HyphenatedWord", 8, "т", "а", {}, {{"т", 4}}, "", "по-тихому", true},
        // Zero numbers: a count of 0 asks for no such letter, a position of 0 for nothing.
        MatchCase{"CountZeroRejectsPresentLetter", 6, "а", "", {{"а", 0}}, {}, "", "кот", false},
        MatchCase{"CountZeroWithLetterPresent", 6, "а", "", {{"а", 0}}, {}, "", "мама", false},
        MatchCase{"PosZeroPassesEveryWord", 7, "к", "", {}, {{"к", 0}}, "", "кот", true},
        // Empty count or position lists reject every word.
        MatchCase{"EmptyCountList3", 3, "к", "", {}, {}, "", "кот", false},
        MatchCase{"EmptyCountList6", 6, "к", "", {}, {}, "", "кот", false},
        MatchCase{"EmptyPositionList7", 7, "к", "", {}, {}, "", "кот", false},
        MatchCase{"EmptyPositionList4", 4, "к", "", {{"к", 1}}, {}, "", "кот", false},
        // An empty word: examined by matchers 1 and 2 only.
        MatchCase{"EmptyWordPresence1", 1, "к", "", {}, {}, "", "", false},
        MatchCase{"EmptyWordNoPresenceList1", 1, "", "", {}, {}, "", "", true},
        MatchCase{"EmptyWordAbsence2", 2, "", "к", {}, {}, "", "", true},
        MatchCase{"EmptyWordAbsence9", 9, "", "к", {}, {}, "", "", true},
        MatchCase{"EmptyWordCountOne", 6, "к", "", {{"к", 1}}, {}, "", "", false},
        MatchCase{"EmptyWordCountZeroUnexamined", 6, "к", "", {{"к", 0}}, {}, "", "", true},
        MatchCase{"EmptyWordPosition", 8, "к", "а", {}, {{"к", 1}}, "", "", false},
        MatchCase{"EmptyWordEverything11", 11, "", "", {}, {}, "", "", true},
        // Endings: the last k letters, case ignored; a shorter word never matches.
        MatchCase{"EndingKost", 10, "", "", {}, {}, "ость", "кость", true},
        MatchCase{"EndingCapitals", 10, "", "", {}, {}, "ость", "КОСТЬ", true},
        MatchCase{"EndingShorterWord", 10, "", "", {}, {}, "ость", "ось", false},
        MatchCase{"EndingWholeWord", 10, "", "", {}, {}, "ось", "Ось", true},
        MatchCase{"EndingOtherTail", 10, "", "", {}, {}, "ость", "кости", false},
        MatchCase{"EmptyEndingPassesAll", 10, "", "", {}, {}, "", "ось", true},
        // Matchers ignore the lists they do not test.
        MatchCase{"Matcher11IgnoresLists", 11, "я", "о", {{"я", 3}}, {}, "", "кот", true},
        MatchCase{"Matcher10IgnoresLetters", 10, "я", "о", {}, {}, "т", "кот", true},
        MatchCase{"Matcher9IgnoresPresence", 9, "я", "а", {}, {}, "", "кот", true}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST(Matchers, KeepWorkingListOrderAndDuplicates) {
  WorkingList spisok;
  auto list = WordList::Parse(W("кот\r\nдом\r\nТом\r\nкот\r\n"));
  spisok.SetSelected(list, {3, 2, 1, 0});
  ConditionLists lists;
  EXPECT_EQ(Walk(PlanOf(1, "т", "", {}, {}, ""), spisok, lists), (std::vector<uint32_t>{3, 2, 0}));
}

TEST(Matchers, WriteTheMatchOfEveryEntry) {
  WorkingList spisok;
  spisok.SetAll(WordList::Parse(W("мама")));
  ConditionLists lists;
  const std::vector<uint32_t> accepted = Walk(PlanOf(6, "ам", "", {{"а", 2}, {"м", 1}}, {}, ""), spisok, lists);
  ASSERT_EQ(lists.VsegoBukvy.size(), 2u);
  EXPECT_TRUE(accepted.empty());
  EXPECT_TRUE(lists.VsegoBukvy[0].Match);
  EXPECT_FALSE(lists.VsegoBukvy[1].Match);
}

}  // namespace
}  // namespace lexivor
