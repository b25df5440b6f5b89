// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the conditions beyond the grid against each other and against the grid's:
// combinations that no word can ever meet (a mask longer than the chosen length, an anagram
// of an absent letter, a mask letter where a position asks for another…) are refused before
// the search, with messages in the style of ProverkaPoisk's, each line closed by CR LF.
#pragma once

#include <string>

#include "condition_state.h"
#include "extra_conditions.h"
#include "poisk_settings.h"

namespace lexivor {

/// True when the conditions beyond the grid can be met together with the switches that are
/// on; otherwise false, with `message` holding one line for each kind of contradiction found.
bool ProverkaExtra(const ConditionState& state, const PoiskSettings& settings, const ExtraConditions& extra,
                   std::string& message);

}  // namespace lexivor
