// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the window. They are written as the program's 24-bit values $BBGGRR
// (blue in the high byte, as a Windows COLORREF) so they read the same as the layout
// tables, and converted to Qt's red-green-blue order in one place.
#pragma once

#include <QColor>
#include <cstdint>

namespace lexivor::colours {

/// A $BBGGRR value as a QColor.
inline QColor FromTColor(uint32_t bbggrr) {
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

inline const QColor kRoyalBlue = FromTColor(0xE16941);      ///< the letter column
inline const QColor kChartreuse = FromTColor(0x00FF7F);     ///< letters and marks
inline const QColor kCornflowerBlue = FromTColor(0xED9564); ///< first letters
inline const QColor kSkyBlue = FromTColor(0xEBCE87);        ///< letters present
inline const QColor kPaleTurquoise = FromTColor(0xEEEEAF);  ///< letters absent
inline const QColor kLightCyan = FromTColor(0xFFFFE0);      ///< counts
inline const QColor kAzure = FromTColor(0xFFFFF0);          ///< positions
inline const QColor kGainsboro = FromTColor(0xDCDCDC);      ///< the right-hand panel
inline const QColor kSilver = FromTColor(0xC0C0C0);         ///< top of the tool bar
inline const QColor kRed = FromTColor(0x0000FF);            ///< length and ending label texts
inline const QColor kBlack = FromTColor(0x000000);
inline const QColor kWhite = FromTColor(0xFFFFFF);

}  // namespace lexivor::colours
