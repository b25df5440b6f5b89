// SPDX-License-Identifier: GPL-3.0-or-later
// The ending box LastOkno: a one-line field of at most five small Russian letters а..я.
// Every way text enters it (typing, pasting by keys or the middle button, dropping) runs
// through the same filter, which drops every other character without a word; Backspace is
// refused as a typed character, Delete still deletes, and there is no context menu.
#pragma once

#include <QLineEdit>

namespace lexivor {

/// Whether `c` may stand in an ending: the small letters а..я (ё is not among them).
bool IsEndingLetter(QChar c);

/// `text` with every character that may not stand in an ending dropped.
QString FilterEnding(const QString& text);

class EndingBox : public QLineEdit {
  Q_OBJECT
 public:
  static constexpr int kMaxLength = 5;
  explicit EndingBox(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  /// Inserts the filtered `text` at the cursor, over the selection, up to the length limit.
  void InsertFiltered(const QString& text);
};

}  // namespace lexivor
