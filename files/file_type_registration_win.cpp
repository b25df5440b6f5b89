// SPDX-License-Identifier: GPL-3.0-or-later
// The ".poisk" file type in the Windows registry: four keys under HKEY_CLASSES_ROOT, each
// given its default value through the ANSI interface, so the description is stored from
// its Windows-1251 bytes. Every key handle is released on every path, errors included.
#include <windows.h>

#include <string>
#include <vector>

#include "cp1251.h"
#include "file_error.h"
#include "file_type_registration.h"

namespace lexivor {
namespace {

// Owns an open key and closes it (without forcing it to disk) when it goes out of scope.
class OpenKey {
 public:
  OpenKey() = default;
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  HKEY* Receive() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// Creates the key under HKEY_CLASSES_ROOT with every missing key on its path (an existing
// key is simply opened), non-volatile, with full access.
LSTATUS CreateKey(const std::string& path, OpenKey& key) {
  return RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                         KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr);
}

void WriteKey(const std::string& path, const std::string& value) {
  {
    OpenKey created;
    if (CreateKey(path, created) != ERROR_SUCCESS) throw FileError("Failed to create key " + path);
  }
  // Opened again for writing; when that fails no key is current and the write below fails.
  OpenKey current;
  const bool opened = CreateKey(path, current) == ERROR_SUCCESS;
  const auto* data = reinterpret_cast<const BYTE*>(value.c_str());
  const auto size = static_cast<DWORD>(value.size() + 1);  // with the terminating NUL
  if (!opened || RegSetValueExA(current.get(), "", 0, REG_SZ, data, size) != ERROR_SUCCESS)
    throw FileError("Failed to set data for ''");
}

// The full path of the running program, however long.
std::string ProgramPath() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

void RegisterFileType() { RegisterFileType(ProgramPath()); }

void RegisterFileType(const std::string& programPath) {
  WriteKey(".poisk", "Lexivor");
  WriteKey("Lexivor", cp1251::Literal("Словарь для Lexivor"));
  WriteKey("Lexivor\\DefaultIcon", programPath + ",0");
  WriteKey("Lexivor\\shell\\open\\command", "\"" + programPath + "\" \"%1\"");
}

}  // namespace lexivor
