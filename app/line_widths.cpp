// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_widths.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace lexivor {
namespace {

// Tabs and control characters (line ends aside) are shown wider than a character of the
// font, as a tab stop or a symbol. One pass over the whole text, kept simple enough for the
// compiler to vectorise.
bool HasControlCharacter(std::string_view text) {
  unsigned char found = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    found |= static_cast<unsigned char>(((b < 0x20) & (b != '\n') & (b != '\r')) | (b == 0x7F));
  }
  return found != 0;
}

double Measured(const QFontMetricsF& metrics, std::string_view line) {
  return metrics.horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace

LineWidths::LineWidths(const QFont& font) : metrics_(font) {
  for (char32_t c = 0x20; c < 0x7F; ++c) {
    ascii_[c] = metrics_.horizontalAdvance(QChar(c));
    widestPerByte_ = std::max(widestPerByte_, ascii_[c]);
  }
  for (char32_t c = 0; c < cyrillic_.size(); ++c) {
    cyrillic_[c] = metrics_.horizontalAdvance(QChar(0x400 + c));
    widestPerByte_ = std::max(widestPerByte_, cyrillic_[c] / 2);  // two bytes in UTF-8
  }
}

bool LineWidths::AnyWider(std::string_view utf8, double room) const {
  if (HasControlCharacter(utf8)) return true;
  // Without those, a line of n bytes is at most n times the widest advance per byte wide, so
  // only the few longer lines are measured.
  const auto surelyFits = static_cast<size_t>(std::max(0.0, room / widestPerByte_));
  for (size_t start = 0; start < utf8.size();) {
    const void* found = std::memchr(utf8.data() + start, '\n', utf8.size() - start);
    const size_t end = found ? static_cast<size_t>(static_cast<const char*>(found) - utf8.data()) : utf8.size();
    if (end - start > surelyFits && Width(utf8.substr(start, end - start)) > room) return true;
    start = end + 1;
  }
  return false;
}

double LineWidths::Width(std::string_view line) const {
  double width = 0;
  for (size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (b >= 0x20 && b < 0x7F) {
      width += ascii_[b];
      ++i;
    } else if ((b == 0xD0 || b == 0xD1) && i + 1 < line.size()) {  // U+0400..U+047F
      const char32_t c = ((b & 0x1F) << 6 | (static_cast<unsigned char>(line[i + 1]) & 0x3F)) - 0x400;
      if (c >= cyrillic_.size()) return Measured(metrics_, line);
      width += cyrillic_[c];
      i += 2;
    } else if (b == '\r') {
      ++i;  // a line end of its own, or a CR LF's
    } else {
      return Measured(metrics_, line);
    }
  }
  return width;
}

}  // namespace lexivor
