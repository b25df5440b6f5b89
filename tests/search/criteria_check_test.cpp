// SPDX-License-Identifier: GPL-3.0-or-later
// The start guard and the criteria check with their exact messages.
#include "criteria_check.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexivor {
namespace {

using test::W;

// Each message ends with its own line break, so several failures are simply joined, in the order
// of these constants.
const std::string kFirst = "Укажите первую букву слова !!!\r\n";
const std::string kYes = "Укажите буквы которые должны присутствовать в слове !!!\r\n";
const std::string kNo = "Укажите буквы которые должны отсутствовать в слове !!!\r\n";
const std::string kVsego = "Укажите количество повторений для выбранных букв !!!\r\n";
const std::string kPos = "Укажите позицию в слове для выбранных букв !!!\r\n";
const std::string kLast = "Укажите окончание слова до 5 букв !!!\r\n";

// The guard asks whether there is anything to search by. Letter conditions count through the table
// and not their switches, an ending needs both switch and text, and the length switch is enough by
// itself.
TEST(StartGuard, PassesOnlyWhenSomeConditionIsSet) {
  BukvaTable table = InitialBukvaTable();
  PoiskSettings s;
  EXPECT_FALSE(StartGuard(table, s));
  s.FirstCheck = s.YesCheck = s.NoCheck = s.VsegoCheck = s.PosCheck = true;
  EXPECT_FALSE(StartGuard(table, s)) << "switches alone set no condition";
  s.LastCheck = true;
  EXPECT_FALSE(StartGuard(table, s)) << "an ending switch with no ending";
  s.LastText = W("а");
  EXPECT_TRUE(StartGuard(table, s));

  PoiskSettings length;
  length.DlinaCheck = true;
  EXPECT_TRUE(StartGuard(table, length));

  // Table fields count whatever the state of their switches.
  for (auto set : {+[](TBukvaRec& r) { r.First = true; }, +[](TBukvaRec& r) { r.Yes = true; },
                   +[](TBukvaRec& r) { r.No = true; }, +[](TBukvaRec& r) { r.Vsego = 1; },
                   +[](TBukvaRec& r) { r.Pos = 25; }}) {
    // A fresh table for each setter proves that the one field suffices alone. Row 32 is the last,
    // so a scan that ends early would fail.
    BukvaTable t = InitialBukvaTable();
    set(t[32]);
    EXPECT_TRUE(StartGuard(t, PoiskSettings{}));
  }
  EXPECT_EQ(StartGuardMessage(), W("Задайте условие сортировки !!!"));
}

// An empty message means the check must pass. A null mark leaves the table in its initial state.
struct CheckCase {
  const char* name;
  PoiskSettings settings;
  void (*mark)(BukvaTable&);
  std::string message;  // UTF-8
};

class ProverkaPoiskCases : public testing::TestWithParam<CheckCase> {};

TEST_P(ProverkaPoiskCases, ListsTheMessagesOfTheFailedConditionsInOrder) {
  const CheckCase& c = GetParam();
  BukvaTable table = InitialBukvaTable();
  if (c.mark) c.mark(table);
  PoiskSettings s = c.settings;
  // The cases keep their endings in UTF-8, while the settings hold code page bytes, so the text is
  // converted before the call.
  s.LastText = s.LastText.empty() ? "" : W(s.LastText);
  // The old content must be replaced even when the check passes, or a stale message would be shown
  // with a good result.
  std::string message = "junk";
  EXPECT_EQ(ProverkaPoisk(table, s, message), c.message.empty());
  EXPECT_EQ(message, W(c.message));
}

// The arguments follow the order in which the messages are listed. The length settings keep their
// defaults, as no message here concerns them.
PoiskSettings On(bool first, bool yes, bool no, bool vsego, bool pos, bool last, std::string text = "") {
  PoiskSettings s;
  s.FirstCheck = first, s.YesCheck = yes, s.NoCheck = no, s.VsegoCheck = vsego, s.PosCheck = pos;
  s.LastCheck = last, s.LastText = text;
  return s;
}

// Each switch that is on needs at least one row with its field set, whichever row that is. With а
// present and count 2 on е, the count check passes although the two letters differ; a count of 0
// is the same as none. In the last case б has presence and count 1 and в is absent, so only the
// position message remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProverkaPoiskCases,
    testing::Values(
        CheckCase{"NothingOn", On(0, 0, 0, 0, 0, 0), nullptr, ""},
        CheckCase{"EverySwitchOnNothingSet", On(1, 1, 1, 1, 1, 1), nullptr, kFirst + kYes + kNo + kVsego + kPos + kLast},
        CheckCase{"FirstAndPresenceWithoutLetters", On(1, 1, 0, 0, 0, 0), nullptr, kFirst + kYes},
        CheckCase{"EndingSwitchWithEmptyEnding", On(1, 0, 0, 0, 0, 1), [](BukvaTable& t) { t[0].First = true; }, kLast},
        CheckCase{"CountZeroIsNoCount", On(0, 1, 0, 1, 0, 0), [](BukvaTable& t) { t[0].Yes = true; }, kVsego},
        CheckCase{"CountOfALetterNotPresentStillCounts", On(0, 1, 0, 1, 0, 0),
                  [](BukvaTable& t) { t[0].Yes = true; t[5].Vsego = 2; }, ""},
        CheckCase{"EveryConditionMet", On(1, 1, 1, 1, 1, 1, "ок"),
                  [](BukvaTable& t) { t[11].First = t[15].Yes = t[0].No = true; t[15].Vsego = 2; t[19].Pos = 3; }, ""},
        CheckCase{"OnlyPositionMissing", On(0, 1, 1, 1, 1, 0),
                  [](BukvaTable& t) { t[1].Yes = t[2].No = true; t[1].Vsego = 1; }, kPos}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lexivor
