// SPDX-License-Identifier: GPL-3.0-or-later
// The scale the window is drawn at. The window has one fixed size, laid out in pixels at 96
// dots per inch; the system's scale (Windows' 175 %, QT_SCALE_FACTOR) multiplies it, and on a
// screen too small for the product the lower rows and the status bar would lie off the screen.
// The program then starts its application once more with a scale that fits.
#pragma once

#include <QMargins>
#include <QSizeF>

namespace lexivor {

/// The frame (title bar and borders) a window's scale is fitted with, in pixels at scale 1.
QMargins FrameOfFittedWindow();

/// The window with that frame at scale 1, in pixels.
QSizeF WindowWithFrame();

/// The largest scale not above `scale` at which `window` (pixels at scale 1) fits into
/// `available` (device pixels); never below 1 while `scale` is at least 1, since below the
/// designed size the texts would be cut; `scale` itself when it fits.
double ScaleThatFits(QSizeF window, QSizeF available, double scale);

/// For the running application: the factor to put into QT_SCALE_FACTOR so that the window
/// fits the primary screen's free area, or 0 when it fits as it is.
double FittingScaleFactor();

}  // namespace lexivor
