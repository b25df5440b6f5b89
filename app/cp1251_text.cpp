// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion through the engine's code page table.
#include "cp1251_text.h"

#include <array>

#include "cp1251.h"

namespace lexivor {
namespace {

// Converts byte by byte in both directions: FromCp1251 looks bytes up in a table filled once, on
// first use, and ToCp1251 asks the engine about one UTF-16 unit at a time.
const std::array<char16_t, 256>& Table() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(cp1251::ToUnicode(static_cast<unsigned char>(b)));
    return t;
  }();
  return table;
}

}  // namespace

QString FromCp1251(std::string_view bytes) {
  const auto& table = Table();
  // Left uninitialised because the loop below writes all size() characters.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  // Where char is signed, a byte from 0x80 up would index below zero without the cast.
  for (size_t i = 0; i < bytes.size(); ++i) out[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
  return text;
}

std::string ToCp1251(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    const auto b = cp1251::FromUnicode(c.unicode());
    bytes += b ? static_cast<char>(*b) : '?';
  }
  return bytes;
}

}  // namespace lexivor
