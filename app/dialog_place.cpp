// SPDX-License-Identifier: GPL-3.0-or-later
// Right first: the window's controls are at its left, the result pane at its right. When the
// window must move, it moves the shorter way, so that it stays near where the user put it.
#include "dialog_place.h"

#include <algorithm>
#include <cstdlib>

namespace lexivor {
namespace {

constexpr int kGap = 8;  // pixels clear of the window

int Right(const QRect& r) { return r.x() + r.width(); }

// The dialog `width` wide beside the window with `gap` between them (negative: they overlap
// by that much), both on the screen, the window moved the least; right of it wins a tie, and
// a window that need not move stays.
Placement Moved(const QRect& window, int width, int gap, int top, int height, const QRect& screen) {
  const int span = window.width() + gap + width;
  const int withDialogRight = std::clamp(window.x(), screen.x(), std::max(screen.x(), Right(screen) - span));
  const int leftmost = screen.x() + width + gap;
  const int withDialogLeft = std::clamp(window.x(), leftmost, std::max(leftmost, Right(screen) - window.width()));
  const bool right = std::abs(withDialogRight - window.x()) <= std::abs(withDialogLeft - window.x());
  const QRect moved = window.translated((right ? withDialogRight : withDialogLeft) - window.x(), 0);
  const int dialogX = right ? Right(moved) + gap : moved.x() - gap - width;
  return {moved, QRect(dialogX, top, width, height)};
}

}  // namespace

Placement PlaceBesideTheWindow(const QRect& window, QSize dialog, QSize smallest, const QRect& screen) {
  const int height = std::max(smallest.height(), std::min(dialog.height(), screen.height()));
  const int lowest = std::max(screen.y(), screen.y() + screen.height() - height);
  const int top = std::clamp(window.y(), screen.y(), lowest);
  if (window.width() + kGap + dialog.width() <= screen.width())
    return Moved(window, dialog.width(), kGap, top, height, screen);
  const int room = screen.width() - window.width() - kGap;
  if (room >= smallest.width()) return Moved(window, room, kGap, top, height, screen);
  // Even the narrowest dialog overlaps the window: each at its edge of the screen.
  const int overlap = window.width() + smallest.width() - screen.width();
  return Moved(window, smallest.width(), -std::max(0, overlap), top, height, screen);
}

}  // namespace lexivor
