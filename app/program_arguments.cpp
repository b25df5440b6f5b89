// SPDX-License-Identifier: GPL-3.0-or-later
// Where the arguments come from on each platform.
#include "program_arguments.h"

#ifdef _WIN32
#include <windows.h>

#include "command_line.h"
#endif

namespace lexivor {

std::vector<std::string> ProgramArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  // The raw line, so that quoting and runs of blanks follow the program's own rules.
  std::vector<std::string> items = SplitCommandLine(GetCommandLineA());
  items.erase(items.begin());
  return items;
#else
  return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

bool AsksToUnregister(const std::vector<std::string>& arguments) {
  return arguments.size() == 1 && arguments.front() == kUnregisterOption;
}

}  // namespace lexivor
