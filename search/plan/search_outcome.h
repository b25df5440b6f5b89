// SPDX-License-Identifier: GPL-3.0-or-later
// How a search comes out: refused by the start guard, refused by a check, or run to its end.
// The plan decides the refusals before anything is searched, and the run's result carries
// the plan's word on it, so both speak of the outcome in the same terms.
#pragma once

namespace lexivor {

enum class SearchOutcome {
  GuardFailed,  ///< no condition is set at all
  CheckFailed,  ///< a switch that is on has nothing behind it, or the conditions contradict
  Done,         ///< the search may run (a plan), or it ran (a result)
};

}  // namespace lexivor
