// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which Балда's moves are offered: the longest word first, then the commoner
// word, then by square and letter. How common a word is stands in one function, so that
// another measure of it replaces that function alone.
#pragma once

#include <vector>

#include "balda_moves.h"

namespace lexivor {

/// Of two words of the same length, whether a's is offered first: the commoner word, then the
/// one earlier in the list (BaldaMove::rank).
bool CommonerWordFirst(const BaldaMove& a, const BaldaMove& b);

/// Whether `a` is offered before `b`.
bool BaldaMoveBefore(const BaldaMove& a, const BaldaMove& b);

/// Puts the moves in the order they are offered.
void SortBaldaMoves(std::vector<BaldaMove>& moves);

}  // namespace lexivor
