// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the command-line splitting: any command line must split without a crash, the
// program item always comes first, and no argument is empty or holds a double quote.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  auto items = lexivor::SplitCommandLine(line);
  if (items.empty()) std::abort();
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i].empty() || items[i].find('"') != std::string::npos) std::abort();
  std::vector<std::string> arguments(items.begin() + 1, items.end());
  const std::string joined = lexivor::DictionaryFromArguments(arguments);
  if (arguments.empty() != joined.empty()) std::abort();
  return 0;
}
