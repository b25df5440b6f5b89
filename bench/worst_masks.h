// SPDX-License-Identifier: GPL-3.0-or-later
// The masks that cost the engine most, each searched on the word forms and on a list of
// 20 MB of two long lines (the most a mask's time could grow with a word's length): their
// benchmarks, registered beside the query classes'.
#pragma once

namespace lexivor::bench {

/// Registers BM_WorstMask/<list>/<mask> for every such mask on both lists.
void RegisterWorstMasks();

}  // namespace lexivor::bench
