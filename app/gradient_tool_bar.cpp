// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the gradient and of the menu buttons; the menus dropped down from the keyboard.
#include "gradient_tool_bar.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace lexivor {
namespace {

constexpr int kButtonHeight = 24;
constexpr int kCaptionMargin = 8;  // each side of a button's caption

// A menu button drawn like a menu bar item: no drop-down arrow beside the caption.
// Alt and the caption's underlined letter drop the menu down as F10 does, at once and with
// its first item chosen, rather than as a click after the button's pressed look.
class MenuButton : public QToolButton {
 public:
  MenuButton(QWidget* parent, std::function<void()> openFromKeyboard)
      : QToolButton(parent), openFromKeyboard_(std::move(openFromKeyboard)) {}

  /// Drawn as under the mouse: the title the keys stand on (ToolBarKeys).
  void SetHighlighted(bool on) {
    highlighted_ = on;
    update();
  }

 protected:
  bool event(QEvent* event) override {
    // The button's one shortcut is the mnemonic of its caption.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      openFromKeyboard_();
      return true;
    }
    return QToolButton::event(event);
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionToolButton::HasMenu;
    // A modal box opened from the menu swallows the mouse's leaving, so the button would
    // stay drawn as hovered after it closes: the hover look follows the cursor itself.
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) option.state &= ~QStyle::State_MouseOver;
    if (highlighted_) option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
  }

 private:
  std::function<void()> openFromKeyboard_;
  bool highlighted_ = false;
};

// The item a menu opened from the keyboard starts on: the first one that can be chosen.
QAction* FirstItem(const QMenu* menu) {
  for (QAction* action : menu->actions())
    if (action->isVisible() && action->isEnabled() && !action->isSeparator()) return action;
  return nullptr;
}

}  // namespace

GradientToolBar::GradientToolBar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setContentsMargins(0, 0, 0, 0);
  layout()->setContentsMargins(0, 0, 0, 0);
  layout()->setSpacing(0);
}

QToolButton* GradientToolBar::AddMenuButton(QMenu* menu) {
  const int index = static_cast<int>(buttons_.size());
  auto* button = new MenuButton(this, [this, index] { OpenMenu(index); });
  button->setText(menu->title());  // the `&` makes the mnemonic and underlines its letter
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  const QString shown = QString(menu->title()).remove('&');
  button->setFixedSize(button->fontMetrics().horizontalAdvance(shown) + 2 * kCaptionMargin, kButtonHeight);
  addWidget(button);
  buttons_.append(button);
  menu->installEventFilter(this);
  return button;
}

void GradientToolBar::SetHighlighted(int index) {
  for (qsizetype i = 0; i < buttons_.size(); ++i) static_cast<MenuButton*>(buttons_[i])->SetHighlighted(i == index);
}

void GradientToolBar::OpenMenu(int index) {
  QToolButton* button = buttons_.value(index);
  if (!button || !isEnabled()) return;
  QMenu* menu = button->menu();
  // Not QToolButton::showMenu, which waits in the menu: the key that opened it returns.
  button->setDown(true);
  connect(menu, &QMenu::aboutToHide, button, [button] { button->setDown(false); }, Qt::SingleShotConnection);
  menu->popup(button->mapToGlobal(QPoint(0, button->height())));
  menu->setActiveAction(FirstItem(menu));
}

bool GradientToolBar::eventFilter(QObject* watched, QEvent* event) {
  // Left and Right in an open menu pass to the neighbouring menu, round at the ends, as
  // in a menu bar; the menus have no submenus to open with Right.
  if (event->type() != QEvent::KeyPress) return QToolBar::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right) return QToolBar::eventFilter(watched, event);
  qsizetype index = 0;
  while (index < buttons_.size() && buttons_[index]->menu() != watched) ++index;
  if (index == buttons_.size()) return QToolBar::eventFilter(watched, event);
  const qsizetype count = buttons_.size();
  const int next = static_cast<int>((index + (key == Qt::Key_Right ? 1 : count - 1)) % count);
  // A menu the mouse opened is waited in by its button; it ends once the menu hides, and
  // the neighbour opens after it.
  static_cast<QMenu*>(watched)->hide();
  QTimer::singleShot(0, this, [this, next] { OpenMenu(next); });
  return true;
}

void GradientToolBar::SetGradient(const QColor& start, const QColor& end) {
  start_ = start;
  end_ = end;
  update();
}

void GradientToolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!start_.isValid() || !end_.isValid()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, start_);
  gradient.setColorAt(1, end_);
  painter.fillRect(rect(), gradient);
}

}  // namespace lexivor
