// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests built as Windows programs: the system's own description of an error
// code, full paths as Windows expands them, the running test program, and temporary folders
// with ANSI (Windows-1251) names.
#pragma once

#include <windows.h>

#include <string>

namespace lexivor::test {

/// FormatMessage's description of a Windows error code in the user's language, without the
/// trailing ".\r\n" that Windows' descriptions carry.
inline std::string WindowsDescription(DWORD error) {
  char buffer[1024];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                buffer, sizeof buffer, nullptr);
  std::string text(buffer, length);
  while (!text.empty() && (text.back() == '.' || text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return text;
}

/// The same description in UTF-8, as lexivor-cli prints it.
inline std::string WindowsDescriptionUtf8(DWORD error) {
  wchar_t buffer[1024];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                buffer, 1024, nullptr);
  while (length > 0 && (buffer[length - 1] == L'.' || buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' ||
                        buffer[length - 1] == L' '))
    --length;
  std::string text(static_cast<size_t>(length) * 4, '\0');
  text.resize(static_cast<size_t>(
      WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), static_cast<int>(text.size()), nullptr, nullptr)));
  return text;
}

/// The full path of `path` as GetFullPathNameA expands it.
inline std::string WindowsFullPath(const std::string& path) {
  char full[MAX_PATH * 4];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return std::string(full, length);
}

/// The full path of the running program, as GetModuleFileNameA gives it.
inline std::string ProgramFile() {
  char buffer[MAX_PATH * 4];
  DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  return std::string(buffer, length);
}

/// The folder of the running program, with its trailing backslash.
inline std::string ProgramFolder() {
  std::string path = ProgramFile();
  return path.substr(0, path.find_last_of('\\') + 1);
}

/// A fresh folder under the Windows temporary folder (ANSI names), removed with its content.
class WinTempDir {
 public:
  WinTempDir() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    for (unsigned n = GetTickCount();; ++n) {
      path_ = std::string(base) + "lexivor-win-" + std::to_string(n);
      if (CreateDirectoryA(path_.c_str(), nullptr)) break;
    }
  }
  ~WinTempDir() { Remove(path_); }
  WinTempDir(const WinTempDir&) = delete;
  WinTempDir& operator=(const WinTempDir&) = delete;

  /// The folder's full path, without a trailing backslash.
  const std::string& Path() const { return path_; }

  /// Creates the subfolder `name` (ANSI, may hold blanks) and returns its full path.
  std::string Folder(const std::string& name) const {
    std::string path = path_ + "\\" + name;
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
  }

  /// Writes `bytes` to the file `name` (relative to this folder) and returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::string path = path_ + "\\" + name;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
      CloseHandle(file);
    }
    return path;
  }

 private:
  static void Remove(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        std::string path = folder + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Remove(path);
        else DeleteFileA(path.c_str());
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
  }

  std::string path_;
};

}  // namespace lexivor::test
