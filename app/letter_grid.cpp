// SPDX-License-Identifier: GPL-3.0-or-later
// Offering cells on presses, drags, navigation and letter keys; reporting releases.
#include "letter_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "condition_state.h"

namespace lexivor {
// The keys that move the current cell, and how.
std::optional<QAbstractItemView::CursorAction> LetterGrid::CursorActionOf(int key) {
  switch (key) {
    case Qt::Key_Up: return QAbstractItemView::MoveUp;
    case Qt::Key_Down: return QAbstractItemView::MoveDown;
    case Qt::Key_Left: return QAbstractItemView::MoveLeft;
    case Qt::Key_Right: return QAbstractItemView::MoveRight;
    case Qt::Key_Home: return QAbstractItemView::MoveHome;
    case Qt::Key_End: return QAbstractItemView::MoveEnd;
    case Qt::Key_PageUp: return QAbstractItemView::MovePageUp;
    case Qt::Key_PageDown: return QAbstractItemView::MovePageDown;
    default: return std::nullopt;
  }
}

std::optional<int> LetterGrid::LetterRow(const QKeyEvent& event) const {
  // Shift only, for a capital; Alt and Ctrl with a letter are the window's shortcuts.
  if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return std::nullopt;
  const QString text = event.text().toLower();
  if (text.size() != 1) return std::nullopt;
  const QChar letter = text[0];
  if ((letter < QChar(u'а') || letter > QChar(u'я')) && letter != QChar(u'ё')) return std::nullopt;
  for (int row = 0; row < model()->rowCount(); ++row)
    if (model()->index(row, kLetterCol).data().toString().toLower() == text) return row;
  return std::nullopt;
}

LetterGrid::LetterGrid(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(kCellWidth + kLineWidth);
  verticalHeader()->setDefaultSectionSize(kCellHeight + kLineWidth);
  setShowGrid(true);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  setTabKeyNavigation(false);
  setDragEnabled(false);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorder);
}

void LetterGrid::SetCellWidth(int column, int width) { setColumnWidth(column, width + kLineWidth); }

QRect LetterGrid::CellRect(const QModelIndex& index, const QWidget* widget) const {
  // The view's rectangle of a cell leaves out the grid line that follows it.
  const QRect cell = visualRect(index);
  return QRect(viewport()->mapTo(widget, cell.topLeft()), cell.size());
}

bool LetterGrid::IsFocusedCell(const QModelIndex& index) const { return hasFocus() && index == currentIndex(); }

void LetterGrid::Offer(const QModelIndex& index) {
  if (!index.isValid()) return;
  const bool maySelect = selectCell_ ? selectCell_(index.column(), index.row()) : true;
  if (maySelect) selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void LetterGrid::mousePressEvent(QMouseEvent* event) {
  // Only the left button chooses a cell; the focus has been given already.
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  lastDragOffer_ = index;
  Offer(index);
}

void LetterGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like the first.
  mousePressEvent(event);
}

void LetterGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid() || index == lastDragOffer_ || index == currentIndex()) return;
  lastDragOffer_ = index;
  Offer(index);
}

void LetterGrid::mouseReleaseEvent(QMouseEvent*) { emit mouseReleased(); }

void LetterGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier)) {
    emit spacePressed();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F2 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
    emit editorRequested();
    event->accept();
    return;
  }
  if (const std::optional<int> row = LetterRow(*event)) {
    // The grid takes no text, so a letter has no other use: the frame goes to its row.
    const int column = currentIndex().isValid() ? currentIndex().column() : kFirstCol;
    Offer(model()->index(*row, column == kLetterCol ? kFirstCol : column));
    event->accept();
    return;
  }
  const auto action = CursorActionOf(event->key());
  if (!action) {
    event->ignore();
    return;
  }
  const QModelIndex target = moveCursor(*action, event->modifiers());
  if (target.isValid() && target != currentIndex()) Offer(target);
  event->accept();
}

void LetterGrid::focusInEvent(QFocusEvent* event) {
  // The current cell is painted differently with and without the focus.
  QTableView::focusInEvent(event);
  viewport()->update();
}

void LetterGrid::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

}  // namespace lexivor
