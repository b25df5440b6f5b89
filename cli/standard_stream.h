// SPDX-License-Identifier: GPL-3.0-or-later
// How the tool's text leaves it through standard output and standard error. A Windows
// console shows the UTF-16 text given to WriteConsoleW right whatever its code page, so a
// console gets that; a file or a pipe gets the bytes of the text's own encoding, with the line
// ends of the system's own tools: CR LF on Windows, LF elsewhere.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "cli_options.h"

namespace lexivor::cli {

/// One piece of output as it leaves the tool: `wide` for a console, else `bytes`.
struct StreamOutput {
  bool toConsole = false;  ///< written with WriteConsoleW (Windows only)
  std::wstring wide;       ///< the text in UTF-16, lines ending in CR LF, when toConsole
  std::string bytes;       ///< the text in its encoding, with the system's line ends, when not
};

/// What TEXT (in ENCODING, lines ending in LF) becomes on a stream that is a console or not.
/// Only Windows has a console of its own; elsewhere the bytes pass unchanged.
StreamOutput ForStream(bool isConsole, std::string_view text, Encoding encoding);

/// Standard output or standard error, looked at once: is it a Windows console?
class StandardStream {
 public:
  explicit StandardStream(std::FILE* file);

  /// Writes TEXT, in ENCODING with LF line ends.
  void Write(std::string_view text, Encoding encoding);

  /// Whether a write was not taken whole (a full disk, a closed pipe, a console that refused).
  bool Failed() const { return failed_; }

 private:
  std::FILE* file_;
  bool console_;
  bool failed_ = false;
};

/// The tool's standard output and standard error.
StandardStream& StandardOutput();
StandardStream& StandardError();

}  // namespace lexivor::cli
