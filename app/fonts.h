// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the window, requested by name: "Tahoma" where it is installed, else DejaVu
// Sans made smaller by the ratio of the two fonts' widths, so that every caption still
// fits the place the layout gives it; "Wingdings" is used for the mark only where it is
// really installed. Sizes are pixels at 96 dots per inch, the density of the layout.
#pragma once

#include <QFont>

namespace lexivor::fonts {

/// Pixels of a point size at 96 dots per inch (10 pt is 13 px, 12 pt is 16 px).
constexpr int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

/// DejaVu Sans runs about 13/11 as wide as Tahoma; a Tahoma height in DejaVu pixels.
constexpr int FallbackPixels(int tahomaPixels) { return (tahomaPixels * 11 + 6) / 13; }

/// "Tahoma" at a character height in pixels, or its fallback.
QFont Tahoma(int pixels, bool bold = false);

/// The font of the window's captions, and of every other window and box of the program
/// (set for the whole application at start), so that none falls back to the system's own.
QFont WindowFont();

/// Whether the symbol font "Wingdings" is installed (the mark is drawn in it then).
bool HasWingdings();

/// The font the mark is drawn in at a height in pixels: "Wingdings", where it is missing
/// the fallback (which has the check mark ✔).
QFont Mark(int pixels, bool bold);

}  // namespace lexivor::fonts
