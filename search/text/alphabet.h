// SPDX-License-Identifier: GPL-3.0-or-later
// The 33 letters of the Russian alphabet as Windows-1251 bytes, in alphabet order with ё
// seventh (not the code page's order). A letter's place here is its LetterIndex: its record
// in BukvaTable and its row in the letter grid.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lexivor {

inline constexpr int kLetterCount = 33;

/// "абвгдеёжзийклмнопрстуфхцчшщъыьэюя" in Windows-1251.
inline constexpr std::string_view LowAlfavit =
    "\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF";

/// "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ" in Windows-1251.
inline constexpr std::string_view UpAlfavit =
    "\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF";

namespace detail {
constexpr std::array<int8_t, 256> MakeLetterIndex() {
  std::array<int8_t, 256> index{};
  for (auto& v : index) v = -1;
  for (int i = 0; i < kLetterCount; ++i) {
    index[static_cast<unsigned char>(LowAlfavit[i])] = static_cast<int8_t>(i);
    index[static_cast<unsigned char>(UpAlfavit[i])] = static_cast<int8_t>(i);
  }
  return index;
}
inline constexpr std::array<int8_t, 256> kLetterIndex = MakeLetterIndex();
}  // namespace detail

/// The LetterIndex of a byte that is a Russian letter in either case, else -1.
constexpr int LetterIndex(unsigned char c) { return detail::kLetterIndex[c]; }

}  // namespace lexivor
