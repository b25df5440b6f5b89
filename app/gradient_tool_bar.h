// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar that stands in for a menu bar: one drop-down button per top-level menu,
// each showing the menu's caption and sized to it, over a vertical gradient from the start
// colour at the top to the end colour at the bottom.
#pragma once

#include <QColor>
#include <QToolBar>

class QMenu;
class QToolButton;

namespace lexivor {

class GradientToolBar : public QToolBar {
  Q_OBJECT
 public:
  explicit GradientToolBar(QWidget* parent = nullptr);

  /// Adds a button that drops `menu` down when pressed.
  QToolButton* AddMenuButton(QMenu* menu);

  void SetGradient(const QColor& start, const QColor& end);
  QColor GradientStart() const { return start_; }
  QColor GradientEnd() const { return end_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor start_;
  QColor end_;
};

}  // namespace lexivor
