// SPDX-License-Identifier: GPL-3.0-or-later
// Where the file name and its extension start in a path, by the folder separators of the
// platform the program runs on: "\", ":" and "/" on Windows, "/" elsewhere, where the other
// two are characters of a name. The window's caption and the name a saved dictionary is
// written to both cut paths by this one rule. Plain C++, so that it builds without the
// window toolkit.
#pragma once

#include <cstddef>
#include <string_view>

namespace lexivor {

/// Folder separators of the platform the program runs on.
std::string_view PathSeparators();

/// Where the file-name part of `path` begins: after its last separator (0 when it has none).
size_t FileNameStart(std::string_view path, std::string_view separators = PathSeparators());

/// Where the extension of `path` begins: at its last "." when that "." stands in the
/// file-name part; std::string_view::npos when the path has no extension.
size_t ExtensionStart(std::string_view path, std::string_view separators = PathSeparators());

}  // namespace lexivor
