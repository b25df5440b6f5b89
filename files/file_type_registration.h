// SPDX-License-Identifier: GPL-3.0-or-later
// Registering the dictionary file type ".poisk" with the desktop, so that opening such a
// file starts this program with the file's path as its argument, and removing that again.
// Windows: four keys under HKEY_CLASSES_ROOT. Linux: a per-user MIME type, icon, desktop
// entry and default.
#pragma once

#include <string>
#include <vector>

namespace lexivor {

/// Registers ".poisk" for the running program. Writes every time, replacing this program's
/// earlier registration. Throws FileError with a message naming the key or file on failure.
void RegisterFileType();

/// The same for the program file `programPath` (a full path); RegisterFileType() calls it
/// with the running program's path.
void RegisterFileType(const std::string& programPath);

/// Removes what RegisterFileType() wrote for the running program, and only that: a
/// registration that starts another program stays whole, and so does what other programs
/// keep beside ours. Returns what was removed, one item each (a file's full path, a registry
/// key's or value's full name), in the system's narrow encoding; empty when nothing of ours
/// was there. Throws FileError naming the file or key that could not be removed.
std::vector<std::string> UnregisterFileType();

/// The same for the program file `programPath` (a full path).
std::vector<std::string> UnregisterFileType(const std::string& programPath);

}  // namespace lexivor
