// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven word matchers. Each tests every word of the working list against its own
// fixed combination of the letter tests (presence, absence, count, position) or the
// ending test, and keeps the words that pass, in working-list order. The letter set
// precomputed for each word turns presence and absence into bit tests; only words that
// pass those are read letter by letter for counts and positions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "condition_lists.h"
#include "extra_conditions.h"
#include "working_list.h"

namespace lexivor {

/// The tests a matcher applies.
enum MatcherTest : unsigned { kPresence = 1, kAbsence = 2, kCount = 4, kPosition = 8, kEnding = 16 };

/// What matcher PoiskVariant_N does.
struct MatcherRule {
  bool guard;           ///< runs the criteria check first
  unsigned tests;       ///< MatcherTest bits
  bool examinesEmpty;   ///< applies presence and absence to empty words too
};

/// Indexed by matcher number 1..11 (entry 0 unused).
inline constexpr std::array<MatcherRule, 12> kMatcherRules = {{
    {false, 0, false},
    {true, kPresence, true},
    {true, kPresence | kAbsence, true},
    {true, kPresence | kAbsence | kCount, false},
    {true, kPresence | kAbsence | kCount | kPosition, false},
    {true, kPresence | kCount | kPosition, false},
    {true, kPresence | kCount, false},
    {true, kPresence | kPosition, false},
    {true, kPresence | kAbsence | kPosition, false},
    {true, kAbsence, false},
    {false, kEnding, false},
    {false, 0, false},
}};

/// Appends to `accepted` the source positions of the words of `spisok` that pass the tests
/// of matcher `mode` (1..11). Writes the Match fields of the count and position entries.
/// `ending` is the ending text for matcher 10 (Windows-1251). A word must also meet the
/// conditions beyond the grid in `extra`, which are tested before the matcher's own.
void MatchWords(int mode, const WorkingList& spisok, ConditionLists& lists, std::string_view ending,
                std::vector<uint32_t>& accepted, const ExtraConditions& extra = {});

}  // namespace lexivor
