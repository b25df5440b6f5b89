// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog that works beside the window goes when first shown.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lexivor {

/// Beside the window, right or else left, so that the window's result pane stays in view, at
/// the window's top kept on the screen; over the window's centre only when the screen has no
/// room at either side. `window` and `screen` in screen coordinates, frames included.
QPoint BesideTheWindow(const QRect& window, QSize dialog, const QRect& screen);

}  // namespace lexivor
