// SPDX-License-Identifier: GPL-3.0-or-later
// Which words could be the answer after some guesses and their colours, read plainly: a word
// could be the answer when, were it the answer, every guess would have got exactly the
// colours it got. No shortcut is taken, so this is the reference that faster readings of a
// board are compared with.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "colour_pattern.h"
#include "word_list.h"

namespace lexivor {

/// Whether `word` gives every guess of `clues` its colours (a word of another length never does).
bool CouldBeAnswer(std::string_view word, std::span<const GuessClue> clues, YoFold fold = YoFold::Apart);

/// The positions in `list` of the words that could be the answer, in list order.
std::vector<uint32_t> PossibleAnswers(const WordList& list, std::span<const GuessClue> clues,
                                      YoFold fold = YoFold::Apart);

}  // namespace lexivor
