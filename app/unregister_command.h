// SPDX-License-Identifier: GPL-3.0-or-later
// `lexivor --unregister`: the ".poisk" registration that saving a dictionary makes, removed
// from the command line, with no window, so that a copy run from a folder (the portable zip)
// leaves nothing behind when the folder goes.
#pragma once

namespace lexivor {

/// Removes the registration for the running program and says in a line on standard output
/// what went (or that nothing was registered); a failure is told on standard error. Needs a
/// QCoreApplication. Returns the program's exit status: 0, or 1 on failure.
int RunUnregister();

}  // namespace lexivor
