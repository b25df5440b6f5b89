// SPDX-License-Identifier: GPL-3.0-or-later
// Balda's moves as lexivor-cli prints them, one a line: the word, the new letter, its square
// and the path, separated by TABs, squares as "row,col" counted from 1 and the path's squares
// separated by blanks. Windows-1251, for the output encoding to convert.
#pragma once

#include <string>
#include <vector>

#include "balda_moves.h"

namespace lexivor::cli {

/// The lines of `moves`, each closed by LF.
std::string BaldaLines(const std::vector<BaldaMove>& moves);

}  // namespace lexivor::cli
