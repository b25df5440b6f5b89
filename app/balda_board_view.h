// SPDX-License-Identifier: GPL-3.0-or-later
// The board of the "Балда" page: 5 × 5 to 7 × 7 squares the player types letters into, and
// over them the path of a chosen move: its squares numbered in the word's order and joined by
// a line, the new letter's square in a colour of its own. The numbers are kept as a model
// (PathNumber), so that what the view marks can be read without its pixels.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "balda_board.h"
#include "balda_moves.h"

namespace lexivor {

class BaldaBoardView : public QWidget {
  Q_OBJECT
 public:
  explicit BaldaBoardView(QWidget* parent = nullptr);

  /// An empty board of `size` squares a side, the cursor at the start of the middle row,
  /// where the starting word goes.
  void Reset(int size);
  int Size() const { return size_; }
  /// The letter at a square, lower case (Windows-1251), or 0.
  unsigned char At(BaldaSquare square) const { return cells_[static_cast<size_t>(square.row * size_ + square.col)]; }
  /// The board as BaldaBoard::Read takes it: rows separated by '/', '.' an empty square.
  std::string Text() const;
  /// Puts `move`'s letter on its square (the move played); the path shown goes.
  void Play(const BaldaMove& move);
  /// Draws `move`'s path over the board; nothing to draw none.
  void ShowMove(std::optional<BaldaMove> move);
  /// The place of `square` in the word of the move shown, from 1; 0 off its path.
  int PathNumber(BaldaSquare square) const;
  /// Whether `square` is where the shown move's new letter goes.
  bool NewSquare(BaldaSquare square) const { return shown_ && shown_->square == square; }

  int CursorRow() const { return row_; }
  int CursorColumn() const { return col_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  /// A letter typed or cleared (not a path shown, nor the cursor moved).
  void changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int Cell() const;
  QRect SquareRect(BaldaSquare square) const;
  void MoveTo(int row, int col);
  void Put(unsigned char letter);

  int size_ = 5;
  std::vector<unsigned char> cells_;
  std::optional<BaldaMove> shown_;
  int row_ = 0, col_ = 0;
};

}  // namespace lexivor
