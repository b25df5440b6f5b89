// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the program's start, run by command_line_test: it takes the raw command
// line that Windows gives it (GetCommandLineA), splits it by the program's rules, joins the
// arguments into the dictionary's name and loads that dictionary, then writes what it saw
// to the file named by LEXIVOR_PROBE_REPORT. Started with the single argument --register it
// registers ".poisk" for itself instead, as saving a dictionary does.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "command_line.h"
#include "file_error.h"
#include "file_type_registration.h"
#include "search_engine.h"

int main() {
  using namespace lexivor;
  const std::vector<std::string> items = SplitCommandLine(GetCommandLineA());
  const std::vector<std::string> arguments(items.begin() + 1, items.end());
  const std::string dictionary = DictionaryFromArguments(arguments);
  std::string report = "arguments=" + std::to_string(arguments.size()) + "\ndictionary=" + dictionary + "\n";
  try {
    if (dictionary == "--register") {
      RegisterFileType();
      report += "registered\n";
    } else if (!dictionary.empty()) {
      SearchEngine engine;
      engine.LoadSlovar(dictionary);
      report += "words=" + std::to_string(engine.Slovar->size()) + "\n";
    }
  } catch (const FileError& e) {
    report += std::string("error=") + e.what() + "\n";
  }
  const char* reportFile = std::getenv("LEXIVOR_PROBE_REPORT");
  std::FILE* out = reportFile != nullptr ? std::fopen(reportFile, "wb") : stdout;
  if (out == nullptr) return 2;
  std::fwrite(report.data(), 1, report.size(), out);
  return std::fclose(out) == 0 ? 0 : 2;
}
