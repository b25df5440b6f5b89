// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the gradient and of the menu buttons.
#include "gradient_tool_bar.h"

#include <QCursor>
#include <QLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace lexivor {
namespace {

constexpr int kButtonHeight = 24;
constexpr int kCaptionMargin = 8;  // each side of a button's caption

// A menu button drawn like a menu bar item: no drop-down arrow beside the caption.
class MenuButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionToolButton::HasMenu;
    // A modal box opened from the menu swallows the mouse's leaving, so the button would
    // stay drawn as hovered after it closes: the hover look follows the cursor itself.
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) option.state &= ~QStyle::State_MouseOver;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
  }
};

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
  auto* button = new MenuButton(this);
  button->setText(menu->title());
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(button->fontMetrics().horizontalAdvance(menu->title()) + 2 * kCaptionMargin, kButtonHeight);
  addWidget(button);
  return button;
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
