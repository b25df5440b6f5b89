// SPDX-License-Identifier: GPL-3.0-or-later
// The note under a line edit that says why the field did not take what was typed, or what
// is wrong with what it holds: red text under the field, with the field tinted and its tool
// tip saying the same while the note shows.
#pragma once

#include <QLabel>
#include <QPalette>

class QLineEdit;

namespace lexivor {

class FieldNote : public QLabel {
 public:
  /// A hidden note for `field`, named after it ("MaskOkno" has "MaskOknoNote").
  explicit FieldNote(QLineEdit* field);

  /// Shows `text` and tints the field.
  void Show(const QString& text);
  /// Hides the note and gives the field back its own look.
  void Clear();

 private:
  QLineEdit* field_;
  QPalette plain_;  ///< the field's palette before any tint
};

}  // namespace lexivor
