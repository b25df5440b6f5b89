// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 bytes of the engine as Qt text and back. Result panes can hold a million
// words, so the conversion goes through one table of 256 characters, not through UTF-8.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lexivor {

/// Windows-1251 bytes as text.
QString FromCp1251(std::string_view bytes);

/// Text as Windows-1251 bytes; a character the code page cannot hold becomes "?".
std::string ToCp1251(const QString& text);

}  // namespace lexivor
