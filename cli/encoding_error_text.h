// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's words for a list that --encoding utf-8 (or the detection) reads as UTF-8 and
// that is none: the engine's error names only the line, the tool names the file too.
#pragma once

#include <string>

#include "dictionary_encoding.h"

namespace lexivor::cli {

/// "FILE: строка N — …" for the list `file` (UTF-8, as given on the command line).
std::string EncodingErrorText(const std::string& file, const EncodingError& error);

}  // namespace lexivor::cli
