// SPDX-License-Identifier: GPL-3.0-or-later
// The window's key preview: every key event that reaches the main window or one of the
// drop-down lists of its boxes passes here before the focused control gets it. It watches
// the native windows (QWindow), not each control, so every key is seen once, and keys in
// message boxes and dialogs, which have windows of their own, are never seen. A key's
// release is reported only when its press was seen too: the Enter that closes a message
// box is pressed in the box and must not start anything when released over the window.
#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QWindow;

namespace lexivor {

class EnterKeyPreview : public QObject {
  Q_OBJECT
 public:
  /// `keyUp` gets the key code of every release whose press was seen.
  EnterKeyPreview(std::function<void(int key)> keyUp, QObject* parent = nullptr);

  /// Watches the key events of `window` (idempotent).
  void Watch(QWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> keyUp_;
  QSet<int> pressed_;
  QSet<QWindow*> watched_;
};

}  // namespace lexivor
