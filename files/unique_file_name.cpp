// SPDX-License-Identifier: GPL-3.0-or-later
// The free name for a saved dictionary. Names are handled as strings, the way the save
// dialog returns them; the file system is only asked whether a name is taken.
#include "unique_file_name.h"

#include <filesystem>
#include <system_error>

#include "path_parts.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace lexivor {
namespace {

// The path with its extension replaced by `extension`, or with `extension` appended when it
// has none.
std::string WithExtension(const std::string& path, const std::string& extension) {
  const size_t dot = ExtensionStart(path);
  if (dot == std::string::npos) return path + extension;
  return path.substr(0, dot) + extension;
}

// A name is taken when it denotes an entry that is not a folder. A dangling symbolic link
// counts as taken: writing there would replace the link.
#ifdef _WIN32
// Asked through the ANSI interface, as the file will be written: std::filesystem would read
// the bytes of a Windows-1251 name as Latin-1 and look at another name.
bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
#else
bool FileExists(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path p(path);
  const fs::file_status target = fs::status(p, ec);
  if (fs::exists(target)) return !fs::is_directory(target);
  const fs::file_status link = fs::symlink_status(p, ec);
  return fs::is_symlink(link);
}
#endif

}  // namespace

std::string UniqueFileName(const std::string& chosen, const std::string& defaultExtension) {
  const std::string candidate = WithExtension(chosen, defaultExtension);
  if (!FileExists(chosen) && !FileExists(candidate)) return candidate;
  const std::string stem = candidate.substr(0, candidate.size() - defaultExtension.size());
  for (unsigned long long n = 1;; ++n) {
    std::string numbered = stem + "(" + std::to_string(n) + ")" + defaultExtension;
    if (!FileExists(numbered)) return numbered;
  }
}

}  // namespace lexivor
