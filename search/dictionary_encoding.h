// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a word list comes in. The dictionary format is Windows-1251; many lists people
// download are UTF-8, which read byte for byte would give mojibake ("РєРѕС‚"). A text that is
// valid UTF-8 and holds Cyrillic letters in their two-byte form is taken for UTF-8: a
// Windows-1251 Russian text is never valid UTF-8 (its letters are C0..FF, which in UTF-8 lead
// sequences that letters cannot continue), so the guess cannot misread one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lexivor {

/// How the bytes of a dictionary file are read.
enum class DictionaryEncoding {
  Detect,  ///< UTF-8 when IsUtf8WithCyrillic, else Windows-1251
  Cp1251,
  Utf8,
};

/// A UTF-8 dictionary that Windows-1251 cannot hold.
class EncodingError : public std::runtime_error {
 public:
  explicit EncodingError(size_t line);
  /// The line (from 1) that failed.
  size_t Line() const { return line_; }

 private:
  size_t line_;
};

/// Whether `bytes`, up to the first NUL byte (which ends a dictionary's text), are valid
/// UTF-8 holding at least one Cyrillic letter of two bytes (U+0400..U+04FF).
bool IsUtf8WithCyrillic(std::string_view bytes);

/// UTF-8 bytes as Windows-1251, up to the first NUL byte; the NUL and what follows it are
/// kept as they are, so that the word list still ends there. A leading byte-order mark is
/// dropped. Throws EncodingError naming the first line (counted from 1) that is not valid
/// UTF-8 or holds a character the code page cannot hold.
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace lexivor
