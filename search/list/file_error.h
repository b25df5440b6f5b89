// SPDX-License-Identifier: GPL-3.0-or-later
// Errors of file access, carrying the message the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace lexivor {

/// A file could not be read or written; what() is the message for the error box, in the
/// system's narrow encoding (UTF-8 on Linux). An error the system reported keeps its number
/// and the text before the system's description, so that a front end can give the
/// description in its own words.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message) : std::runtime_error(message) {}
  /// `frame` followed by the system's description of `error`.
  FileError(const std::string& frame, int error);
  /// `frame` followed by a reason of the program's own, which no system error number names
  /// (SystemError() is 0).
  FileError(const std::string& frame, const std::string& reason);

  /// The message up to the system's description ("Cannot open file "…". "), or empty.
  const std::string& Frame() const { return frame_; }
  /// The system's error number (errno, or GetLastError on Windows); 0 when none.
  int SystemError() const { return error_; }

 private:
  std::string frame_;
  int error_ = 0;
};

/// The operating system's description of an error number, with no trailing full stop or
/// line end.
std::string SystemErrorText(int error);

/// "Cannot open file "<full path>". <description>"
FileError OpenError(const std::string& path, int error);

/// "Cannot open file "<full path>". Никто не пишет в канал": a pipe or FIFO gave nothing to
/// read within the wait (file_read.h), most often a FIFO no program has opened for writing.
FileError NoWriterError(const std::string& path);

/// "Cannot open file "<full path>". Устройство не даёт данных": a device (a terminal, a
/// socket) gave nothing to read within the wait.
FileError NoDataError(const std::string& path);

/// The full path of a file name, as the messages show it; "-", standard input's name, stays "-".
std::string FullPath(const std::string& path);

}  // namespace lexivor
