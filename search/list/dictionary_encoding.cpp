// SPDX-License-Identifier: GPL-3.0-or-later
// Line-by-line conversion, so that an error can name its line; the test for UTF-8 looks at
// eight bytes at a time while they are ASCII, and almost every Windows-1251 text fails it at its
// first small letter.
#include "dictionary_encoding.h"

#include <cstdint>
#include <cstring>

#include "cp1251.h"

namespace lexivor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view BeforeNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// The length of the valid UTF-8 sequence at the start of `s` (not empty), or 0. Overlong
// forms, surrogates and code points past U+10FFFF are not valid.
size_t SequenceLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

bool IsAscii8(const char* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  return (x & 0x8080808080808080ull) == 0;
}

// The code point of the valid sequence of `length` bytes at `p`.
char32_t CodePoint(const char* p, size_t length) {
  const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(p[i])); };
  if (length == 2) return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);  // every Russian letter
  char32_t u = byte(0) & (length == 3 ? 0x0F : 0x07);
  for (size_t i = 1; i < length; ++i) u = (u << 6) | (byte(i) & 0x3F);
  return u;
}

bool IsRussianLetter(char32_t u) { return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451; }

// The two Russian letters whose UTF-8 is also Windows-1251 Russian: и as "Рё", Ш as "РЁ".
bool IsAlsoWindows1251Russian(char32_t u) { return u == 0x0438 || u == 0x0428; }

}  // namespace

EncodingError::EncodingError(size_t line)
    : std::runtime_error("line " + std::to_string(line) +
                         " is not valid UTF-8 or holds a character that Windows-1251 cannot hold"),
      line_(line) {}

DictionaryEncoding DetectEncoding(std::string_view bytes) {
  const std::string_view text = BeforeNul(bytes);
  if (text.starts_with(kByteOrderMark)) return DictionaryEncoding::Utf8;
  size_t russian = 0, unheld = 0;  // unheld: characters that Windows-1251 cannot hold
  bool telling = false;  // a Russian letter that no Windows-1251 Russian text gives
  size_t i = 0;
  while (i < text.size()) {
    if (i + 8 <= text.size() && IsAscii8(text.data() + i)) {
      i += 8;
      continue;
    }
    const size_t length = SequenceLength(text.substr(i));
    if (length == 0) return DictionaryEncoding::Cp1251;
    if (length > 1) {
      const char32_t u = CodePoint(text.data() + i, length);
      if (IsRussianLetter(u)) {
        ++russian;
        telling |= !IsAlsoWindows1251Russian(u);
      } else if (!cp1251::FromUnicode(u)) {
        ++unheld;
      }
    }
    i += length;
  }
  return telling && russian > unheld ? DictionaryEncoding::Utf8 : DictionaryEncoding::Cp1251;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string_view text = BeforeNul(utf8);
  const std::string_view rest = utf8.substr(text.size());
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::string out;
  out.reserve(text.size() + rest.size());
  size_t line = 1;
  while (!text.empty()) {
    // Convert up to and including the next LF; line ends are ASCII and pass unchanged.
    const size_t end = text.find('\n');
    const std::string_view piece = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    const auto bytes = cp1251::FromUtf8(piece);
    if (!bytes) throw EncodingError(line);
    out += *bytes;
    text.remove_prefix(piece.size());
    ++line;
  }
  out += rest;
  return out;
}

}  // namespace lexivor
