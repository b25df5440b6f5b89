// SPDX-License-Identifier: GPL-3.0-or-later
// The move finder against a plain reading of the rules: every word of the list tried at every
// square and in both directions, every way of playing its new letters from the rack (a letter
// or a blank), each kept when it joins the board and all its cross words are words, and
// scored by reading the board square by square. The boards are made by random moves of the
// plain reading itself from a seeded bag, on 7×7 and 9×9 boards with premiums of every kind,
// over real nouns (the generated list, or the small fixture where it is not generated).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "erudit_support.h"
#include "word_list.h"

namespace lexivor {
namespace {

#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
constexpr int kBoards = 40;
#else
constexpr int kBoards = 6;
#endif

using Word = std::vector<int8_t>;

struct Plain {
  const EruditRules& rules;
  const std::set<Word>& words;

  // One move found by the plain reading: its tiles as a key, and its score.
  using Moves = std::map<std::string, int>;

  static std::string Key(bool down, const std::vector<EruditPlaced>& placed) {
    std::string key = down ? "d" : "a";
    for (const EruditPlaced& p : placed)
      key += " " + std::to_string(p.row) + "," + std::to_string(p.col) + "=" + std::to_string(p.tile.letter) +
             (p.tile.blank ? "*" : "");
    return key;
  }

  // The run of tiles through (row, col) along (dr, dc) on `board`.
  static Word Run(const EruditBoard& b, int row, int col, int dr, int dc, int& startRow, int& startCol) {
    while (b.Filled(row - dr, col - dc)) row -= dr, col -= dc;
    startRow = row, startCol = col;
    Word run;
    for (; b.Filled(row, col); row += dr, col += dc) run.push_back(b.At(row, col).letter);
    return run;
  }

  int Value(const EruditTile& t) const { return t.blank ? 0 : rules.value[static_cast<size_t>(t.letter)]; }

  // The points of the word through (row, col) along (dr, dc) once `placed` stand on `after`.
  int WordScore(const EruditBoard& after, const std::set<std::pair<int, int>>& fresh, int row, int col, int dr,
                int dc) const {
    int r0 = 0, c0 = 0;
    const Word run = Run(after, row, col, dr, dc, r0, c0);
    int sum = 0, factor = 1;
    for (size_t i = 0; i < run.size(); ++i) {
      const int r = r0 + dr * static_cast<int>(i), c = c0 + dc * static_cast<int>(i);
      int v = Value(after.At(r, c));
      if (fresh.contains({r, c})) {
        const Premium p = rules.At(r, c);
        v *= p == Premium::Letter2 ? 2 : p == Premium::Letter3 ? 3 : 1;
        factor *= p == Premium::Word2 ? 2 : p == Premium::Word3 ? 3 : 1;
      }
      sum += v;
    }
    return sum * factor;
  }

  // The move of `placed` on `board`, when it is one; its key and score go into `moves`.
  void Try(const EruditBoard& board, bool down, const std::vector<EruditPlaced>& placed, Moves& moves) const {
    const int dr = down ? 1 : 0, dc = down ? 0 : 1;
    EruditBoard after = board;
    std::set<std::pair<int, int>> fresh;
    for (const EruditPlaced& p : placed) after.Place(p.row, p.col, p.tile), fresh.insert({p.row, p.col});
    int score = WordScore(after, fresh, placed[0].row, placed[0].col, dr, dc);
    for (const EruditPlaced& p : placed) {
      int r0 = 0, c0 = 0;
      const Word cross = Run(after, p.row, p.col, dc, dr, r0, c0);
      if (cross.size() < 2) continue;
      if (!words.contains(cross)) return;
      // A single tile with words both ways is the move along its row.
      if (placed.size() == 1 && down) return;
      score += WordScore(after, fresh, p.row, p.col, dc, dr);
    }
    if (static_cast<int>(placed.size()) == rules.bonusTiles) score += rules.bonusPoints;
    moves[Key(down, placed)] = score;
  }

  // Every way of taking the new letters of a word from the rack.
  void Assign(const EruditBoard& board, bool down, std::vector<EruditPlaced>& placed, size_t i, EruditRack& rack,
              Moves& moves) const {
    if (i == placed.size()) return Try(board, down, placed, moves);
    const auto l = static_cast<size_t>(placed[i].tile.letter);
    if (rack.letters[l]) {
      --rack.letters[l];
      placed[i].tile.blank = false;
      Assign(board, down, placed, i + 1, rack, moves);
      ++rack.letters[l];
    }
    if (rack.blanks) {
      --rack.blanks;
      placed[i].tile.blank = true;
      Assign(board, down, placed, i + 1, rack, moves);
      ++rack.blanks;
    }
  }

  Moves All(const EruditBoard& board, const EruditRack& rack) const {
    Moves moves;
    const int n = board.Size();
    for (const Word& w : words)
      for (bool down : {false, true})
        for (int line = 0; line < n; ++line)
          for (int start = 0; start + static_cast<int>(w.size()) <= n; ++start) {
            const auto at = [&](int i) { return down ? std::pair{start + i, line} : std::pair{line, start + i}; };
            const auto [br, bc] = at(-1);
            const auto [ar, ac] = at(static_cast<int>(w.size()));
            if (board.Filled(br, bc) || board.Filled(ar, ac)) continue;
            std::vector<EruditPlaced> placed;
            bool fits = true, joins = false;
            for (int i = 0; i < static_cast<int>(w.size()) && fits; ++i) {
              const auto [r, c] = at(i);
              if (board.Filled(r, c)) {
                fits = board.At(r, c).letter == w[static_cast<size_t>(i)];
                joins = true;
                continue;
              }
              placed.push_back({r, c, {w[static_cast<size_t>(i)], false}});
              joins = joins || (board.Empty() ? r == rules.centreRow && c == rules.centreCol
                                              : board.Filled(r - 1, c) || board.Filled(r + 1, c) ||
                                                    board.Filled(r, c - 1) || board.Filled(r, c + 1));
            }
            if (!fits || !joins || placed.empty() || static_cast<int>(placed.size()) > rack.Tiles()) continue;
            EruditRack left = rack;
            Assign(board, down, placed, 0, left, moves);
          }
    return moves;
  }
};

// Real nouns that fit the board: every one of two or three letters, and a random share of the
// longer ones, so that boards fill and cross words are common.
std::vector<std::string> Nouns(std::mt19937& random, int size) {
  std::string path = std::string(LEXIVOR_DICT_DIR) + "/russian-nouns.txt";
  if (!std::filesystem::exists(path)) path = std::string(LEXIVOR_DATA_DIR) + "/small_russian_words.txt";
  const auto list = WordList::ReadFile(path);
  std::vector<std::string> nouns;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string_view w = (*list)[i];
    if (w.size() > static_cast<size_t>(size)) continue;
    if (w.size() <= 3 || random() % 20 == 0) nouns.emplace_back(w);
  }
  return nouns;
}

EruditRules SmallRules(int size) {
  const std::string erudit = test::FileText(std::string(LEXIVOR_DATA_DIR) + "/rules/erudit.rules");
  const std::string letters = erudit.substr(erudit.find("\nletters\n"));
  const std::string premiums = "23DT..";
  std::string board = "board\n";
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c)
      board += r == size / 2 && c == size / 2 ? '*' : premiums[static_cast<size_t>((r * 7 + c * 3) % 6)];
    board += '\n';
  }
  return ReadEruditRules(board + letters);
}

EruditRack Draw(std::mt19937& random, std::vector<int>& bag, int blanks) {
  EruditRack rack;
  rack.blanks = blanks;
  while (rack.Tiles() < EruditRack::kMaxTiles && !bag.empty()) {
    const size_t at = random() % bag.size();
    ++rack.letters[static_cast<size_t>(bag[at])];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return rack;
}

TEST(EruditDifferential, EveryMoveOfRandomBoardsAsThePlainReadingFindsIt) {
  std::mt19937 random(20270103);
  size_t compared = 0;
  for (int trial = 0; trial < kBoards; ++trial) {
    const int size = trial % 2 ? 9 : 7;
    const EruditRules rules = SmallRules(size);
    std::set<Word> words;
    std::vector<std::string_view> views;
    const std::vector<std::string> nouns = Nouns(random, size);
    for (const std::string& w : nouns) views.push_back(w);
    const EruditWords graph = EruditWords::FromWords(views, rules);
    for (const std::string& w : nouns) {
      Word letters;
      bool small = true;
      for (char c : w) {
        small = small && cp1251::Lower(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c) &&
                LetterIndex(static_cast<unsigned char>(c)) >= 0;
        // ё is the е tile's in a set without ё (the plain reading plays it so too).
        const int letter = LetterIndex(static_cast<unsigned char>(c));
        letters.push_back(static_cast<int8_t>(letter < 0 ? letter : rules.TileLetter(letter)));
      }
      if (small && w.size() >= 2) words.insert(letters);
    }
    const Plain plain{rules, words};
    std::vector<int> bag;
    for (int l = 0; l < kLetterCount; ++l)
      for (int k = 0; k < rules.count[static_cast<size_t>(l)]; ++k) bag.push_back(l);
    EruditBoard board(size);
    const int moves = 1 + static_cast<int>(random() % 6);
    for (int m = 0; m <= moves; ++m) {
      const EruditRack rack = Draw(random, bag, m == moves ? trial % 3 : static_cast<int>(random() % 2));
      const Plain::Moves expected = plain.All(board, rack);
      const std::vector<EruditMove> found = FindEruditMoves(board, rules, graph, rack);
      Plain::Moves got;
      for (const EruditMove& move : found) {
        const auto key = Plain::Key(move.down, move.placed);
        EXPECT_FALSE(got.contains(key)) << "found twice: " << key;
        got[key] = move.score;
      }
      ASSERT_EQ(got, expected) << "trial " << trial << ", move " << m << "\n" << EruditBoardText(board);
      compared += expected.size();
      if (expected.empty() || m == moves) break;
      // A random move of the plain reading makes the next position.
      auto pick = expected.begin();
      std::advance(pick, static_cast<std::ptrdiff_t>(random() % expected.size()));
      const auto move = std::find_if(found.begin(), found.end(),
                                     [&](const EruditMove& f) { return Plain::Key(f.down, f.placed) == pick->first; });
      for (const EruditPlaced& p : move->placed) board.Place(p.row, p.col, p.tile);
    }
  }
  EXPECT_GT(compared, 1000u);
}

}  // namespace
}  // namespace lexivor
