// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: how a raw Windows command line is split into arguments, and
// how the arguments name the dictionary to open. Plain C++ so that the rules can be tested,
// fuzzed and built for Windows without the window toolkit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexivor {

/// Splits a raw command line into its items, the program itself first. Items are separated
/// by runs of characters with codes 1 to 32; a double quote opens a stretch that runs to
/// the next double quote or to the end and may hold blanks; the quotes are dropped; two
/// double quotes where an item would start are skipped; there is no escape character.
/// The list ends before the first item that comes out empty.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

/// The dictionary named by the arguments (the items after the program): all of them joined
/// with single blanks, so an unquoted path with single blanks is rebuilt whole. Empty when
/// there are no arguments.
std::string DictionaryFromArguments(const std::vector<std::string>& arguments);

}  // namespace lexivor
