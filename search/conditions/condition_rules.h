// SPDX-License-Identifier: GPL-3.0-or-later
// Which conditions of the grid and the switches rule out or need which, in the one table that
// the grid's clicks, the window's switches, lexivor-cli's options and the search plan all
// read: the marks of a letter that cannot stand together, the numbers that stand only under a
// mark, the switches that need another one on, and the switch that turns others off. The
// window makes these combinations impossible to set; lexivor-cli, which takes every option at
// once, refuses them by the same table.
#pragma once

#include <array>
#include <optional>

#include "condition_state.h"
#include "poisk_settings.h"

namespace lexivor {

/// A set of grid columns, a bit a column (GridColumn).
using ColumnSet = unsigned;
constexpr ColumnSet ColumnBit(int column) { return 1u << column; }

/// Two marks no letter holds together: setting one clears the other in its row.
struct ExclusiveMarks {
  GridColumn mark, other;
};
/// A letter that is present, or the first, is not absent. In the order lexivor-cli names the
/// conflicts when both are given.
inline constexpr std::array<ExclusiveMarks, 2> kExclusiveMarks = {{{kYesCol, kNoCol}, {kFirstCol, kNoCol}}};

/// The marks that a mark in `column` clears in its row when it is set.
ColumnSet MarksExcludedBy(int column);

/// The seven switches, in the order of the window's panel.
enum class Switch : int { First, Yes, No, Vsego, Pos, Dlina, Last };
inline constexpr int kSwitchCount = 7;
inline constexpr std::array<Switch, kSwitchCount> kSwitches = {Switch::First, Switch::Yes,   Switch::No,  Switch::Vsego,
                                                               Switch::Pos,   Switch::Dlina, Switch::Last};

/// A set of switches, a bit a switch.
using SwitchSet = unsigned;
constexpr SwitchSet SwitchBit(Switch s) { return 1u << static_cast<int>(s); }

/// One switch: the setting it is, the grid column whose cells it applies (none for the length
/// and the ending), the switches that must be on for it to be used, and those that are off and
/// cannot be used while it is on.
struct SwitchRule {
  bool PoiskSettings::*setting;
  std::optional<GridColumn> column;
  SwitchSet needs;
  SwitchSet excludes;
};

/// A count and a position are of a letter that must occur: they need the presence switch, and
/// their cells stand under the presence mark (see NumbersUnder). An ending leaves the letters'
/// presence, absence, counts and positions out.
inline constexpr std::array<SwitchRule, kSwitchCount> kSwitchRules = {{
    {&PoiskSettings::FirstCheck, kFirstCol, 0, 0},
    {&PoiskSettings::YesCheck, kYesCol, 0, 0},
    {&PoiskSettings::NoCheck, kNoCol, 0, 0},
    {&PoiskSettings::VsegoCheck, kVsegoCol, SwitchBit(Switch::Yes), 0},
    {&PoiskSettings::PosCheck, kPosCol, SwitchBit(Switch::Yes), 0},
    {&PoiskSettings::DlinaCheck, std::nullopt, 0, 0},
    {&PoiskSettings::LastCheck, std::nullopt, 0,
     SwitchBit(Switch::Yes) | SwitchBit(Switch::No) | SwitchBit(Switch::Vsego) | SwitchBit(Switch::Pos)},
}};

inline const SwitchRule& RuleOf(Switch s) { return kSwitchRules[static_cast<int>(s)]; }

/// The switches whose rule needs `s` on.
SwitchSet SwitchesNeeding(Switch s);

/// The switches that are on in `settings`.
SwitchSet SwitchesOn(const PoiskSettings& settings);

/// Whether switch `s` can be used while the switches `on` are on: all it needs is on, and no
/// switch that is on excludes it.
bool Usable(Switch s, SwitchSet on);

/// Whether two switches that are on rule each other out (an ending with the letter conditions).
bool SwitchesClash(const PoiskSettings& settings);

/// Turns on every switch that a switch which is on needs (a count or a position turns on
/// presence), as a front end that takes the conditions all at once does.
void SwitchOnNeeded(PoiskSettings& settings);

/// The columns of the numbers that stand under the mark of `column`: a letter given a count or
/// a position is present, and one no longer marked present keeps neither (a mark cleared by
/// another leaves them, ignored while the letter is not marked present).
ColumnSet NumbersUnder(int column);

/// The mark that the numbers of `column` stand under (presence for a count or a position), or
/// nothing for a column of marks.
std::optional<GridColumn> MarkOver(int column);

}  // namespace lexivor
