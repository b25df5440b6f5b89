// SPDX-License-Identifier: GPL-3.0-or-later
// Registering the dictionary file type ".poisk" with the desktop, so that opening such a
// file starts this program with the file's path as its argument. Windows: four keys under
// HKEY_CLASSES_ROOT. Linux: a per-user MIME type, icon, desktop entry and default.
#pragma once

#include <string>

namespace lexivor {

/// Registers ".poisk" for the running program. Writes every time, replacing this program's
/// earlier registration. Throws FileError with a message naming the key or file on failure.
void RegisterFileType();

/// The same for the program file `programPath` (a full path); RegisterFileType() calls it
/// with the running program's path.
void RegisterFileType(const std::string& programPath);

}  // namespace lexivor
