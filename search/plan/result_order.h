// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which a search's words are shown. The walk always yields them in dictionary
// order; a crossword answer has a known length, but a rack or a meaning does not, so the
// words can be shown longest first instead, or the most common first, by the scores of the
// commonness file. The report counts the same words whatever the order.
#pragma once

#include <cstdint>
#include <vector>

#include "commonness.h"
#include "word_list.h"

namespace lexivor {

enum class ResultOrder {
  Dictionary,    ///< as the words stand in the dictionary
  LongestFirst,  ///< the longest first, in dictionary order within a length
  CommonFirst    ///< the most common first, in dictionary order among equal scores
};

/// Puts `accepted` (positions in `source`, in dictionary order) into `order`. CommonFirst
/// takes the scores of `commonness`; without one every word scores alike and the order stays
/// the dictionary's, so a front end makes sure of the file before it offers the order.
void OrderResult(const WordList& source, std::vector<uint32_t>& accepted, ResultOrder order,
                 const Commonness* commonness = nullptr);

}  // namespace lexivor
