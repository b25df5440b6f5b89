// SPDX-License-Identifier: GPL-3.0-or-later
// Whether word wrap would change how a text looks: whether some line of it is wider than the
// room for it in a font. Wrapping a million-line text means laying out every line, which
// takes seconds; the words of a dictionary never fill a line, so the pane wraps only when
// a line is actually too wide.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <string_view>

namespace lexivor {

class LineWidths {
 public:
  explicit LineWidths(const QFont& font);

  /// Whether some line of `utf8` (lines end in LF) may be wider than `room` pixels. Lines
  /// with characters beyond the tables (scripts other than Latin and Cyrillic) are measured
  /// by the font; a tab or a control character anywhere counts as too wide, since the pane
  /// shows them wider than the font's characters.
  bool AnyWider(std::string_view utf8, double room) const;

  /// The font's average character width: what a pane keeps to spare for what single
  /// characters' widths do not tell (kerning, rounding).
  double AverageCharWidth() const { return metrics_.averageCharWidth(); }

 private:
  double Width(std::string_view line) const;

  QFontMetricsF metrics_;
  std::array<double, 0x80> ascii_{};     ///< advance of each ASCII character
  std::array<double, 0x60> cyrillic_{};  ///< advance of U+0400..U+045F
  double widestPerByte_ = 0;             ///< the largest advance per UTF-8 byte of both
};

}  // namespace lexivor
