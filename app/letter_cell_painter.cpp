// SPDX-License-Identifier: GPL-3.0-or-later
// The look of each column as a table, and the painting that follows it.
#include "letter_cell_painter.h"

#include <QPainter>
#include <QPen>

#include "colours.h"
#include "condition_state.h"
#include "fonts.h"
#include "letter_grid.h"

namespace lexivor {
namespace {

enum class Face { Letter, Mark, Number };
enum class Place { Centred, Inset };

struct ColumnLook {
  QColor background;
  Face face;
  QColor text;
  Place place;
};

// Column 0 always; columns 1 to 5 while their switch is on.
const ColumnLook& LookOf(int column) {
  static const ColumnLook kLooks[kGridColumns] = {
      {colours::kRoyalBlue, Face::Letter, colours::kChartreuse, Place::Centred},
      {colours::kCornflowerBlue, Face::Mark, colours::kChartreuse, Place::Inset},
      {colours::kSkyBlue, Face::Mark, colours::kChartreuse, Place::Inset},
      {colours::kPaleTurquoise, Face::Mark, colours::kChartreuse, Place::Inset},
      {colours::kLightCyan, Face::Number, colours::kBlack, Place::Inset},
      {colours::kAzure, Face::Number, colours::kBlack, Place::Inset},
  };
  return kLooks[column];
}

constexpr int kInset = 2;         // text of inset cells from the cell's left and top
constexpr int kLetterTop = 1;     // text of the letter column from the cell's top
const QString kMarkText = QString(QChar(0x044C));  // the byte FC read as Windows-1251
const QString kCheckMark = QString(QChar(0x2714));  // ✔ where "Wingdings" is missing

QFont FontOf(Face face) {
  switch (face) {
    case Face::Letter: return fonts::Tahoma(fonts::PointsToPixels(10), true);
    case Face::Number: return fonts::Tahoma(fonts::PointsToPixels(10), false);
    case Face::Mark: break;
  }
  return fonts::Mark(fonts::PointsToPixels(12), true);
}

// The mark in "Wingdings" is its own byte FC; elsewhere the check mark character.
QString MarkGlyph() { return fonts::HasWingdings() ? QString(QChar(0xFC)) : kCheckMark; }

}  // namespace

LetterCellPainter::LetterCellPainter(LetterGrid* grid, std::function<bool(int column)> columnOn)
    : QStyledItemDelegate(grid), grid_(grid), columnOn_(std::move(columnOn)) {}

void LetterCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect cell = option.rect;
  painter->save();
  painter->setClipRect(cell);
  const int column = index.column();
  if (column == kLetterCol || columnOn_(column))
    PaintColumn(painter, cell, index);
  else
    PaintPlain(painter, cell, index);
  if (grid_->IsFocusedCell(index)) PaintFocusRect(painter, cell);
  painter->restore();
}

void LetterCellPainter::PaintFocusRect(QPainter* painter, const QRect& cell) {
  // Every other pixel of the cell's edge inverted, whatever its colours, after every kind of
  // selection, two pixels deep so that it shows at a glance. The style's own focus frame is
  // not used: styles such as Fusion draw it only after the focus came by keyboard, so a click
  // would leave the focused cell unmarked.
  painter->save();
  QPen dots(Qt::white, 0);
  dots.setDashPattern({1, 1});
  painter->setPen(dots);
  painter->setBrush(Qt::NoBrush);
  painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter->drawRect(cell.adjusted(0, 0, -1, -1));
  painter->drawRect(cell.adjusted(1, 1, -2, -2));
  painter->restore();
}

void LetterCellPainter::PaintPlain(QPainter* painter, const QRect& cell, const QModelIndex& index) const {
  // The current cell of a grid without the focus shows in the highlight colours.
  const bool highlighted = index == grid_->currentIndex() && !grid_->hasFocus();
  const QPalette& palette = grid_->palette();
  painter->fillRect(cell, highlighted ? palette.highlight() : QBrush(colours::kWhite));
  painter->setPen(highlighted ? palette.highlightedText().color() : palette.text().color());
  painter->setFont(grid_->font());
  const QString text = index.data().toString();
  painter->drawText(cell.adjusted(kInset, kInset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    text == kMarkText ? MarkGlyph() : text);
}

void LetterCellPainter::PaintColumn(QPainter* painter, const QRect& cell, const QModelIndex& index) const {
  const ColumnLook& look = LookOf(index.column());
  painter->fillRect(cell, look.background);
  painter->setFont(FontOf(look.face));
  painter->setPen(look.text);
  QString text = index.data().toString();
  if (look.face == Face::Mark && text == kMarkText) text = MarkGlyph();
  QPoint at(cell.left() + kInset, cell.top() + kInset);
  if (look.place == Place::Centred) {
    const int textWidth = painter->fontMetrics().horizontalAdvance(text);
    at = QPoint(cell.left() + cell.width() / 2 - textWidth / 2, cell.top() + kLetterTop);
  }
  painter->drawText(QRect(at, cell.bottomRight()), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace lexivor
