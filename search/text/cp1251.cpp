// SPDX-License-Identifier: GPL-3.0-or-later
// The code page table and conversions built on it.
#include "cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace lexivor::cp1251 {
namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x00BE,  // B8
};

constexpr char32_t Decode(unsigned c) {
  if (c < 0x80) return c;
  if (c >= 0xC0) return 0x0410 + (c - 0xC0);
  return kHigh[c - 0x80];
}

// Lower case of the code points the code page holds: Latin, Cyrillic, Ґ.
constexpr char32_t LowerUnicode(char32_t u) {
  if (u >= 'A' && u <= 'Z') return u + 0x20;
  if (u >= 0x0410 && u <= 0x042F) return u + 0x20;
  if (u >= 0x0400 && u <= 0x040F) return u + 0x50;
  if (u == 0x0490) return 0x0491;
  return u;
}

struct Tables {
  std::array<unsigned char, 256> lower{};
  std::array<int, 0x2200> fromUnicode{};  // every code point of the page is below U+2200
  constexpr Tables() {
    for (auto& v : fromUnicode) v = -1;
    for (unsigned c = 0; c < 256; ++c) {
      char32_t u = Decode(c);
      if (u < fromUnicode.size() && c != 0x98) fromUnicode[u] = static_cast<int>(c);
    }
    for (unsigned c = 0; c < 256; ++c) {
      char32_t l = LowerUnicode(Decode(c));
      lower[c] = static_cast<unsigned char>(c);
      if (l != Decode(c) && l < fromUnicode.size() && fromUnicode[l] >= 0)
        lower[c] = static_cast<unsigned char>(fromUnicode[l]);
    }
  }
};

constexpr Tables kTables;

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Reads one UTF-8 sequence at text[i]; advances i. Nothing on a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& i) {
  unsigned char b = static_cast<unsigned char>(text[i]);
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= text.size()) return std::nullopt;
  char32_t u = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    u = (u << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (u < kMin[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return std::nullopt;
  i += extra + 1;
  return u;
}

}  // namespace

unsigned char Lower(unsigned char c) { return kTables.lower[c]; }

std::string LowerWord(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  return lower;
}

unsigned char LowerYe(unsigned char c) {
  constexpr unsigned char kYo = 0xB8, kYe = 0xE5;  // ё, е
  c = Lower(c);
  return c == kYo ? kYe : c;
}

char32_t ToUnicode(unsigned char c) { return Decode(c); }

std::optional<unsigned char> FromUnicode(char32_t u) {
  if (u >= kTables.fromUnicode.size() || kTables.fromUnicode[u] < 0) return std::nullopt;
  return static_cast<unsigned char>(kTables.fromUnicode[u]);
}

namespace {

// The UTF-8 form of every byte (one to three bytes), so that converting a text is a copy
// of short pieces into a string sized once.
struct Utf8Forms {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<uint8_t, 256> length{};
  Utf8Forms() {
    for (unsigned c = 0; c < 256; ++c) {
      std::string form;
      AppendUtf8(form, Decode(c));
      std::copy(form.begin(), form.end(), bytes[c].begin());
      length[c] = static_cast<uint8_t>(form.size());
    }
  }
};

const Utf8Forms& Forms() {
  static const Utf8Forms forms;
  return forms;
}

}  // namespace

size_t Utf8Size(std::string_view bytes) {
  const Utf8Forms& forms = Forms();
  size_t size = 0;
  for (char c : bytes) size += forms.length[static_cast<unsigned char>(c)];
  return size;
}

char* WriteUtf8(std::string_view bytes, char* at) {
  const Utf8Forms& forms = Forms();
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    std::memcpy(at, forms.bytes[b].data(), 4);
    at += forms.length[b];
  }
  return at;
}

std::string ToUtf8(std::string_view bytes) {
  const size_t size = Utf8Size(bytes);
  // The room for the last form's tail is cut off after.
  std::string out(size + 3, '\0');
  WriteUtf8(bytes, out.data());
  out.resize(size);
  return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    auto u = NextCodePoint(utf8, i);
    if (!u) return std::nullopt;
    auto b = FromUnicode(*u);
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

std::string Literal(std::string_view utf8) {
  auto bytes = FromUtf8(utf8);
  if (!bytes) throw std::logic_error("text not representable in Windows-1251");
  return *bytes;
}

}  // namespace lexivor::cp1251
