// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the program's start, run by command_line_test: it takes the raw command
// line that Windows gives it (GetCommandLineA), splits it by the program's rules, joins the
// arguments into the dictionary's name and loads that dictionary, then writes what it saw
// to the file named by LEXIVOR_PROBE_REPORT. Started with the single argument --register it
// registers ".poisk" for itself instead, as saving a dictionary does. Like the program it
// holds the running mark; with LEXIVOR_PROBE_HOLD naming a file it stays running, after its
// report, while that file exists (at most two minutes), as an open window would.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "command_line.h"
#include "file_error.h"
#include "file_type_registration.h"
#include "running_mark.h"
#include "search_engine.h"

int main() {
  using namespace lexivor;
  MarkProgramRunning();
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
  const bool written = std::fclose(out) == 0;
  if (const char* hold = std::getenv("LEXIVOR_PROBE_HOLD"))
    for (int i = 0; i < 1200 && GetFileAttributesA(hold) != INVALID_FILE_ATTRIBUTES; ++i) Sleep(100);
  return written ? 0 : 2;
}
