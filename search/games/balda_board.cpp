// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a Балда board: the rows' lengths first, so that a short row is named as such rather
// than by a character after it, then each square.
#include "balda_board.h"

#include <algorithm>

#include "alphabet.h"
#include "cp1251.h"

namespace lexivor {
namespace {

std::vector<std::string_view> Rows(std::string_view text) {
  std::vector<std::string_view> rows;
  for (size_t at = 0;;) {
    const size_t end = text.find('/', at);
    rows.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return rows;
    at = end + 1;
  }
}

}  // namespace

BaldaBoard::Reading BaldaBoard::Read(std::string_view text) {
  using Kind = BaldaBoardFault::Kind;
  const std::vector<std::string_view> rows = Rows(text);
  const int size = static_cast<int>(rows.size());
  for (int r = 1; r < size; ++r)
    if (rows[r].size() != rows[0].size())
      return {std::nullopt, BaldaBoardFault{Kind::RowLength, r, 0, static_cast<int>(rows[r].size())}};
  if (static_cast<int>(rows[0].size()) != size || size < kMinSize || size > kMaxSize)
    return {std::nullopt, BaldaBoardFault{Kind::Size, size, 0, static_cast<int>(rows[0].size())}};

  BaldaBoard board;
  board.size_ = size;
  board.cells_.reserve(static_cast<size_t>(size * size));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      const auto byte = static_cast<unsigned char>(rows[r][c]);
      if (byte != '.' && LetterIndex(byte) < 0)
        return {std::nullopt, BaldaBoardFault{Kind::BadCharacter, r, c, 0, byte}};
      board.cells_.push_back(byte == '.' ? 0 : cp1251::Lower(byte));
    }
  if (std::all_of(board.cells_.begin(), board.cells_.end(), [](unsigned char c) { return c == 0; }))
    return {std::nullopt, BaldaBoardFault{Kind::NoLetters}};
  return {std::move(board), std::nullopt};
}

std::vector<std::string> BaldaBoard::StartingWords() const {
  std::vector<std::string> words;
  for (int row = (size_ - 1) / 2; row <= size_ / 2; ++row) {
    std::string word;
    for (int col = 0; col < size_ && At({row, col}) != 0; ++col) word += static_cast<char>(At({row, col}));
    if (static_cast<int>(word.size()) == size_) words.push_back(word);
  }
  return words;
}

}  // namespace lexivor
