// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary named on the command line, read on a thread of its own from the program's
// first line, while Qt connects to the display, loads its fonts and builds the window: the
// read of a million-word list is then done, or nearly, when the window first shows. The
// window takes it only if it names the same file (Qt may take options of its own out of the
// arguments), and a read that failed fails there, before the window appears, as a read of
// its own would. Every read of a dictionary by the window goes the same way (ReadAside), so
// that no file holds the window's thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "background_read.h"
#include "search_engine.h"

namespace lexivor {

/// A dictionary file's words and what they were read as.
struct DictionaryWords {
  std::shared_ptr<const WordList> list;
  DictionaryEncoding readAs = DictionaryEncoding::Cp1251;
};

/// Starts reading the dictionary file `path` on a thread of its own (encoding as the window
/// reads: UTF-8 where the bytes say so, else Windows-1251).
BackgroundRead<DictionaryWords> ReadAside(const std::string& path);

class DictionaryPreload {
 public:
  /// Starts reading `path` (nothing for an empty path).
  explicit DictionaryPreload(std::string path);
  /// A read still going is left to itself: a FIFO no one writes to must not hold the exit.
  ~DictionaryPreload() = default;
  DictionaryPreload(const DictionaryPreload&) = delete;
  DictionaryPreload& operator=(const DictionaryPreload&) = delete;

  /// The read, when it is of `path` and was not taken before, to be waited for; nothing
  /// otherwise.
  std::optional<BackgroundRead<DictionaryWords>> Take(const std::string& path);

 private:
  std::string path_;
  std::optional<BackgroundRead<DictionaryWords>> read_;
};

}  // namespace lexivor
