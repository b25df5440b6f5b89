// Errors of file access, carrying the message the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace lexivor {

/// A file could not be read or written; what() is the message for the error box, in the
/// system's narrow encoding (UTF-8 on Linux).
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The operating system's description of an error number, with no trailing full stop or
/// line end.
std::string SystemErrorText(int error);

/// "Cannot open file "<full path>". <description>"
FileError OpenError(const std::string& path, int error);

/// The full path of a file name, as the messages show it.
std::string FullPath(const std::string& path);

}  // namespace lexivor
