// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a board: every square's character first, then whether the tiles form one group
// through the centre, as every game's tiles do (each move touches what was there before).
#include "erudit_board.h"

#include <optional>
#include <string>

#include "cp1251.h"

namespace lexivor {
namespace {

[[noreturn]] void Refuse(int row, int col, const std::string& what) {
  throw EruditReadError("ряд " + std::to_string(row + 1) + ", столбец " + std::to_string(col + 1) + ": " + what);
}

// The rows of the text, line ends (LF, CR LF) and trailing empty lines taken off.
std::vector<std::string_view> Rows(std::string_view text) {
  std::vector<std::string_view> rows;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rows.push_back(line);
    at = end + 1;
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// One row's UTF-8 characters as tiles (ё as the tile that stands for it).
std::vector<EruditTile> RowTiles(std::string_view line, int row, const EruditRules& rules) {
  std::vector<EruditTile> tiles;
  for (size_t at = 0; at < line.size();) {
    size_t end = at + 1;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    const std::string_view character = line.substr(at, end - at);
    const int col = static_cast<int>(tiles.size());
    if (character == ".") {
      tiles.push_back({});
    } else {
      const std::optional<std::string> byte = cp1251::FromUtf8(character);
      const unsigned char c = byte && byte->size() == 1 ? static_cast<unsigned char>((*byte)[0]) : 0;
      const int letter = LetterIndex(c);
      if (letter < 0) Refuse(row, col, "«" + std::string(character) + "» — не русская буква и не «.»");
      tiles.push_back({static_cast<int8_t>(rules.TileLetter(letter)), cp1251::Lower(c) != c});
    }
    at = end;
  }
  return tiles;
}

// Refuses the first tile, row by row, that the centre's group of tiles does not reach.
void RequireOneGroup(const EruditBoard& board, const EruditRules& rules) {
  const int n = board.Size();
  if (board.Empty()) return;
  if (!board.Filled(rules.centreRow, rules.centreCol))
    Refuse(rules.centreRow, rules.centreCol, "центр пуст, а на доске есть фишки");
  std::vector<bool> reached(static_cast<size_t>(n * n));
  std::vector<int> stack = {rules.centreRow * n + rules.centreCol};
  reached[static_cast<size_t>(stack[0])] = true;
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const int r = at / n, c = at % n;
    for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if (!board.Filled(r + dr, c + dc) || reached[static_cast<size_t>((r + dr) * n + c + dc)]) continue;
      reached[static_cast<size_t>((r + dr) * n + c + dc)] = true;
      stack.push_back((r + dr) * n + c + dc);
    }
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (board.Filled(r, c) && !reached[static_cast<size_t>(r * n + c)])
        Refuse(r, c, "фишка не связана с фишками, что идут через центр");
  if (board.Tiles() == 1) Refuse(rules.centreRow, rules.centreCol, "одна фишка: в слове не меньше двух букв");
}

}  // namespace

bool EruditBoard::Empty() const { return Tiles() == 0; }

int EruditBoard::Tiles() const {
  int n = 0;
  for (const EruditTile& t : tiles_) n += !t.Empty();
  return n;
}

EruditBoard ReadEruditBoard(std::string_view utf8, const EruditRules& rules) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  const std::vector<std::string_view> rows = Rows(utf8);
  const int n = rules.size;
  EruditBoard board(n);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (r >= n) Refuse(r, 0, "лишний ряд: рядов на доске — " + std::to_string(n));
    const std::vector<EruditTile> tiles = RowTiles(rows[static_cast<size_t>(r)], r, rules);
    if (static_cast<int>(tiles.size()) != n)
      Refuse(r, std::min(static_cast<int>(tiles.size()), n),
             "клеток в ряду: " + std::to_string(tiles.size()) + ", а не " + std::to_string(n));
    for (int c = 0; c < n; ++c) board.Place(r, c, tiles[static_cast<size_t>(c)]);
  }
  if (static_cast<int>(rows.size()) < n)
    Refuse(static_cast<int>(rows.size()), 0,
           "рядов на доске: " + std::to_string(rows.size()) + ", а не " + std::to_string(n));
  RequireOneGroup(board, rules);
  return board;
}

std::string EruditBoardText(const EruditBoard& board) {
  std::string bytes;
  for (int r = 0; r < board.Size(); ++r) {
    for (int c = 0; c < board.Size(); ++c) {
      const EruditTile& t = board.At(r, c);
      bytes += t.Empty() ? '.' : (t.blank ? UpAlfavit : LowAlfavit)[static_cast<size_t>(t.letter)];
    }
    bytes += '\n';
  }
  return cp1251::ToUtf8(bytes);
}

}  // namespace lexivor
