// SPDX-License-Identifier: GPL-3.0-or-later
// What the Эрудит tests share: the built-in rules files read, and words and boards written in
// UTF-8 in the tests made into the engine's form.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cp1251.h"
#include "erudit_moves.h"

namespace lexivor::test {

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The rules file data/rules/`name`.rules.
inline EruditRules BuiltInRules(const std::string& name) {
  return ReadEruditRules(FileText(std::string(LEXIVOR_DATA_DIR) + "/rules/" + name + ".rules"));
}

/// The words, given in UTF-8, as the finder's list for a game by `rules`.
inline EruditWords WordsOf(const std::vector<std::string>& utf8, const EruditRules& rules) {
  std::vector<std::string> bytes;
  for (const std::string& w : utf8) bytes.push_back(cp1251::Literal(w));
  return EruditWords::FromWords({bytes.begin(), bytes.end()}, rules);
}

/// An empty board of `size` with `word` (UTF-8; capitals are blanks) from (row, col), from 1.
inline EruditBoard& Put(EruditBoard& board, const std::string& word, int row, int col, bool down) {
  const std::string bytes = cp1251::Literal(word);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    board.Place(row - 1 + (down ? static_cast<int>(i) : 0), col - 1 + (down ? 0 : static_cast<int>(i)),
                {static_cast<int8_t>(LetterIndex(c)), cp1251::Lower(c) != c});
  }
  return board;
}

}  // namespace lexivor::test
