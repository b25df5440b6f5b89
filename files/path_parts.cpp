// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a path at its separators.
#include "path_parts.h"

namespace lexivor {

// Finds the file name and extension by position alone, never asking the file system.
std::string_view PathSeparators() {
#ifdef _WIN32
  return "\\:/";
#else
  return "/";
#endif
}

size_t FileNameStart(std::string_view path, std::string_view separators) {
  const size_t last = path.find_last_of(separators);
  return last == std::string_view::npos ? 0 : last + 1;
}

// In "a.b/c" the dot at 1 precedes the name start at 4, so there is no extension; in ".poisk" both
// are 0 and the whole name counts as one.
size_t ExtensionStart(std::string_view path, std::string_view separators) {
  const size_t dot = path.rfind('.');
  return dot == std::string_view::npos || dot < FileNameStart(path, separators) ? std::string_view::npos : dot;
}

}  // namespace lexivor
