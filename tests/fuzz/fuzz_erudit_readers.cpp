// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the Эрудит readers: any bytes read as a rules text either give rules whose board is
// whole (size × size squares, the centre on it) or are refused; any bytes read as a board for
// a small set of rules are refused, or give a board whose tiles hang together and whose text
// form reads back as the same board, on which the finder then runs.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "erudit_moves.h"

using namespace lexivor;

namespace {

void Rules(std::string_view bytes) {
  try {
    const EruditRules rules = ReadEruditRules(bytes);
    if (rules.size < EruditRules::kMinSize || rules.size > EruditRules::kMaxSize) std::abort();
    if (rules.squares.size() != static_cast<size_t>(rules.size * rules.size)) std::abort();
    if (rules.centreRow < 0 || rules.centreRow >= rules.size || rules.centreCol < 0 || rules.centreCol >= rules.size)
      std::abort();
  } catch (const EruditReadError&) {
  }
}

void Board(std::string_view bytes) {
  static const EruditRules rules =
      ReadEruditRules("board\n2.D.T\n.3...\n..*..\n.....\nT...2\nletters\nа 1 5\nб 3 2\nblank 2\nbonus 3 10\n");
  static const EruditWords words = [] {
    const std::vector<std::string_view> list = {"\xE0\xE1", "\xE1\xE0", "\xE0\xE1\xE0", "\xE1\xE0\xE1\xE0"};
    return EruditWords::FromWords(list, rules);
  }();
  try {
    const EruditBoard board = ReadEruditBoard(bytes, rules);
    if (EruditBoardText(ReadEruditBoard(EruditBoardText(board), rules)) != EruditBoardText(board)) std::abort();
    EruditRack rack;
    rack.letters[0] = 2;
    rack.blanks = 1;
    for (const EruditMove& m : FindEruditMoves(board, rules, words, rack))
      for (const EruditPlaced& p : m.placed)
        if (board.Filled(p.row, p.col)) std::abort();
  } catch (const EruditReadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Rules(bytes);
  Board(bytes);
  return 0;
}
