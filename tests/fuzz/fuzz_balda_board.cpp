// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the Балда board reader and the moves found on what it accepts. The input up to its
// first LF is the board's text (Windows-1251); anything after the LF asks for diagonals. For
// any input: no crash; a refusal names one fault; an accepted board is 5 to 7 squares square,
// holds a letter, reads back from its own text the same; and every move on it over a small
// list is a word of the list traced through neighbouring squares, each once, with exactly one
// new letter, in its empty square.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "alphabet.h"
#include "balda_moves.h"

using namespace lexivor;

namespace {

const WordList& List() {
  static const auto list = WordList::ReadFile(LEXIVOR_DATA_DIR "/small_russian_words.txt");
  return *list;
}

const BaldaFinder& Finder() {
  static const BaldaFinder finder(List());
  return finder;
}

std::string Text(const BaldaBoard& board) {
  std::string text;
  for (int r = 0; r < board.Size(); ++r) {
    if (r) text += '/';
    for (int c = 0; c < board.Size(); ++c) text += board.At({r, c}) ? static_cast<char>(board.At({r, c})) : '.';
  }
  return text;
}

bool Touch(BaldaSquare a, BaldaSquare b, BaldaNeighbours n) {
  const int dr = std::abs(a.row - b.row), dc = std::abs(a.col - b.col);
  return n == BaldaNeighbours::Diagonal ? dr <= 1 && dc <= 1 && dr + dc > 0 : dr + dc == 1;
}

void CheckMove(const BaldaBoard& board, const BaldaMove& m, BaldaNeighbours n) {
  if (m.path.size() != m.word.size() || m.path.size() < 2 || board.At(m.square) != 0) std::abort();
  if (List()[m.rank].size() != m.word.size() || BaldaKey(List()[m.rank]) != BaldaKey(m.word)) std::abort();
  int fresh = 0;
  for (size_t i = 0; i < m.path.size(); ++i) {
    const BaldaSquare s = m.path[i];
    if (s.row < 0 || s.row >= board.Size() || s.col < 0 || s.col >= board.Size()) std::abort();
    if (i > 0 && !Touch(m.path[i - 1], s, n)) std::abort();
    for (size_t j = 0; j < i; ++j)
      if (m.path[j] == s) std::abort();
    const unsigned char letter = s == m.square ? m.letter : board.At(s);
    fresh += s == m.square;
    if (letter == 0 || static_cast<unsigned char>(m.word[i]) != letter) std::abort();
  }
  if (fresh != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\n');
  const BaldaBoard::Reading reading = BaldaBoard::Read(input.substr(0, end));
  if (reading.board.has_value() == reading.fault.has_value()) std::abort();
  if (!reading.board) return 0;
  const BaldaBoard& board = *reading.board;
  if (board.Size() < BaldaBoard::kMinSize || board.Size() > BaldaBoard::kMaxSize) std::abort();
  const BaldaBoard::Reading again = BaldaBoard::Read(Text(board));
  if (!again.board || Text(*again.board) != Text(board)) std::abort();
  const BaldaNeighbours n = end != std::string::npos && end + 1 < size ? BaldaNeighbours::Diagonal
                                                                        : BaldaNeighbours::Across;
  for (const BaldaMove& move : Finder().Moves(board, n, {})) CheckMove(board, move, n);
  return 0;
}
