// SPDX-License-Identifier: GPL-3.0-or-later
// One line that says where the list stops being UTF-8 the program can search.
#include "encoding_error_text.h"

namespace lexivor::cli {

std::string EncodingErrorText(const std::string& file, const EncodingError& error) {
  return file + ": строка " + std::to_string(error.Line()) +
         " — не UTF-8 или содержит знак, которого нет в кодировке Windows-1251";
}

}  // namespace lexivor::cli
