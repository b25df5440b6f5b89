// SPDX-License-Identifier: GPL-3.0-or-later
// The "5 букв" board: six guesses of five cells (or four to seven, as the other games of its
// kind have them), each a letter marked grey, yellow or green. One focusable widget painted
// cell by cell, its size that of its rows, driven from the keyboard alone: letters
// fill the row and move on (a Latin key types the Russian letter on it; a letter after a
// full row starts the next), Home goes to the row's start, 1/2/3 mark the cell grey/yellow/
// green and move on, Space turns a mark to the next, arrows move, Backspace and Delete
// clear. A click on a lettered cell turns its mark. Enter is left to the dialog. Each full
// row is a guess with its colours, as the search takes it (GuessClue).
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "colour_pattern.h"

namespace lexivor {

/// One cell of the board: a lower-case letter (0 while empty) and its mark, in the game's colours.
struct GuessCell {
  char Bukva = 0;
  ClueColour Mark = kGrey;
};

inline constexpr int kFiveLetters = 5;
/// A row of the board, as many cells as the board's length.
using Guess = std::vector<GuessCell>;

class FiveLettersBoard : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRows = 6;
  static constexpr int kCell = 40;
  static constexpr int kGap = 5;
  static constexpr int kShortest = 4;  ///< the lengths a row may have
  static constexpr int kLongest = 7;

  explicit FiveLettersBoard(QWidget* parent = nullptr);

  /// The rows that hold at least one letter, top to bottom.
  std::vector<Guess> Guesses() const;
  /// The full rows as guesses with their colours, top to bottom: what the search takes.
  std::vector<GuessClue> Clues() const;
  /// The number of letters in a row (kFiveLetters unless set).
  int Length() const { return length_; }
  /// Rows of `length` letters (kShortest..kLongest), all empty: the rows typed before would
  /// make no guess of the new length. The board takes the size of its new rows.
  void SetLength(int length);
  /// Types `word` (lower-case letters of the board's length, Windows-1251) into the first empty row, every
  /// letter grey, and puts the cursor at its start for the marks.
  void TypeGuess(const std::string& word);
  /// Empties every cell and puts the cursor in the first.
  void Clear();
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }

  QSize sizeHint() const override;

 signals:
  /// A cell's letter or mark changed, or the board was cleared.
  void changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect CellRect(int row, int column) const;
  /// Row `row`'s cells in use.
  Guess Row(int row) const;
  GuessCell& Current() { return cells_[row_][column_]; }
  void MoveTo(int row, int column);
  /// One cell on in reading order (from a row's last cell to the next row's first).
  void Advance();
  void SetMark(ClueColour mark);
  void ClearCurrent();

  /// Every row as long as the longest, its first length_ cells in use.
  std::array<std::array<GuessCell, kLongest>, kRows> cells_{};
  int length_ = kFiveLetters;
  int row_ = 0;
  int column_ = 0;
  bool rowTyped_ = false;  ///< the cursor rests on a row just typed to its end
};

}  // namespace lexivor
