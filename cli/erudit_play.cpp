// SPDX-License-Identifier: GPL-3.0-or-later
// The move finder from the command line: the files read and each fault named with its file.
#include "erudit_play.h"

#include "cp1251.h"
#include "dictionary_encoding.h"
#include "search_engine.h"
#include "system_text.h"
#include "word_list.h"

namespace lexivor::cli {
namespace {

std::string Square(int row, int col) { return std::to_string(row + 1) + "," + std::to_string(col + 1); }

template <typename Read>
auto ReadNamed(const std::string& file, Read read) {
  try {
    return read(ReadFileBytes(SystemFileName(file)));
  } catch (const EruditReadError& e) {
    throw EruditError(file + ": " + e.what());
  }
}

// The rack, refused when it and the board hold more of a tile than the set has.
EruditRack RackOf(const CliOptions& o, const EruditBoard& board, const EruditRules& rules) {
  const EruditRack rack = *ReadEruditRack(o.rack, rules);
  const std::optional<EruditTileExcess> excess = FindEruditTileExcess(board, rules, rack);
  if (!excess) return rack;
  const std::string tiles =
      excess->letter == EruditTile::kNone
          ? std::string("звёздочек")
          : "фишек «" + cp1251::ToUtf8(std::string(1, LowAlfavit[static_cast<size_t>(excess->letter)])) + "»";
  throw EruditError("--rack: " + tiles + " в наборе " + std::to_string(excess->inSet) + ", а на руках и на доске — " +
                    std::to_string(excess->held));
}

}  // namespace

std::string EruditMoveLine(const EruditMove& move) {
  std::string line = std::to_string(move.score) + '\t' + move.word + '\t' + Square(move.row, move.col) + '\t' +
                     (move.down ? "down" : "across") + '\t';
  for (size_t i = 0; i < move.placed.size(); ++i) {
    const EruditPlaced& p = move.placed[i];
    if (i) line += ' ';
    line += Square(p.row, p.col) + '=' + (p.tile.blank ? UpAlfavit : LowAlfavit)[static_cast<size_t>(p.tile.letter)];
  }
  line += '\t';
  for (size_t i = 0; i < move.crossWords.size(); ++i) line += (i ? " " : "") + move.crossWords[i];
  return line;
}

std::string EruditMovesText(const CliOptions& o, size_t& found) {
  const EruditRules rules = ReadNamed(o.rules, [](const std::string& text) { return ReadEruditRules(text); });
  const EruditBoard board =
      ReadNamed(o.erudit, [&](const std::string& text) { return ReadEruditBoard(text, rules); });
  const EruditRack rack = RackOf(o, board, rules);
  DictionaryEncoding readAs;
  std::shared_ptr<const WordList> list;
  try {
    list = ReadDictionaryFile(SystemFileName(o.dictionary), o.input, readAs);
  } catch (const EncodingError& e) {
    throw EruditError(o.dictionary + ": " + e.what());
  }
  const EruditWords words = EruditWords::FromList(*list, rules);
  const std::vector<EruditMove> moves = FindEruditMoves(board, rules, words, rack);
  found = moves.size();
  const size_t shown = o.top ? std::min(o.top, moves.size()) : moves.size();
  std::string text;
  for (size_t i = 0; i < shown; ++i) text += EruditMoveLine(moves[i]) + '\n';
  return text;
}

}  // namespace lexivor::cli
