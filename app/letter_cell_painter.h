// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the letter grid's cells (MyTableDrawCell). The letter column is always
// painted in royal blue with chartreuse bold letters; a mark or number column is painted
// in its own colour and font only while its switch is on, and otherwise keeps the grid's
// plain look. The mark, stored as the byte FC, is drawn as a check mark.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace lexivor {

class LetterGrid;

class LetterCellPainter : public QStyledItemDelegate {
  Q_OBJECT
 public:
  /// `columnOn(c)` tells whether the switch of grid column c (1..5) is on.
  LetterCellPainter(LetterGrid* grid, std::function<bool(int column)> columnOn);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  /// The dotted focus rectangle on the focused cell.
  static void PaintFocusRect(QPainter* painter, const QRect& cell);
  void PaintPlain(QPainter* painter, const QRect& cell, const QModelIndex& index) const;
  void PaintColumn(QPainter* painter, const QRect& cell, const QModelIndex& index) const;

  LetterGrid* grid_;
  std::function<bool(int)> columnOn_;
};

}  // namespace lexivor
