// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the table of exclusions: each question answered from the pairs and the switches'
// rows, so that a rule changed there changes every front end.
#include "condition_rules.h"

namespace lexivor {

ColumnSet MarksExcludedBy(int column) {
  ColumnSet set = 0;
  for (const ExclusiveMarks& pair : kExclusiveMarks) {
    if (pair.mark == column) set |= ColumnBit(pair.other);
    if (pair.other == column) set |= ColumnBit(pair.mark);
  }
  return set;
}

SwitchSet SwitchesNeeding(Switch s) {
  SwitchSet set = 0;
  for (Switch other : kSwitches)
    if (RuleOf(other).needs & SwitchBit(s)) set |= SwitchBit(other);
  return set;
}

SwitchSet SwitchesOn(const PoiskSettings& settings) {
  SwitchSet on = 0;
  for (Switch s : kSwitches)
    if (settings.*RuleOf(s).setting) on |= SwitchBit(s);
  return on;
}

bool Usable(Switch s, SwitchSet on) {
  if ((RuleOf(s).needs & on) != RuleOf(s).needs) return false;
  for (Switch other : kSwitches)
    if ((on & SwitchBit(other)) && (RuleOf(other).excludes & SwitchBit(s))) return false;
  return true;
}

bool SwitchesClash(const PoiskSettings& settings) {
  const SwitchSet on = SwitchesOn(settings);
  for (Switch s : kSwitches)
    if ((on & SwitchBit(s)) && (RuleOf(s).excludes & on)) return true;
  return false;
}

void SwitchOnNeeded(PoiskSettings& settings) {
  const SwitchSet on = SwitchesOn(settings);
  for (Switch s : kSwitches)
    for (Switch needed : kSwitches)
      if ((on & SwitchBit(s)) && (RuleOf(s).needs & SwitchBit(needed))) settings.*RuleOf(needed).setting = true;
}

ColumnSet NumbersUnder(int column) {
  ColumnSet set = 0;
  for (Switch s : kSwitches) {
    const SwitchRule& rule = RuleOf(s);
    if (!rule.column) continue;
    for (Switch needed : kSwitches)
      if ((rule.needs & SwitchBit(needed)) && RuleOf(needed).column == column) set |= ColumnBit(*rule.column);
  }
  return set;
}

std::optional<GridColumn> MarkOver(int column) {
  for (GridColumn mark : {kFirstCol, kYesCol, kNoCol})
    if (NumbersUnder(mark) & ColumnBit(column)) return mark;
  return std::nullopt;
}

}  // namespace lexivor
