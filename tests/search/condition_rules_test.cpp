// SPDX-License-Identifier: GPL-3.0-or-later
// The table of exclusions as the grid, the switches and lexivor-cli ask it: what a mark
// clears, which numbers stand under which mark, when a switch may be used, and which
// switches on together clash.
#include "condition_rules.h"

#include <gtest/gtest.h>

namespace lexivor {
namespace {

constexpr ColumnSet kNumbers = ColumnBit(kVsegoCol) | ColumnBit(kPosCol);

// Absence excludes first and presence, and each of these excludes absence in turn. First and
// presence do not exclude each other, so one letter may carry both marks.
TEST(ConditionRules, AbsenceExcludesFirstAndPresenceBothWays) {
  EXPECT_EQ(MarksExcludedBy(kFirstCol), ColumnBit(kNoCol));
  EXPECT_EQ(MarksExcludedBy(kYesCol), ColumnBit(kNoCol));
  EXPECT_EQ(MarksExcludedBy(kNoCol), ColumnBit(kFirstCol) | ColumnBit(kYesCol));
  EXPECT_EQ(MarksExcludedBy(kVsegoCol), 0u);
}

// NumbersUnder goes from a mark to its number columns and MarkOver goes back from a number column
// to its mark, so a change to one lookup has to be matched in the other.
TEST(ConditionRules, CountsAndPositionsStandUnderPresenceOnly) {
  EXPECT_EQ(NumbersUnder(kYesCol), kNumbers);
  for (int column : {kLetterCol, kFirstCol, kNoCol, kVsegoCol, kPosCol}) EXPECT_EQ(NumbersUnder(column), 0u) << column;
  EXPECT_EQ(MarkOver(kVsegoCol), kYesCol);
  EXPECT_EQ(MarkOver(kPosCol), kYesCol);
  EXPECT_EQ(MarkOver(kYesCol), std::nullopt);
}

struct UseCase {
  Switch which;
  SwitchSet on;
  bool usable;
};

TEST(ConditionRules, ASwitchIsUsableWithWhatItNeedsAndNothingThatExcludesIt) {
  const SwitchSet yes = SwitchBit(Switch::Yes), last = SwitchBit(Switch::Last);
  // Usability is not symmetric: Yes is refused while Last is on, yet Last is usable while Yes is
  // on. Pos with yes | last has the presence it needs and is still refused, because Last excludes
  // it.
  const UseCase cases[] = {
      {Switch::Vsego, 0, false},           {Switch::Vsego, yes, true},          {Switch::Pos, yes | last, false},
      {Switch::Yes, last, false},          {Switch::No, last, false},           {Switch::First, last, true},
      {Switch::Dlina, last, true},         {Switch::Last, yes, true},
  };
  for (const UseCase& c : cases)
    EXPECT_EQ(Usable(c.which, c.on), c.usable) << static_cast<int>(c.which) << " with " << c.on;
}

TEST(ConditionRules, TheEndingClashesWithTheLetterSwitchesOnly) {
  // Pointers to members let one body try each letter switch. The count and the position are set
  // here without YesCheck, so a missing presence switch does not by itself make a clash.
  for (bool PoiskSettings::*letters : {&PoiskSettings::YesCheck, &PoiskSettings::NoCheck, &PoiskSettings::VsegoCheck,
                                       &PoiskSettings::PosCheck}) {
    PoiskSettings s;
    s.LastCheck = true;
    s.*letters = true;
    EXPECT_TRUE(SwitchesClash(s));
    // With the ending off, the same letter switch alone must pass, which pins the clash on the
    // pair.
    s.LastCheck = false;
    EXPECT_FALSE(SwitchesClash(s));
  }
  PoiskSettings other;
  other.LastCheck = other.FirstCheck = other.DlinaCheck = true;
  EXPECT_FALSE(SwitchesClash(other));
}

TEST(ConditionRules, ACountOrAPositionTurnsOnPresence) {
  PoiskSettings s;
  s.PosCheck = true;
  SwitchOnNeeded(s);
  EXPECT_TRUE(s.YesCheck);
  EXPECT_FALSE(s.VsegoCheck || s.NoCheck || s.FirstCheck);
  // Absence needs no other switch, so presence stays off.
  PoiskSettings none;
  none.NoCheck = true;
  SwitchOnNeeded(none);
  EXPECT_FALSE(none.YesCheck);
}

}  // namespace
}  // namespace lexivor
