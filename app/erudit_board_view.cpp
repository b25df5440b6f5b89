// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and keys of the Эрудит board. The squares scale with the room the page gives, so
// that the 15 × 15 board stays readable in a dialog the player may resize.
#include "erudit_board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "alphabet.h"
#include "cp1251_text.h"

namespace lexivor {
namespace {

const QColor kPlain(0xf2, 0xec, 0xd6);      // the board's cream
const QColor kLetter2(0xa8, 0xd8, 0xf0);    // light blue
const QColor kLetter3(0x2e, 0x6d, 0xc4);    // dark blue
const QColor kWord2(0xf6, 0xb6, 0xc6);      // pink
const QColor kWord3(0xd9, 0x3a, 0x2e);      // red
const QColor kTile(0xf7, 0xdf, 0xa2);       // a wooden tile
const QColor kShownTile(0xa6, 0xe0, 0x8a);  // a move chosen, not yet placed

QString PremiumText(Premium premium) {
  switch (premium) {
    case Premium::Letter2: case Premium::Word2: return QStringLiteral("×2");
    case Premium::Letter3: case Premium::Word3: return QStringLiteral("×3");
    case Premium::None: break;
  }
  return QString();
}

QString LetterText(const EruditTile& tile) {
  return FromCp1251(std::string(1, LowAlfavit[static_cast<size_t>(tile.letter)]));
}

// The tile a typed text places: a small Russian letter a tile, a capital a blank; nothing for
// any other text.
std::optional<EruditTile> TileOf(const QString& text) {
  if (text.size() != 1) return std::nullopt;
  const std::string byte = ToCp1251(text);
  const int index = LetterIndex(static_cast<unsigned char>(byte[0]));
  if (index < 0) return std::nullopt;
  return EruditTile{static_cast<int8_t>(index), text[0].isUpper()};
}

void PaintStar(QPainter& painter, const QRectF& square) {
  const QPointF centre = square.center();
  const double outer = square.width() * 0.36, inner = outer * 0.45;
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 ? inner : outer;
    const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    i ? star.lineTo(point) : star.moveTo(point);
  }
  star.closeSubpath();
  painter.fillPath(star, QColor(0x80, 0x20, 0x30));
}

}  // namespace

EruditBoardView::EruditBoardView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void EruditBoardView::SetRules(const EruditRules& rules) {
  const bool resized = rules.size != rules_.size;  // the first rules too: the cursor goes to their centre
  rules_ = rules;
  if (resized) {
    board_ = EruditBoard(rules.size);
    shown_.clear();
    row_ = rules.centreRow;
    col_ = rules.centreCol;
    updateGeometry();
    emit changed();
  }
  update();
}

void EruditBoardView::Place(const std::vector<EruditPlaced>& tiles) {
  for (const EruditPlaced& p : tiles) board_.Place(p.row, p.col, p.tile);
  shown_.clear();
  update();
  emit changed();
}

void EruditBoardView::ShowMove(std::vector<EruditPlaced> tiles) {
  shown_ = std::move(tiles);
  update();
}

void EruditBoardView::Clear() {
  board_ = EruditBoard(rules_.size);
  shown_.clear();
  row_ = rules_.centreRow;
  col_ = rules_.centreCol;
  down_ = false;
  update();
  emit changed();
}

const EruditPlaced* EruditBoardView::ShownAt(int row, int col) const {
  const auto at = std::find_if(shown_.begin(), shown_.end(), [&](const EruditPlaced& p) { return p.row == row && p.col == col; });
  return at == shown_.end() ? nullptr : &*at;
}

QColor EruditBoardView::PremiumColour(Premium premium) {
  switch (premium) {
    case Premium::Letter2: return kLetter2;
    case Premium::Letter3: return kLetter3;
    case Premium::Word2: return kWord2;
    case Premium::Word3: return kWord3;
    case Premium::None: break;
  }
  return kPlain;
}

QColor EruditBoardView::SquareColour(int row, int col) const {
  if (ShownAt(row, col)) return kShownTile;
  if (board_.Filled(row, col)) return kTile;
  return PremiumColour(rules_.At(row, col));
}

int EruditBoardView::Cell() const {
  const int size = std::max(board_.Size(), 1);
  return std::max(8, (std::min(width(), height()) - 1) / size);
}

QRect EruditBoardView::SquareRect(int row, int col) const {
  const int cell = Cell();
  return QRect(col * cell, row * cell, cell, cell);
}

QSize EruditBoardView::sizeHint() const {
  const int side = board_.Size() * (fontMetrics().height() * 5 / 3) + 1;
  return QSize(side, side);
}

QSize EruditBoardView::minimumSizeHint() const {
  const int side = board_.Size() * (fontMetrics().height() + 2) + 1;
  return QSize(side, side);
}

void EruditBoardView::paintEvent(QPaintEvent*) {
  if (rules_.size == 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int cell = Cell();
  QFont letterFont = font();
  letterFont.setPixelSize(std::max(6, cell * 3 / 5));
  letterFont.setBold(true);
  QFont markFont = font();
  markFont.setPixelSize(std::max(5, cell * 2 / 5));
  QFont valueFont = font();
  valueFont.setPixelSize(std::max(4, cell / 4));
  for (int row = 0; row < board_.Size(); ++row)
    for (int col = 0; col < board_.Size(); ++col) {
      const QRect square = SquareRect(row, col);
      painter.fillRect(square, SquareColour(row, col));
      painter.setPen(QColor(0x90, 0x88, 0x70));
      painter.drawRect(square);
      const EruditPlaced* shown = ShownAt(row, col);
      const EruditTile tile = shown ? shown->tile : board_.At(row, col);
      if (!tile.Empty()) {
        // A blank's letter in grey and without a value: it scores nothing.
        painter.setPen(tile.blank ? QColor(0x80, 0x80, 0x80) : QColor(0x20, 0x20, 0x20));
        painter.setFont(letterFont);
        painter.drawText(square, Qt::AlignCenter, LetterText(tile));
        if (!tile.blank) {
          painter.setFont(valueFont);
          painter.drawText(square.adjusted(0, 0, -2, -1), Qt::AlignRight | Qt::AlignBottom,
                           QString::number(rules_.value[static_cast<size_t>(tile.letter)]));
        }
        continue;
      }
      if (row == rules_.centreRow && col == rules_.centreCol) {
        PaintStar(painter, square);
        continue;
      }
      const Premium premium = rules_.At(row, col);
      if (premium == Premium::None) continue;
      painter.setPen(premium == Premium::Letter3 || premium == Premium::Word3 ? Qt::white : QColor(0x30, 0x30, 0x30));
      painter.setFont(markFont);
      painter.drawText(square, Qt::AlignCenter, PremiumText(premium));
    }
  // The cursor, with a notch on the side it steps to.
  if (hasFocus()) {
    const QRect square = SquareRect(row_, col_).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0x10, 0x40, 0xc0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
    const QPoint tip = down_ ? QPoint(square.center().x(), square.bottom()) : QPoint(square.right(), square.center().y());
    painter.setBrush(QColor(0x10, 0x40, 0xc0));
    const int r = std::max(2, Cell() / 8);
    painter.drawEllipse(tip, r, r);
  }
}

void EruditBoardView::MoveTo(int row, int col) {
  const int last = board_.Size() - 1;
  row_ = std::clamp(row, 0, last);
  col_ = std::clamp(col, 0, last);
  update();
  emit cursorMoved();
}

void EruditBoardView::Step(int by) { down_ ? MoveTo(row_ + by, col_) : MoveTo(row_, col_ + by); }

void EruditBoardView::Put(EruditTile tile) {
  board_.Place(row_, col_, tile);
  shown_.clear();  // a move found for the old board stands no more
  update();
  emit changed();
}

void EruditBoardView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: return MoveTo(row_, col_ - 1);
    case Qt::Key_Right: return MoveTo(row_, col_ + 1);
    case Qt::Key_Up: return MoveTo(row_ - 1, col_);
    case Qt::Key_Down: return MoveTo(row_ + 1, col_);
    case Qt::Key_Space:
      down_ = !down_;
      update();
      emit cursorMoved();
      return;
    case Qt::Key_Delete: return Put(EruditTile{});
    case Qt::Key_Backspace:
      // The square before the cursor, as a line of text would clear it; on the board's edge
      // the cursor's own.
      if (board_.Filled(row_, col_) && (down_ ? row_ == 0 : col_ == 0)) return Put(EruditTile{});
      Step(-1);
      return Put(EruditTile{});
    default: break;
  }
  if (const std::optional<EruditTile> tile = TileOf(event->text())) {
    Put(*tile);
    return Step(1);
  }
  QWidget::keyPressEvent(event);  // Enter, Tab, Escape: the dialog's
}

void EruditBoardView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  const int cell = Cell();
  if (at.x() < cell * board_.Size() && at.y() < cell * board_.Size()) MoveTo(at.y() / cell, at.x() / cell);
}

}  // namespace lexivor
