// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down box of numbers whose value changes only by choosing from its list: the count
// and position editors over the letter grid (VsegoBox, PosBox) and the length box
// (DlinaBox). Typed characters and Delete are dropped; the box tells when its list closes,
// which is when a grid editor stores its number.
#pragma once

#include <QComboBox>

class QKeyEvent;

namespace lexivor {

class NumberBox : public QComboBox {
  Q_OBJECT
 public:
  /// A box whose list rows are `itemHeight` pixels high.
  NumberBox(int itemHeight, QWidget* parent = nullptr);

  /// Replaces the items with the numbers first..last in decimal.
  void SetRange(int first, int last);

  /// Whether the drop-down list is open.
  bool IsListOpen() const { return listOpen_; }

  /// The key-down filter: true for Delete, which is swallowed so the box loses nothing.
  static bool VsegoBoxKeyDown(const QKeyEvent& event);
  /// The character filter: true for every key that types a character (Tab, which moves the
  /// focus, excepted), which is dropped.
  static bool VsegoBoxKeyPress(const QKeyEvent& event);

  void showPopup() override;
  void hidePopup() override;

 signals:
  /// The list has opened; `list` is its window, shown now.
  void listOpened(QWidget* list);
  /// The list has closed, for whatever reason (an item chosen, Escape, a click outside).
  void closedUp();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool listOpen_ = false;
};

}  // namespace lexivor
