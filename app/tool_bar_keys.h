// SPDX-License-Identifier: GPL-3.0-or-later
// Alt pressed and released alone highlights the tool bar's first menu, as it does a menu bar
// where the style asks for it (Qt's own styles do on Linux and on Windows). While a menu is
// highlighted, Left and Right move along the bar, Down, Up, Enter or Space drop it down, a
// title's letter drops its menu down, and Alt, Esc, a click or another window end it. The
// keys are taken from the window's native window, before any control sees them, so that the
// focus stays where the user left it.
#pragma once

#include <QObject>

class QWindow;

namespace lexivor {

class GradientToolBar;

class ToolBarKeys : public QObject {
  Q_OBJECT
 public:
  explicit ToolBarKeys(GradientToolBar* bar);

  /// Watches the key and mouse events of `window` (once shown, it has one).
  void Watch(QWindow* window);
  /// The menu highlighted, in the bar's order; -1 while none is.
  int Highlighted() const { return highlighted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// A key while a menu is highlighted; whether it was used.
  bool HighlightedKey(int key, const QString& text);
  void Highlight(int index);
  /// The menu whose title's letter `text` is, or -1.
  int MenuOfLetter(const QString& text) const;

  GradientToolBar* bar_;
  bool altAlone_ = false;  ///< Alt is down and nothing else has happened since
  int highlighted_ = -1;
};

}  // namespace lexivor
