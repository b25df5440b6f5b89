// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary named on the command line, read on a thread of its own from the program's
// first line, while Qt connects to the display, loads its fonts and builds the window: the
// read of a million-word list is then done, or nearly, when the window first shows. The
// window takes it only if it names the same file (Qt may take options of its own out of the
// arguments), and a read that failed fails there, before the window appears, as a read of
// its own would.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "search_engine.h"

namespace lexivor {

class DictionaryPreload {
 public:
  /// Starts reading `path` (nothing for an empty path).
  explicit DictionaryPreload(std::string path);
  /// Waits for the read, if it is still going.
  ~DictionaryPreload();
  DictionaryPreload(const DictionaryPreload&) = delete;
  DictionaryPreload& operator=(const DictionaryPreload&) = delete;

  /// What was read, when it was `path` and was not taken before: waits for the read and
  /// throws its error. Nothing otherwise.
  struct Words {
    std::shared_ptr<const WordList> list;
    DictionaryEncoding readAs = DictionaryEncoding::Cp1251;
  };
  std::optional<Words> Take(const std::string& path);

 private:
  std::string path_;
  std::future<Words> read_;
};

}  // namespace lexivor
