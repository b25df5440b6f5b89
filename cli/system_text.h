// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tool meets the system's own text: its arguments, the file name it opens, the
// system's error messages and its standard streams. The tool works in UTF-8; on Linux these
// are UTF-8 already, on Windows the narrow (ANSI) interface uses the user's code page, so the
// arguments come from the wide command line and names and messages are converted.
#pragma once

#include <string>
#include <vector>

namespace lexivor::cli {

/// The program's arguments, the program itself left out, in UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

/// A UTF-8 file name as the system's narrow file functions take it. On Windows a character
/// that the code page cannot hold becomes "?", which no file name contains, so the open
/// fails with the system's own message.
std::string SystemFileName(const std::string& utf8);

/// A message made by the system's narrow interface (a file error) in UTF-8.
std::string SystemTextToUtf8(const std::string& text);

/// Makes the standard streams pass bytes through unchanged: on Windows the C library would
/// turn LF into CR LF itself, where standard_stream.h decides the line ends, and would read
/// CR LF of standard input as LF and stop at Ctrl+Z.
void PrepareStandardStreams();

}  // namespace lexivor::cli
