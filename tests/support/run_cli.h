// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor-cli run as a black box, its output read back with LF line ends. A file or a pipe
// gets CR LF from the tool on Windows, as from the system's own tools, and LF elsewhere;
// every run checks that, so the tests compare one text on both systems.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace lexivor::test {

/// TEXT with its line ends checked against the system's and made LF.
inline std::string WithLfLineEnds(const std::string& text, const char* stream) {
  std::string lf;
  lf.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
#ifdef _WIN32
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
      ADD_FAILURE() << stream << " has a line ending in LF alone at byte " << i << " (Windows wants CR LF)";
      return text;
    }
    if (crlf) continue;
#else
    if (crlf) {
      ADD_FAILURE() << stream << " has a line ending in CR LF at byte " << i << " (LF outside Windows)";
      return text;
    }
#endif
    lf += text[i];
  }
  return lf;
}

/// Runs ARGV (argv[0] the tool) as RunProgram does, with `input` on standard input when
/// given; the two streams with LF line ends.
inline ProgramResult RunCli(const std::vector<std::string>& argv, const std::string* input = nullptr) {
  ProgramResult r = RunProgram(argv, input);
  r.out = WithLfLineEnds(r.out, "standard output");
  r.err = WithLfLineEnds(r.err, "standard error");
  return r;
}

}  // namespace lexivor::test
