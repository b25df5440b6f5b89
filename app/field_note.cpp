// SPDX-License-Identifier: GPL-3.0-or-later
// The note's colours: dark red text, the field's base a pale red.
#include "field_note.h"

#include <QLineEdit>

namespace lexivor {

FieldNote::FieldNote(QLineEdit* field) : field_(field), plain_(field->palette()) {
  setObjectName(field->objectName() + "Note");
  setWordWrap(true);
  QPalette red = palette();
  red.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
  setPalette(red);
  hide();
}

void FieldNote::Show(const QString& text) {
  setText(text);
  show();
  field_->setToolTip(text);
  QPalette tinted = plain_;
  tinted.setColor(QPalette::Base, QColor(0xff, 0xe4, 0xe4));
  field_->setPalette(tinted);
}

void FieldNote::Clear() {
  if (isHidden()) return;
  hide();
  field_->setToolTip(QString());
  field_->setPalette(plain_);
}

}  // namespace lexivor
