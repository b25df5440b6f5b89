// SPDX-License-Identifier: GPL-3.0-or-later
// fontconfig's set-up (reading its configuration and font caches, some 7 ms) done on a thread of
// its own from the program's first line, while Qt connects to the display: Qt's font database
// then finds fontconfig ready when the window's font is first asked for. Nothing to do where Qt
// does not use fontconfig (Windows).
#pragma once

#include <thread>

namespace lexivor {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  /// Waits for the set-up, if it is still going.
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace lexivor
