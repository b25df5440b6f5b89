// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's scale of a window is its screen's device pixel ratio: the platform's factor times
// QT_SCALE_FACTOR. Only the latter can be chosen by a program, and only before its
// application starts, so the factor is found on a first application and applied to a second.
#include "window_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "sort_form.h"

namespace lexivor {

// A title bar and the borders: Windows 10's are 31 and 8 pixels at 100 %, most Linux window
// managers' less.
QMargins FrameOfFittedWindow() { return {8, 32, 8, 8}; }

QSizeF WindowWithFrame() {
  return QSizeF(QSize(TSortForm::kClientWidth, TSortForm::kClientHeight).grownBy(FrameOfFittedWindow()));
}

double ScaleThatFits(QSizeF window, QSizeF available, double scale) {
  if (window.isEmpty() || available.isEmpty()) return scale;
  double fits = std::min(available.width() / window.width(), available.height() / window.height());
  // Two decimals, rounded down, so the rounding of Qt's geometry cannot add the pixel too many.
  fits = std::floor(fits * 100) / 100;
  if (scale <= fits) return scale;
  return scale >= 1 ? std::max(1.0, fits) : fits;
}

double FittingScaleFactor() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const double scale = screen->devicePixelRatio();
  const QSizeF available = QSizeF(screen->availableGeometry().size()) * scale;
  const double fits = ScaleThatFits(WindowWithFrame(), available, scale);
  if (fits >= scale) return 0;
  bool given = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
  return (given && factor > 0 ? factor : 1.0) * fits / scale;
}

}  // namespace lexivor
