// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven matchers PoiskVariant_1..11 as data: which letter tests each applies, and which
// one a search runs for the switches that are on. The plan of a search reads this table (the
// criteria check before any of them is the plan's too); the engine's PoiskVariant and its
// walk only carry out what the plan derived from it.
#pragma once

#include <array>

#include "poisk_settings.h"

namespace lexivor {

/// The tests a matcher applies.
enum MatcherTest : unsigned { kPresence = 1, kAbsence = 2, kCount = 4, kPosition = 8, kEnding = 16 };

/// What matcher PoiskVariant_N does.
struct MatcherRule {
  unsigned tests;       ///< MatcherTest bits
  bool examinesEmpty;   ///< applies presence and absence to empty words too
};

/// Indexed by matcher number 1..11 (entry 0 unused).
inline constexpr std::array<MatcherRule, 12> kMatcherRules = {{
    {0, false},
    {kPresence, true},                                   // PoiskVariant_1
    {kPresence | kAbsence, true},                        // PoiskVariant_2
    {kPresence | kAbsence | kCount, false},              // PoiskVariant_3
    {kPresence | kAbsence | kCount | kPosition, false},  // PoiskVariant_4
    {kPresence | kCount | kPosition, false},             // PoiskVariant_5
    {kPresence | kCount, false},                         // PoiskVariant_6
    {kPresence | kPosition, false},                      // PoiskVariant_7
    {kPresence | kAbsence | kPosition, false},           // PoiskVariant_8
    {kAbsence, false},                                   // PoiskVariant_9
    {kEnding, false},                                    // PoiskVariant_10
    {0, false},                                          // PoiskVariant_11: every word
}};

/// The matcher number from the presence, absence, count, position and ending switches: the
/// first row of the matcher table that fits.
constexpr int ChoosePoiskMode(const PoiskSettings& s) {
  struct Row {
    bool yes, no, vsego, pos;
    int mode;
  };
  constexpr Row kRows[] = {
      {true, false, false, false, 1}, {true, true, false, false, 2}, {true, true, true, false, 3},
      {true, true, true, true, 4},    {true, false, true, true, 5},  {true, false, true, false, 6},
      {true, false, false, true, 7},  {true, true, false, true, 8},  {false, true, false, false, 9},
  };
  for (const Row& r : kRows)
    if (r.yes == s.YesCheck && r.no == s.NoCheck && r.vsego == s.VsegoCheck && r.pos == s.PosCheck) return r.mode;
  return s.LastCheck ? 10 : 11;
}

}  // namespace lexivor
