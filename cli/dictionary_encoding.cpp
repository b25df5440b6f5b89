// Line-by-line conversion, so that an error can name its line.
#include "dictionary_encoding.h"

#include "cp1251.h"

namespace lexivor::cli {

std::string Utf8ToCp1251(const std::string& utf8) {
  std::string_view text(utf8);
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string out;
  out.reserve(text.size());
  size_t line = 1;
  while (!text.empty()) {
    // Convert up to and including the next LF; line ends are ASCII and pass unchanged.
    size_t end = text.find('\n');
    std::string_view piece = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    auto bytes = cp1251::FromUtf8(piece);
    if (!bytes)
      throw EncodingError("line " + std::to_string(line) +
                          " is not valid UTF-8 or holds a character that Windows-1251 cannot hold");
    out += *bytes;
    text.remove_prefix(piece.size());
    ++line;
  }
  return out;
}

}  // namespace lexivor::cli
