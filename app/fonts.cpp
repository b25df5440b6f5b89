// SPDX-License-Identifier: GPL-3.0-or-later
// Font requests with their fallbacks.
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace lexivor::fonts {
namespace {

// fontconfig would quietly substitute another family, so ask for the family itself.
bool Installed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

bool HasTahoma() {
  static const bool has = Installed("Tahoma");
  return has;
}

QFont Font(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

const QString kFallback = QStringLiteral("DejaVu Sans");

}  // namespace

QFont Tahoma(int pixels, bool bold) {
  return HasTahoma() ? Font("Tahoma", pixels, bold) : Font(kFallback, FallbackPixels(pixels), bold);
}

QFont WindowFont() { return Tahoma(13); }

bool HasWingdings() {
  static const bool has = Installed("Wingdings");
  return has;
}

QFont Mark(int pixels, bool bold) {
  return HasWingdings() ? Font("Wingdings", pixels, bold) : Font(kFallback, FallbackPixels(pixels), bold);
}

}  // namespace lexivor::fonts
