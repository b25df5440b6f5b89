// SPDX-License-Identifier: GPL-3.0-or-later
// The short name of a dictionary path as the window caption shows it: the file name
// without its extension, cut by the same rule as every path (path_parts.h). The separators
// are a parameter so that both platforms' sets can be tested.
#pragma once

#include <QString>
#include <string_view>

#include "path_parts.h"

namespace lexivor {

/// The part of `path` after its last separator, less the extension: the part of the path
/// from its last "." on when that "." comes after the last separator ("C:\dict\words.txt"
/// gives "words" with Windows' separators, "D:\a.b\list" gives "list", "x.y.poisk" gives "x.y").
QString ShortFileName(const QString& path, std::string_view separators = PathSeparators());

}  // namespace lexivor
