// SPDX-License-Identifier: GPL-3.0-or-later
// Balda's move lines: squares are counted from 1, as a player counts them.
#include "balda_lines.h"

namespace lexivor::cli {
namespace {

std::string Square(BaldaSquare square) { return std::to_string(square.row + 1) + "," + std::to_string(square.col + 1); }

}  // namespace

std::string BaldaLines(const std::vector<BaldaMove>& moves) {
  std::string text;
  for (const BaldaMove& move : moves) {
    text += move.word + '\t' + static_cast<char>(move.letter) + '\t' + Square(move.square) + '\t';
    for (size_t i = 0; i < move.path.size(); ++i) text += (i ? " " : "") + Square(move.path[i]);
    text += '\n';
  }
  return text;
}

}  // namespace lexivor::cli
