// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which a search's words are shown. The walk always yields them in dictionary
// order; a crossword answer has a known length, but a rack or a meaning does not, so the
// words can be shown longest first instead. The report counts the same words either way.
#pragma once

#include <cstdint>
#include <vector>

#include "word_list.h"

namespace lexivor {

enum class ResultOrder {
  Dictionary,   ///< as the words stand in the dictionary
  LongestFirst  ///< the longest first, in dictionary order within a length
};

/// Puts `accepted` (positions in `source`, in dictionary order) into `order`.
void OrderResult(const WordList& source, std::vector<uint32_t>& accepted, ResultOrder order);

}  // namespace lexivor
