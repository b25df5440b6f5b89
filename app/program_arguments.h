// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line items after the program, as RunFromFile joins them into a dictionary
// path, or the one option that asks for something else than the window. On Windows they come
// from the raw command line split by the program's own rules; elsewhere the system has split
// them already.
#pragma once

#include <string>
#include <vector>

namespace lexivor {

/// The arguments after the program itself, in order, as bytes.
std::vector<std::string> ProgramArguments(int argc, char** argv);

/// The option that removes the ".poisk" registration instead of opening the window.
inline constexpr char kUnregisterOption[] = "--unregister";

/// Whether `arguments` are that option alone; with anything beside it they name a dictionary.
bool AsksToUnregister(const std::vector<std::string>& arguments);

}  // namespace lexivor
