// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1251 code page: the one table through which words become Unicode and back,
// and the code page's own lower-casing. Words are Windows-1251 bytes everywhere in the
// engine; conversion happens only at the edges (the window, the terminal).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivor::cp1251 {

/// The lower-case form of a byte: А..Я onto а..я, Ё onto ё, A..Z onto a..z, and the other
/// capitals of the code page onto their small letters; every other byte is left as it is.
unsigned char Lower(unsigned char c);
/// `word` with every byte Lower.
std::string LowerWord(std::string_view word);

/// The form in which a word is looked up whatever its case and its ё: Lower, with ё as е
/// (word lists and the data made from other sources write е for ё as often as not).
unsigned char LowerYe(unsigned char c);

/// The Unicode code point of a byte (0x98, unassigned in the code page, gives U+FFFD).
char32_t ToUnicode(unsigned char c);

/// The byte that stands for a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> FromUnicode(char32_t u);

/// Windows-1251 bytes as UTF-8.
std::string ToUtf8(std::string_view bytes);

/// The length of the UTF-8 form of `bytes`.
size_t Utf8Size(std::string_view bytes);

/// Writes the UTF-8 form of `bytes` at `at` and returns the end of what it wrote. Each form is
/// copied as four bytes, so `at` needs room for Utf8Size(bytes) + 3 bytes: large texts are
/// built in one buffer sized once, with one table look-up per byte.
char* WriteUtf8(std::string_view bytes, char* at);

/// UTF-8 as Windows-1251 bytes; nothing when the text is not valid UTF-8 or holds a
/// character the code page cannot hold.
std::optional<std::string> FromUtf8(std::string_view utf8);

/// FromUtf8 for texts known to be representable (the program's own literals).
std::string Literal(std::string_view utf8);

}  // namespace lexivor::cp1251
