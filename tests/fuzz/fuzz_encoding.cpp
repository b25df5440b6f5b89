// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes how a word list's encoding is told and the conversion from UTF-8: the test never
// throws and the byte-order mark always means UTF-8; the conversion either throws EncodingError
// naming a line of the text or gives Windows-1251 that converts back to the same UTF-8. The
// input is also turned into a Windows-1251 list of Russian letters, which must never be taken
// for UTF-8, while its UTF-8 form must be, unless и and Ш are all its Russian letters.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cp1251.h"
#include "dictionary_encoding.h"

using namespace lexivor;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void CheckConversion(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  const std::string_view rest = bytes.substr(text.size());
  std::string out;
  try {
    out = Utf8ToCp1251(bytes);
  } catch (const EncodingError& e) {
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (e.Line() < 1 || e.Line() > lines) std::abort();
    return;
  }
  if (out.size() < rest.size()) std::abort();
  const std::string_view converted = std::string_view(out).substr(0, out.size() - rest.size());
  if (std::string_view(out).substr(converted.size()) != rest) std::abort();
  std::string_view utf8 = text;
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  if (converted.find('\0') != std::string_view::npos || cp1251::ToUtf8(converted) != utf8) std::abort();
}

// Each byte as ASCII (but NUL) or as one of the 66 Russian letters of the code page.
std::string RussianWindows1251(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b > 0 && b < 0x80) {
      text += c;
      continue;
    }
    const unsigned letter = b % 66;
    text += static_cast<char>(letter < 64 ? 0xC0 + letter : letter == 64 ? 0xA8 : 0xB8);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DictionaryEncoding told = DetectEncoding(bytes);
  if (told != DictionaryEncoding::Utf8 && told != DictionaryEncoding::Cp1251) std::abort();
  if (bytes.substr(0, bytes.find('\0')).starts_with(kByteOrderMark) && told != DictionaryEncoding::Utf8) std::abort();
  CheckConversion(bytes);

  const std::string russian = RussianWindows1251(bytes);
  if (DetectEncoding(russian) != DictionaryEncoding::Cp1251) std::abort();
  // и and Ш (E8, D8) are the letters whose UTF-8 is also Windows-1251 ("Рё", "РЁ").
  const bool telling = std::any_of(russian.begin(), russian.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 && b != 0xE8 && b != 0xD8;
  });
  const std::string utf8 = cp1251::ToUtf8(russian);
  const DictionaryEncoding utf8Told = DetectEncoding(utf8);
  if ((utf8Told == DictionaryEncoding::Utf8) != telling) std::abort();
  if (Utf8ToCp1251(utf8) != russian) std::abort();
  return 0;
}
