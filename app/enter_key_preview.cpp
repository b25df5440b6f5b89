// SPDX-License-Identifier: GPL-3.0-or-later
// Pairing key presses with their releases.
#include "enter_key_preview.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>

namespace lexivor {

EnterKeyPreview::EnterKeyPreview(std::function<void(int key)> keyUp, QObject* parent)
    : QObject(parent), keyUp_(std::move(keyUp)) {}

void EnterKeyPreview::Watch(QWindow* window) {
  if (!window) return;
  window->removeEventFilter(this);
  window->installEventFilter(this);
  if (!watched_.contains(window)) {
    watched_.insert(window);
    connect(window, &QObject::destroyed, this, [this, window] { watched_.remove(window); });
  }
}

bool EnterKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // While a menu is open the keys are the menu's.
      if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) break;
      pressed_.insert(static_cast<QKeyEvent*>(event)->key());
      break;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat() || !pressed_.remove(key->key())) break;
      keyUp_(key->key());
      break;
    }
    case QEvent::FocusOut:
      // Another window (a dialog, a message box) takes the keys; their releases are its
      // own. Focus passing to one of the watched windows (a drop-down list) keeps them.
      if (!watched_.contains(QGuiApplication::focusWindow())) pressed_.clear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lexivor
