// SPDX-License-Identifier: GPL-3.0-or-later
// The ending filter on each road into the box. The validator is the last guard for roads
// that have no event of their own (input methods); the event handlers filter first so
// that the five-letter limit counts only letters that pass.
#include "ending_box.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

namespace lexivor {
namespace {

class EndingValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    const QString kept = FilterEnding(input);
    if (kept != input) {
      pos = static_cast<int>(FilterEnding(input.left(pos)).size());
      input = kept;
    }
    return Acceptable;
  }
};

}  // namespace

bool IsEndingLetter(QChar c) { return c >= QChar(0x0430) && c <= QChar(0x044F); }

QString FilterEnding(const QString& text) {
  QString kept;
  for (QChar c : text)
    if (IsEndingLetter(c)) kept += c;
  return kept;
}

EndingBox::EndingBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(kMaxLength);
  setValidator(new EndingValidator(this));
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void EndingBox::InsertFiltered(const QString& text) {
  if (isReadOnly()) return;
  const QString kept = FilterEnding(text);
  if (!kept.isEmpty()) insert(kept);
}

void EndingBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    InsertFiltered(QGuiApplication::clipboard()->text());
    event->accept();
    return;
  }
  // Delete types no character and keeps working; X11 reports its text as DEL.
  const QString typed = event->text();
  if (event->key() == Qt::Key_Delete || typed.isEmpty()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (typed == FilterEnding(typed)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // A refused character (a capital, ё, a digit, Backspace, Enter, Ctrl+X ...) is dropped.
  InsertFiltered(typed);
  event->accept();
}

void EndingBox::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    deselect();
    InsertFiltered(clipboard->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EndingBox::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData filtered;
  filtered.setText(FilterEnding(event->mimeData()->text()));
  QDropEvent copy(event->position(), event->possibleActions(), &filtered, event->buttons(), event->modifiers(),
                  event->type());
  copy.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&copy);
  event->setDropAction(copy.dropAction());
  event->setAccepted(copy.isAccepted());
}

}  // namespace lexivor
