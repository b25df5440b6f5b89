// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar that stands in for a menu bar: one drop-down button per top-level menu,
// each showing the menu's caption and sized to it, over a vertical gradient from the start
// colour at the top to the end colour at the bottom. It is reached from the keyboard as a
// menu bar is: Alt with a caption's underlined letter, or OpenMenu (F10), drops a menu down
// with its first item chosen, and Left and Right in an open menu pass to its neighbours.
#pragma once

#include <QColor>
#include <QList>
#include <QToolBar>

class QMenu;
class QToolButton;

namespace lexivor {

class GradientToolBar : public QToolBar {
  Q_OBJECT
 public:
  explicit GradientToolBar(QWidget* parent = nullptr);

  /// Adds a button that drops `menu` down when pressed, or when Alt and the letter after
  /// the `&` of the menu's title are.
  QToolButton* AddMenuButton(QMenu* menu);

  /// Drops menu `index` (in the order added) down as a key does: its first item chosen.
  void OpenMenu(int index);
  /// The menu buttons, in the order added.
  const QList<QToolButton*>& MenuButtons() const { return buttons_; }
  /// Draws button `index` as the mouse over it would, as the one the keys stand on; -1 none.
  void SetHighlighted(int index);

  void SetGradient(const QColor& start, const QColor& end);
  QColor GradientStart() const { return start_; }
  QColor GradientEnd() const { return end_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QColor start_;
  QColor end_;
  QList<QToolButton*> buttons_;
};

}  // namespace lexivor
