// SPDX-License-Identifier: GPL-3.0-or-later
// The mark a running Lexivor leaves for its installer and uninstaller: on Windows a named
// mutex, held from the program's start to its end, which they look for before they replace
// or remove the program's files (a running program's files cannot be removed, and the open
// window would lose its dictionaries). Elsewhere there is nothing to mark.
#pragma once

namespace lexivor {

/// Marks this process as a running Lexivor until it ends. Several may run at once: each holds
/// the same mutex. A mark that cannot be made is not an error; the program runs on.
void MarkProgramRunning();

}  // namespace lexivor
