// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a dictionary file for the word list: whole into a page block that the words then
// point into, or piece by piece against bytes already held, so that re-reading an unchanged
// file needs no second copy of it. Both fail as ReadFileBytes does.
//
// A regular file is read whole. A pipe, FIFO or device can be read only once and may never
// end: it is read up to its first NUL byte (where a list's text ends anyway), and a read that
// gets nothing within two seconds (a FIFO no program writes into) is refused with
// NoWriterError or NoDataError instead of waiting on. The name "-" reads standard input.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "page_block.h"

namespace lexivor {

/// The name under which the readers take standard input, as grep does.
inline constexpr std::string_view kStandardInput = "-";

/// How a file's bytes were read.
struct FileReading {
  /// A regular file opened by its name: reading it again shows whether it changed. A pipe,
  /// FIFO, device or standard input was read once, and that reading is all there is.
  bool rereadable = true;
  /// The bytes are the file's to its end; false when reading stopped at a NUL byte (a pipe or
  /// device is read no further), the NUL then being the last byte held.
  bool toEnd = true;
};

/// The bytes of a file in a page block.
struct FileText {
  PageBlock block;  ///< the bytes, then at least the asked padding, zeroed
  size_t size = 0;  ///< number of bytes of the file
  FileReading reading;
};

/// Reads the whole file, followed by `padding` zero bytes. Throws FileError "Cannot open
/// file "%s". %s" when it cannot be opened or read.
FileText ReadFileText(const std::string& path, size_t padding);

/// Nothing when the file holds exactly the bytes `known`, otherwise the file's bytes. Reads
/// in pieces and compares as it goes. Throws FileError as ReadFileText.
std::optional<std::string> ReadFileIfChanged(const std::string& path, std::string_view known);

/// A file compared with the bytes `known` in numbered pieces, which any threads may compare
/// in any order (a task pool's, beside other work): each piece is read at its place. The
/// file is opened by the constructor, which throws FileError as ReadFileText; a file of
/// another size, or not a regular one, differs from the start.
class FileComparison {
 public:
  FileComparison(const std::string& path, std::string_view known);
  ~FileComparison();
  FileComparison(const FileComparison&) = delete;
  FileComparison& operator=(const FileComparison&) = delete;

  /// The number of pieces, the last one a look past the end of `known`.
  size_t Pieces() const;
  /// Compares piece `at` (each once), unless a difference was seen already. Throws FileError
  /// when the file cannot be read.
  void Compare(size_t at);
  /// Whether a difference was seen: the pieces left need no comparing.
  bool Differs() const;
  /// Once every piece has been compared: whether the file holds exactly `known`.
  bool Same() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lexivor
