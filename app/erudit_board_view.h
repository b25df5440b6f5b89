// SPDX-License-Identifier: GPL-3.0-or-later
// The board of the "Эрудит" page: the squares coloured by their premium as on the physical
// board, the tiles on it, and the tiles of a chosen move shown apart until they are placed.
// The player types the position: a small letter places a tile, a capital a blank standing for
// that letter; the cursor then steps across or down (Space turns it), the arrows move it and
// Delete or Backspace clear a square. It keeps the board as the move finder takes it, so the
// page reads the position straight off it.
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

#include "erudit_board.h"
#include "erudit_moves.h"
#include "erudit_rules.h"

namespace lexivor {

class EruditBoardView : public QWidget {
  Q_OBJECT
 public:
  explicit EruditBoardView(QWidget* parent = nullptr);

  /// Takes the premium squares of `rules`; a board of another size starts empty.
  void SetRules(const EruditRules& rules);
  const EruditRules& Rules() const { return rules_; }
  const EruditBoard& Board() const { return board_; }

  /// Puts `tiles` on the board (a move played); the move shown goes.
  void Place(const std::vector<EruditPlaced>& tiles);
  /// Shows `tiles` on their squares, apart from the tiles on the board (a move chosen, not
  /// yet placed); none to show none.
  void ShowMove(std::vector<EruditPlaced> tiles);
  const std::vector<EruditPlaced>& Shown() const { return shown_; }
  /// Empties every square and puts the cursor on the centre, typing across.
  void Clear();

  int CursorRow() const { return row_; }
  int CursorColumn() const { return col_; }
  /// Whether typing steps down the column, else across the row.
  bool Down() const { return down_; }

  /// The background a square is painted in: a tile's, a shown tile's, or its premium's.
  QColor SquareColour(int row, int col) const;
  /// The colour of a free square of `premium` (the centre's is Word2's).
  static QColor PremiumColour(Premium premium);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  /// A tile placed or cleared (not a move shown, nor the cursor moved).
  void changed();
  /// The cursor moved or turned.
  void cursorMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int Cell() const;
  QRect SquareRect(int row, int col) const;
  void MoveTo(int row, int col);
  /// Steps the cursor `by` squares along the typing direction.
  void Step(int by);
  void Put(EruditTile tile);
  const EruditPlaced* ShownAt(int row, int col) const;

  EruditRules rules_;
  EruditBoard board_;
  std::vector<EruditPlaced> shown_;
  int row_ = 0, col_ = 0;
  bool down_ = false;
};

}  // namespace lexivor
