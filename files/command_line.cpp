// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line splitting by the rules the program has always used on Windows.
#include "command_line.h"

namespace lexivor {
namespace {

bool IsSeparator(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}

// Reads the item that starts at or after `at`; returns the position after it.
size_t NextItem(std::string_view line, size_t at, std::string& item) {
  item.clear();
  auto ch = [&](size_t i) { return i < line.size() ? line[i] : '\0'; };
  for (;;) {
    while (ch(at) != '\0' && IsSeparator(ch(at))) ++at;
    if (ch(at) == '"' && ch(at + 1) == '"')
      at += 2;
    else
      break;
  }
  while (ch(at) != '\0' && !IsSeparator(ch(at))) {
    if (ch(at) == '"') {
      ++at;
      while (ch(at) != '\0' && ch(at) != '"') item += line[at++];
      if (ch(at) != '\0') ++at;
    } else {
      item += line[at++];
    }
  }
  return at;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  // A NUL ends the command line, as it does for the system.
  commandLine = commandLine.substr(0, commandLine.find('\0'));
  std::vector<std::string> items;
  std::string item;
  size_t at = NextItem(commandLine, 0, item);
  items.push_back(item);  // the program, even when empty
  for (;;) {
    at = NextItem(commandLine, at, item);
    if (item.empty()) break;
    items.push_back(item);
  }
  return items;
}

std::string DictionaryFromArguments(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) {
    if (&argument != &arguments.front()) joined += ' ';
    joined += argument;
  }
  return joined;
}

}  // namespace lexivor
