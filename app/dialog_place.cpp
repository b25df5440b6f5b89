// SPDX-License-Identifier: GPL-3.0-or-later
// Right first: the window's controls are at its left, the result pane at its right.
#include "dialog_place.h"

#include <algorithm>

namespace lexivor {

QPoint BesideTheWindow(const QRect& window, QSize dialog, const QRect& screen) {
  constexpr int kGap = 8;
  const int lowest = std::max(screen.top(), screen.bottom() + 1 - dialog.height());
  const int top = std::clamp(window.top(), screen.top(), lowest);
  const int right = window.x() + window.width() + kGap;  // kGap pixels clear of the window
  if (right + dialog.width() <= screen.x() + screen.width()) return {right, top};
  if (window.left() - kGap - dialog.width() >= screen.left()) return {window.left() - kGap - dialog.width(), top};
  return window.center() - QPoint(dialog.width() / 2, dialog.height() / 2);
}

}  // namespace lexivor
