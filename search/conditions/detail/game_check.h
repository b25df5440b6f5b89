// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the game conditions against each other and against the grid's: combinations
// that no word can ever meet (a mask longer than the chosen length, an anagram of an absent
// letter, a mask letter where a position asks for another…) are refused before the search,
// with messages in the style of ProverkaPoisk's, each line closed by CR LF. Each rule looks
// for a place, a count or a length that the shapes of some kinds leave no word.
#pragma once

#include <span>
#include <string>

#include "colour_pattern.h"
#include "condition_shapes.h"

namespace lexivor {

/// True when the game conditions among `shapes` can be met together with the rest; otherwise
/// false, with `message` holding one line for each kind of contradiction found. Without a
/// game condition it is true: the grid's own combinations are the matchers' business.
bool CheckGameConditions(const ConditionShapes& shapes, std::string& message);

/// True when some word could colour every guess of `clues` as it was coloured (as far as
/// the guesses' shapes tell); otherwise false, with `message` naming the first letter whose
/// marks contradict each other, or saying that the guesses differ in length.
bool CheckGuesses(std::span<const GuessClue> clues, YoFold fold, std::string& message);

}  // namespace lexivor
