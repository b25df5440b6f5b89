// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and keys of the Балда board. Typing steps right along the row, as a word is typed;
// the squares scale with the room the page gives.
#include "balda_board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "alphabet.h"
#include "cp1251_text.h"

namespace lexivor {
namespace {

const QColor kEmpty(0xfa, 0xfa, 0xf5);
const QColor kLetter(0xe8, 0xee, 0xf8);
const QColor kNew(0xa6, 0xe0, 0x8a);      // the move's new letter, as a move shown on the Эрудит board
const QColor kPath(0xd0, 0x40, 0x30);     // the path's line and numbers

// The small letter a typed text stands for, Windows-1251, or 0.
unsigned char LetterOf(const QString& text) {
  if (text.size() != 1) return 0;
  const std::string byte = ToCp1251(text.toLower());
  const int index = LetterIndex(static_cast<unsigned char>(byte[0]));
  return index < 0 ? 0 : static_cast<unsigned char>(LowAlfavit[static_cast<size_t>(index)]);
}

}  // namespace

BaldaBoardView::BaldaBoardView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  Reset(5);
}

void BaldaBoardView::Reset(int size) {
  size_ = std::clamp(size, BaldaBoard::kMinSize, BaldaBoard::kMaxSize);
  cells_.assign(static_cast<size_t>(size_ * size_), 0);
  shown_.reset();
  row_ = (size_ - 1) / 2;
  col_ = 0;
  updateGeometry();
  update();
  emit changed();
}

std::string BaldaBoardView::Text() const {
  std::string text;
  for (int row = 0; row < size_; ++row) {
    if (row) text += '/';
    for (int col = 0; col < size_; ++col) {
      const unsigned char letter = At({row, col});
      text += letter ? static_cast<char>(letter) : '.';
    }
  }
  return text;
}

void BaldaBoardView::Play(const BaldaMove& move) {
  cells_[static_cast<size_t>(move.square.row * size_ + move.square.col)] = move.letter;
  shown_.reset();
  update();
  emit changed();
}

void BaldaBoardView::ShowMove(std::optional<BaldaMove> move) {
  shown_ = std::move(move);
  update();
}

int BaldaBoardView::PathNumber(BaldaSquare square) const {
  if (!shown_) return 0;
  const auto at = std::find(shown_->path.begin(), shown_->path.end(), square);
  return at == shown_->path.end() ? 0 : static_cast<int>(at - shown_->path.begin()) + 1;
}

int BaldaBoardView::Cell() const { return std::max(12, (std::min(width(), height()) - 1) / size_); }

QRect BaldaBoardView::SquareRect(BaldaSquare square) const {
  const int cell = Cell();
  return QRect(square.col * cell, square.row * cell, cell, cell);
}

QSize BaldaBoardView::sizeHint() const {
  const int side = size_ * fontMetrics().height() * 5 / 2 + 1;
  return QSize(side, side);
}

QSize BaldaBoardView::minimumSizeHint() const {
  const int side = size_ * (fontMetrics().height() * 3 / 2) + 1;
  return QSize(side, side);
}

void BaldaBoardView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int cell = Cell();
  QFont letterFont = font();
  letterFont.setPixelSize(std::max(8, cell / 2));
  letterFont.setBold(true);
  QFont numberFont = font();
  numberFont.setPixelSize(std::max(6, cell / 4));
  numberFont.setBold(true);
  for (int row = 0; row < size_; ++row)
    for (int col = 0; col < size_; ++col) {
      const BaldaSquare square{row, col};
      const QRect rect = SquareRect(square);
      const unsigned char letter = NewSquare(square) ? shown_->letter : At(square);
      painter.fillRect(rect, NewSquare(square) ? kNew : letter ? kLetter : kEmpty);
      painter.setPen(QColor(0x80, 0x80, 0x80));
      painter.drawRect(rect);
      if (letter) {
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.setFont(letterFont);
        painter.drawText(rect, Qt::AlignCenter, FromCp1251(std::string(1, static_cast<char>(letter))));
      }
    }
  if (shown_ && !shown_->path.empty()) {
    // The line from square to square, then each square's place in the word in its corner.
    painter.setPen(QPen(kPath, std::max(2, cell / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygon line;
    for (const BaldaSquare& square : shown_->path) line << SquareRect(square).center();
    painter.drawPolyline(line);
    painter.setFont(numberFont);
    for (const BaldaSquare& square : shown_->path)
      painter.drawText(SquareRect(square).adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(PathNumber(square)));
  }
  if (hasFocus()) {
    painter.setPen(QPen(QColor(0x10, 0x40, 0xc0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(SquareRect({row_, col_}).adjusted(1, 1, -1, -1));
  }
}

void BaldaBoardView::MoveTo(int row, int col) {
  row_ = std::clamp(row, 0, size_ - 1);
  col_ = std::clamp(col, 0, size_ - 1);
  update();
}

void BaldaBoardView::Put(unsigned char letter) {
  cells_[static_cast<size_t>(row_ * size_ + col_)] = letter;
  shown_.reset();  // a path found on the old board stands no more
  update();
  emit changed();
}

void BaldaBoardView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: return MoveTo(row_, col_ - 1);
    case Qt::Key_Right: return MoveTo(row_, col_ + 1);
    case Qt::Key_Up: return MoveTo(row_ - 1, col_);
    case Qt::Key_Down: return MoveTo(row_ + 1, col_);
    case Qt::Key_Home: return MoveTo(row_, 0);
    case Qt::Key_End: return MoveTo(row_, size_ - 1);
    case Qt::Key_Delete: return Put(0);
    case Qt::Key_Backspace:
      if (!(At({row_, col_}) && col_ == 0)) MoveTo(row_, col_ - 1);
      return Put(0);
    default: break;
  }
  if (const unsigned char letter = LetterOf(event->text())) {
    Put(letter);
    return MoveTo(row_, col_ + 1);
  }
  QWidget::keyPressEvent(event);  // Enter, Tab, Escape: the dialog's
}

void BaldaBoardView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  const int cell = Cell();
  if (at.x() < cell * size_ && at.y() < cell * size_) MoveTo(at.y() / cell, at.x() / cell);
}

}  // namespace lexivor
