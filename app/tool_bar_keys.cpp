// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's menus reached by Alt alone, then the arrows, Enter or a title's letter.
#include "tool_bar_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "gradient_tool_bar.h"

namespace lexivor {

ToolBarKeys::ToolBarKeys(GradientToolBar* bar) : QObject(bar), bar_(bar) {}

void ToolBarKeys::Watch(QWindow* window) {
  if (!window) return;
  window->removeEventFilter(this);
  window->installEventFilter(this);
}

void ToolBarKeys::Highlight(int index) {
  highlighted_ = index;
  bar_->SetHighlighted(index);
}

int ToolBarKeys::MenuOfLetter(const QString& text) const {
  if (text.size() != 1) return -1;
  const QKeySequence letter = QKeySequence::mnemonic(QLatin1Char('&') + text);
  const QList<QToolButton*>& buttons = bar_->MenuButtons();
  for (qsizetype i = 0; i < buttons.size(); ++i)
    if (QKeySequence::mnemonic(buttons[i]->text()) == letter) return static_cast<int>(i);
  return -1;
}

bool ToolBarKeys::HighlightedKey(int key, const QString& text) {
  const int count = static_cast<int>(bar_->MenuButtons().size());
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      Highlight((highlighted_ + (key == Qt::Key_Right ? 1 : count - 1)) % count);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      const int index = highlighted_;
      Highlight(-1);
      bar_->OpenMenu(index);
      return true;
    }
    case Qt::Key_Escape:
      Highlight(-1);
      return true;
    default:
      break;
  }
  const int index = MenuOfLetter(text);
  Highlight(-1);
  if (index < 0) return false;  // the key goes on to the control that has the focus
  bar_->OpenMenu(index);
  return true;
}

bool ToolBarKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Alt) {
        // X tells the modifiers before the press, Windows after it: Alt counts either way.
        if (!key->isAutoRepeat()) altAlone_ = !(key->modifiers() & ~Qt::AltModifier);
        break;
      }
      altAlone_ = false;
      if (highlighted_ >= 0 && HighlightedKey(key->key(), key->text())) return true;
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Alt || key->isAutoRepeat() || !altAlone_) break;
      altAlone_ = false;
      const bool styleAsks = bar_->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar_) != 0;
      if (highlighted_ >= 0)
        Highlight(-1);
      else if (styleAsks && bar_->isEnabled() && !bar_->MenuButtons().isEmpty())
        Highlight(0);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
      altAlone_ = false;
      if (highlighted_ >= 0) Highlight(-1);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lexivor
