// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of failed file access.
#include "file_error.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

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
  if (path == "-") return path;
#ifdef _WIN32
  // Through the ANSI interface, as the file is opened: std::filesystem would read the
  // bytes of a Windows-1251 name as Latin-1 and give them back as UTF-8.
  std::string full(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    if (length < full.size()) return full.substr(0, length);
    full.resize(length);
  }
#else
  std::error_code ec;
  auto full = std::filesystem::absolute(std::filesystem::path(path), ec);
  return ec ? path : full.lexically_normal().string();
#endif
}

FileError::FileError(const std::string& frame, int error)
    : std::runtime_error(frame + SystemErrorText(error)), frame_(frame), error_(error) {}

FileError::FileError(const std::string& frame, const std::string& reason)
    : std::runtime_error(frame + reason), frame_(frame) {}

namespace {

std::string OpenFrame(const std::string& path) { return "Cannot open file \"" + FullPath(path) + "\". "; }

// A UTF-8 text in the system's narrow encoding, as what() is given.
std::string Narrow(const char* utf8) {
#ifdef _WIN32
  const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), wideLength);
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text.data(), length, nullptr, nullptr);
  text.resize(std::strlen(text.c_str()));
  return text;
#else
  return utf8;
#endif
}

}  // namespace

FileError OpenError(const std::string& path, int error) { return FileError(OpenFrame(path), error); }

FileError NoWriterError(const std::string& path) { return FileError(OpenFrame(path), Narrow("Никто не пишет в канал")); }

FileError NoDataError(const std::string& path) { return FileError(OpenFrame(path), Narrow("Устройство не даёт данных")); }

}  // namespace lexivor
