// SPDX-License-Identifier: GPL-3.0-or-later
// Balda's move order: length, the word's commonness, then the square and the letter, so that
// the order is total and two runs print the same lines.
#include "balda_move_order.h"

#include <algorithm>
#include <tuple>

namespace lexivor {

bool CommonerWordFirst(const BaldaMove& a, const BaldaMove& b) { return a.rank < b.rank; }

bool BaldaMoveBefore(const BaldaMove& a, const BaldaMove& b) {
  if (a.word.size() != b.word.size()) return a.word.size() > b.word.size();
  if (CommonerWordFirst(a, b)) return true;
  if (CommonerWordFirst(b, a)) return false;
  return std::tie(a.word, a.square, a.letter, a.path) < std::tie(b.word, b.square, b.letter, b.path);
}

void SortBaldaMoves(std::vector<BaldaMove>& moves) { std::sort(moves.begin(), moves.end(), BaldaMoveBefore); }

}  // namespace lexivor
