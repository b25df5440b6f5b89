// Messages of failed file access.
#include "file_error.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace lexivor {

std::string SystemErrorText(int error) {
#ifdef _WIN32
  // Windows error codes (GetLastError), described by the system in the user's language.
  std::string text = std::system_category().message(error);
#else
  std::string text = std::generic_category().message(error);
#endif
  while (!text.empty() && (text.back() == '.' || text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return text;
}

std::string FullPath(const std::string& path) {
  std::error_code ec;
  auto full = std::filesystem::absolute(std::filesystem::path(path), ec);
  return ec ? path : full.lexically_normal().string();
}

FileError OpenError(const std::string& path, int error) {
  return FileError("Cannot open file \"" + FullPath(path) + "\". " + SystemErrorText(error));
}

}  // namespace lexivor
