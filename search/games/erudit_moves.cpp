// SPDX-License-Identifier: GPL-3.0-or-later
// The finder, by anchors and cross-checks over a prefix tree: for each line of the board (the
// rows, then the columns read as rows) each empty square gets the set of letters its cross
// word allows; each anchor (an empty square beside a tile, or the centre of an empty board) is
// reached by a left part, placed on the free squares before it or read off the tiles there,
// and extended right while the tree has a word ahead. A left part never covers an anchor, so
// no move is made twice. Scores are counted when a move is complete.
#include "erudit_moves.h"

#include <algorithm>
#include <tuple>

#include "word_graph.h"
#include "word_list.h"

namespace lexivor {
namespace {

using Mask = uint64_t;
constexpr Mask kAnyLetter = (Mask{1} << kLetterCount) - 1;

int LetterFactor(Premium p) { return p == Premium::Letter2 ? 2 : p == Premium::Letter3 ? 3 : 1; }
int WordFactor(Premium p) { return p == Premium::Word2 ? 2 : p == Premium::Word3 ? 3 : 1; }

// The board seen along one direction: line and place are row and column across, column and
// row down, so that a word always runs along a line and a cross word across lines.
class Finder {
 public:
  Finder(const EruditBoard& board, const EruditRules& rules, const WordGraph& graph, const EruditRack& rack,
         std::vector<EruditMove>& moves)
      : board_(board), rules_(rules), graph_(graph), rack_(rack), moves_(moves), n_(board.Size()) {}

  void Run(bool down) {
    down_ = down;
    for (int line = 0; line < n_; ++line) Line(line);
  }

 private:
  struct Square {
    Mask allowed = kAnyLetter;
    bool cross = false;   // tiles stand across the line beside it
    int crossScore = 0;   // the points of those tiles
    bool anchor = false;
  };

  const EruditTile& Tile(int line, int place) const { return down_ ? board_.At(place, line) : board_.At(line, place); }
  bool Filled(int line, int place) const {
    return line >= 0 && place >= 0 && line < n_ && place < n_ && !Tile(line, place).Empty();
  }
  Premium PremiumAt(int line, int place) const { return down_ ? rules_.At(place, line) : rules_.At(line, place); }
  int Points(const EruditTile& t) const { return t.blank ? 0 : rules_.value[static_cast<size_t>(t.letter)]; }

  void Line(int line) {
    line_ = line;
    squares_.assign(static_cast<size_t>(n_), {});
    const bool first = board_.Empty();
    for (int p = 0; p < n_; ++p) {
      if (Filled(line, p)) continue;
      Square& s = squares_[static_cast<size_t>(p)];
      s.cross = Filled(line - 1, p) || Filled(line + 1, p);
      s.anchor = s.cross || Filled(line, p - 1) || Filled(line, p + 1);
      if (first) s.anchor = (down_ ? std::pair{p, line} : std::pair{line, p}) == std::pair{rules_.centreRow, rules_.centreCol};
      if (s.cross) CrossCheck(p, s);
    }
    for (int p = 0; p < n_; ++p)
      if (squares_[static_cast<size_t>(p)].anchor) FromAnchor(p);
  }

  // The letters that make the tiles across the line at `place` a word, and their points.
  void CrossCheck(int place, Square& s) {
    int top = line_;
    while (Filled(top - 1, place)) --top;
    std::vector<int8_t> above, below;
    for (int l = top; l < line_; ++l) {
      above.push_back(Tile(l, place).letter);
      s.crossScore += Points(Tile(l, place));
    }
    for (int l = line_ + 1; Filled(l, place); ++l) {
      below.push_back(Tile(l, place).letter);
      s.crossScore += Points(Tile(l, place));
    }
    s.allowed = 0;
    const uint32_t node = graph_.Walk(WordGraph::kRoot, above);
    if (node == WordGraph::kNone) return;
    for (uint32_t c = graph_.FirstChild(node); c != WordGraph::kNone; c = graph_.Next(c)) {
      const uint32_t end = graph_.Walk(c, below);
      if (end != WordGraph::kNone && graph_.Ends(end)) s.allowed |= Mask{1} << graph_.Letter(c);
    }
  }

  void FromAnchor(int anchor) {
    anchor_ = anchor;
    placed_.clear();
    if (Filled(line_, anchor - 1)) {
      int start = anchor - 1;
      while (Filled(line_, start - 1)) --start;
      uint32_t node = WordGraph::kRoot;
      for (int p = start; p < anchor && node != WordGraph::kNone; ++p) node = graph_.Child(node, Tile(line_, p).letter);
      if (node != WordGraph::kNone) Right(anchor, node);
      return;
    }
    int room = 0;  // free squares before the anchor that no other anchor claims
    while (anchor - room - 1 >= 0 && !Filled(line_, anchor - room - 1) &&
           !squares_[static_cast<size_t>(anchor - room - 1)].anchor)
      ++room;
    Left(WordGraph::kRoot, std::min(room, rack_.Tiles() - 1));
  }

  // Left parts of up to `room` more tiles, each tried with every right part.
  void Left(uint32_t node, int room) {
    Right(anchor_, node);
    if (room == 0) return;
    for (uint32_t c = graph_.FirstChild(node); c != WordGraph::kNone; c = graph_.Next(c)) {
      const int l = graph_.Letter(c);
      for (bool blank : {false, true}) {
        if (!Take(l, blank)) continue;
        // A longer left part starts a square further left and ends just before the anchor.
        for (EruditPlaced& t : placed_) --t.col;
        placed_.push_back({0, anchor_ - 1, {static_cast<int8_t>(l), blank}});
        Left(c, room - 1);
        placed_.pop_back();
        for (EruditPlaced& t : placed_) ++t.col;
        Give(l, blank);
      }
    }
  }

  void Right(int place, uint32_t node) {
    if (place < n_ && Filled(line_, place)) {
      const uint32_t c = graph_.Child(node, Tile(line_, place).letter);
      if (c != WordGraph::kNone) Right(place + 1, c);
      return;
    }
    if (place > anchor_ && graph_.Ends(node)) Record(place);
    if (place >= n_) return;
    const Mask allowed = squares_[static_cast<size_t>(place)].allowed;
    for (uint32_t c = graph_.FirstChild(node); c != WordGraph::kNone; c = graph_.Next(c)) {
      const int l = graph_.Letter(c);
      if (!(allowed >> l & 1)) continue;
      for (bool blank : {false, true}) {
        if (!Take(l, blank)) continue;
        placed_.push_back({0, place, {static_cast<int8_t>(l), blank}});
        Right(place + 1, c);
        placed_.pop_back();
        Give(l, blank);
      }
    }
  }

  bool Take(int l, bool blank) {
    if (blank) {
      if (rack_.blanks == 0) return false;
      --rack_.blanks;
    } else {
      if (rack_.letters[static_cast<size_t>(l)] == 0) return false;
      --rack_.letters[static_cast<size_t>(l)];
    }
    return true;
  }
  void Give(int l, bool blank) {
    if (blank)
      ++rack_.blanks;
    else
      ++rack_.letters[static_cast<size_t>(l)];
  }

  // The move whose word ends before `end`: placed_ holds its new tiles (col is the place).
  void Record(int end) {
    // A single tile with a cross word is also the single tile of the other direction's pass.
    if (down_ && placed_.size() == 1 && squares_[static_cast<size_t>(placed_[0].col)].cross) return;
    int start = placed_.front().col;
    while (Filled(line_, start - 1)) --start;
    EruditMove move;
    move.row = down_ ? start : line_;
    move.col = down_ ? line_ : start;
    move.down = down_;
    int sum = 0, factor = 1, crosses = 0;
    size_t next = 0;
    for (int p = start; p < end; ++p) {
      if (next < placed_.size() && placed_[next].col == p) {
        const EruditTile& t = placed_[next++].tile;
        const Premium premium = PremiumAt(line_, p);
        const int points = Points(t) * LetterFactor(premium);
        sum += points;
        factor *= WordFactor(premium);
        move.word += LowAlfavit[static_cast<size_t>(t.letter)];
        move.placed.push_back({down_ ? p : line_, down_ ? line_ : p, t});
        const Square& s = squares_[static_cast<size_t>(p)];
        if (s.cross) {
          crosses += (s.crossScore + points) * WordFactor(premium);
          move.crossWords.push_back(CrossWord(p, t.letter));
        }
      } else {
        sum += Points(Tile(line_, p));
        move.word += LowAlfavit[static_cast<size_t>(Tile(line_, p).letter)];
      }
    }
    move.score = sum * factor + crosses;
    if (static_cast<int>(placed_.size()) == rules_.bonusTiles) move.score += rules_.bonusPoints;
    moves_.push_back(std::move(move));
  }

  std::string CrossWord(int place, int letter) const {
    int top = line_;
    while (Filled(top - 1, place)) --top;
    std::string word;
    for (int l = top; l == line_ || Filled(l, place); ++l)
      word += LowAlfavit[static_cast<size_t>(l == line_ ? letter : Tile(l, place).letter)];
    return word;
  }

  const EruditBoard& board_;
  const EruditRules& rules_;
  const WordGraph& graph_;
  EruditRack rack_;
  std::vector<EruditMove>& moves_;
  const int n_;
  bool down_ = false;
  int line_ = 0, anchor_ = 0;
  std::vector<Square> squares_;
  std::vector<EruditPlaced> placed_;  // the new tiles so far, in order; col is the place
};

// The tiles of a move as one comparable text: the letter, then 1 for a blank.
std::string TileKey(const EruditMove& m) {
  std::string key;
  for (const EruditPlaced& p : m.placed) {
    key += static_cast<char>(p.tile.letter);
    key += static_cast<char>(p.tile.blank);
  }
  return key;
}

}  // namespace

EruditWords EruditWords::FromList(const WordList& words, const EruditRules& rules) {
  EruditWords w;
  w.graph_ = std::make_shared<const WordGraph>(WordGraph::FromList(words, rules.size, rules.YoAsYe()));
  return w;
}

EruditWords EruditWords::FromWords(const std::vector<std::string_view>& words, const EruditRules& rules) {
  EruditWords w;
  w.graph_ = std::make_shared<const WordGraph>(WordGraph::FromWords(words, rules.size, rules.YoAsYe()));
  return w;
}

size_t EruditWords::Count() const { return graph_->Words(); }

int EruditRack::Tiles() const {
  int n = blanks;
  for (uint8_t c : letters) n += c;
  return n;
}

std::optional<EruditRack> ReadEruditRack(std::string_view tiles, const EruditRules& rules) {
  EruditRack rack;
  for (char c : tiles) {
    if (c == '*') {
      ++rack.blanks;
      continue;
    }
    const int l = LetterIndex(static_cast<unsigned char>(c));
    if (l < 0) return std::nullopt;
    ++rack.letters[static_cast<size_t>(rules.TileLetter(l))];
  }
  return rack;
}

std::optional<EruditTileExcess> FindEruditTileExcess(const EruditBoard& board, const EruditRules& rules,
                                                     const EruditRack& rack) {
  std::array<int, kLetterCount> held{};
  int blanks = rack.blanks;
  for (int l = 0; l < kLetterCount; ++l) held[static_cast<size_t>(l)] = rack.letters[static_cast<size_t>(l)];
  for (int r = 0; r < board.Size(); ++r)
    for (int c = 0; c < board.Size(); ++c) {
      const EruditTile& t = board.At(r, c);
      if (t.Empty()) continue;
      if (t.blank)
        ++blanks;
      else
        ++held[static_cast<size_t>(t.letter)];
    }
  for (int l = 0; l < kLetterCount; ++l)
    if (held[static_cast<size_t>(l)] > rules.count[static_cast<size_t>(l)])
      return EruditTileExcess{l, rules.count[static_cast<size_t>(l)], held[static_cast<size_t>(l)]};
  if (blanks > rules.blanks) return EruditTileExcess{EruditTile::kNone, rules.blanks, blanks};
  return std::nullopt;
}

bool EruditMoveBefore(const EruditMove& a, const EruditMove& b) {
  if (a.score != b.score) return a.score > b.score;
  // Words compare by alphabet order (ё after е), not by the code page's.
  const auto letters = [](const std::string& w) {
    std::string key;
    for (char c : w) key += static_cast<char>(LetterIndex(static_cast<unsigned char>(c)));
    return key;
  };
  return std::tuple(letters(a.word), a.row, a.col, a.down, TileKey(a)) <
         std::tuple(letters(b.word), b.row, b.col, b.down, TileKey(b));
}

std::vector<EruditMove> FindEruditMoves(const EruditBoard& board, const EruditRules& rules, const EruditWords& words,
                                        const EruditRack& rack) {
  std::vector<EruditMove> moves;
  if (rack.Tiles() == 0) return moves;
  Finder finder(board, rules, words.Graph(), rack, moves);
  finder.Run(false);
  finder.Run(true);
  std::sort(moves.begin(), moves.end(), EruditMoveBefore);
  return moves;
}

}  // namespace lexivor
