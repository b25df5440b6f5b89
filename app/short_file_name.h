// SPDX-License-Identifier: GPL-3.0-or-later
// The short name of a dictionary path as the window caption shows it: the file name
// without its extension. Windows paths end their folder at "\" or ":" (and "/"), Linux
// paths at "/" only, so the separators are a parameter and both sets can be tested.
#pragma once

#include <QString>

namespace lexivor {

/// Folder separators of the platform the program runs on.
QString PathSeparators();

/// The part of `path` after its last separator, less the extension: the part of the path
/// from its last "." on when that "." comes after the last separator ("C:\dict\words.txt"
/// gives "words", "D:\a.b\list" gives "list", "x.y.poisk" gives "x.y").
QString ShortFileName(const QString& path, const QString& separators = PathSeparators());

}  // namespace lexivor
