// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a line is wider than the pane, judged from the font's widths of single characters,
// agrees with the font measuring the whole line; what the tables cannot judge is measured or
// taken as too wide.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <string>

#include "line_widths.h"

namespace lexivor {
namespace {

TEST(LineWidths, AgreesWithTheFontOnWholeLines) {
  const QFont font = QApplication::font();
  const QFontMetricsF metrics(font);
  const LineWidths widths(font);
  for (const char* line : {"достопримечательность", "Всего соответствует запросу - 1248448",
                           " => Отсутствие букв в слове - Ъ;", "ёлка ЁЖ", "№ 5 «ёж»", "Ǆ ǅ Ǉ"}) {
    SCOPED_TRACE(line);
    const double width = metrics.horizontalAdvance(QString::fromUtf8(line));
    EXPECT_TRUE(widths.AnyWider(line, width - 2));
    EXPECT_FALSE(widths.AnyWider(line, width + 2));
    // Among short lines, with CR LF or LF line ends, on any line.
    const std::string text = std::string("а\r\nб\n") + line + "\r\nв\n";
    EXPECT_TRUE(widths.AnyWider(text, width - 2));
    EXPECT_FALSE(widths.AnyWider(text, width + 2));
  }
}

TEST(LineWidths, TabsAndControlCharactersCountAsTooWide) {
  const LineWidths widths(QApplication::font());
  EXPECT_TRUE(widths.AnyWider("а\tб", 1000));
  EXPECT_TRUE(widths.AnyWider(std::string("а\0б", 3), 1000));
  EXPECT_FALSE(widths.AnyWider("", 0));
  EXPECT_FALSE(widths.AnyWider("\n\n", 0));
}

}  // namespace
}  // namespace lexivor
