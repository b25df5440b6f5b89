// SPDX-License-Identifier: GPL-3.0-or-later
// Where a dialog that works beside the window goes when first shown, and where the window
// goes to make room for it: a pure function of rectangles, so that the choice can be tested
// for any screen without showing anything.
#pragma once

#include <QRect>
#include <QSize>

namespace lexivor {

/// Where the window and the dialog stand, frames included, in screen coordinates.
struct Placement {
  QRect window;
  QRect dialog;
};

/// The dialog of `dialog` size (no smaller than `smallest`) beside `window` on `screen`, so that
/// the window's result pane stays in view, in this order of preference: beside the window
/// where it stands, right or else left; the window moved aside just enough that both show;
/// the dialog narrowed towards `smallest` with the window at one edge; else the two at
/// opposite edges, where the dialog covers the least of the window. The dialog's top is the
/// window's, kept on the screen; the window moves only sideways.
Placement PlaceBesideTheWindow(const QRect& window, QSize dialog, QSize smallest, const QRect& screen);

}  // namespace lexivor
