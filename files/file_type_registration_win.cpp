// SPDX-License-Identifier: GPL-3.0-or-later
// The ".poisk" file type in the Windows registry: four keys under HKEY_CLASSES_ROOT, each
// given its default value through the ANSI interface, so the description is stored from
// its Windows-1251 bytes. Every key handle is released on every path, errors included.
// HKEY_CLASSES_ROOT puts what is written under HKCU or HKLM, by the user's rights, so the
// removal looks in both, as the uninstaller does.
#include <windows.h>

#include <shlobj.h>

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

// One of the two places of HKEY_CLASSES_ROOT's keys, with the name the removal reports.
struct ClassesRoot {
  HKEY hive;
  const char* name;
};
const ClassesRoot kClassesRoots[] = {{HKEY_CURRENT_USER, "HKEY_CURRENT_USER\\Software\\Classes"},
                                     {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE\\Software\\Classes"}};
constexpr char kProgId[] = "Lexivor";

LSTATUS OpenClasses(const ClassesRoot& root, REGSAM access, OpenKey& key) {
  return RegOpenKeyExA(root.hive, "Software\\Classes", 0, access, key.Receive());
}

// The default value of `path` under `classes`; empty when the key or the value is missing
// or is not a string.
std::string ReadDefault(HKEY classes, const char* path) {
  OpenKey key;
  if (RegOpenKeyExA(classes, path, 0, KEY_QUERY_VALUE, key.Receive()) != ERROR_SUCCESS) return {};
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExA(key.get(), "", nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return {};
  std::string value(size, '\0');
  if (RegQueryValueExA(key.get(), "", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS)
    return {};
  value.resize(size);
  while (!value.empty() && value.back() == '\0') value.pop_back();
  return value;
}

[[noreturn]] void ThrowRemovalError(const std::string& name, LSTATUS status) {
  throw FileError(cp1251::Literal("Нельзя удалить из реестра ") + name + ". ", static_cast<int>(status));
}

// Whether `key` holds no value and no subkey any more.
bool IsEmptyKey(HKEY key) {
  DWORD subkeys = 0, values = 0;
  return RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                          nullptr, nullptr) == ERROR_SUCCESS &&
         subkeys == 0 && values == 0;
}

// Removes our registration under one root when its open command starts `programPath`: the
// ProgID with all under it, and ".poisk"'s default value while it names that ProgID (the
// key too once nothing else is in it). A root the user may not write is passed over when
// it holds nothing of ours.
void RemoveUnder(const ClassesRoot& root, const std::string& programPath, std::vector<std::string>& removed) {
  OpenKey reading;
  if (OpenClasses(root, KEY_READ, reading) != ERROR_SUCCESS) return;
  if (ReadDefault(reading.get(), "Lexivor\\shell\\open\\command") != "\"" + programPath + "\" \"%1\"") return;
  const std::string progId = std::string(root.name) + "\\" + kProgId;
  OpenKey classes;
  if (const LSTATUS status = OpenClasses(root, KEY_READ | KEY_WRITE | DELETE, classes); status != ERROR_SUCCESS)
    ThrowRemovalError(progId, status);
  if (const LSTATUS status = RegDeleteTreeA(classes.get(), kProgId); status != ERROR_SUCCESS)
    ThrowRemovalError(progId, status);
  if (const LSTATUS status = RegDeleteKeyA(classes.get(), kProgId);
      status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    ThrowRemovalError(progId, status);
  removed.push_back(progId);

  if (ReadDefault(classes.get(), ".poisk") != kProgId) return;
  const std::string extension = std::string(root.name) + "\\.poisk";
  OpenKey poisk;
  LSTATUS status = RegOpenKeyExA(classes.get(), ".poisk", 0, KEY_READ | KEY_SET_VALUE, poisk.Receive());
  if (status == ERROR_SUCCESS) status = RegDeleteValueA(poisk.get(), "");
  if (status != ERROR_SUCCESS) ThrowRemovalError(extension, status);
  if (!IsEmptyKey(poisk.get())) {
    removed.push_back(extension + cp1251::Literal(" (значение по умолчанию)"));
    return;
  }
  if (status = RegDeleteKeyA(classes.get(), ".poisk"); status != ERROR_SUCCESS) ThrowRemovalError(extension, status);
  removed.push_back(extension);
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

std::vector<std::string> UnregisterFileType() { return UnregisterFileType(ProgramPath()); }

std::vector<std::string> UnregisterFileType(const std::string& programPath) {
  std::vector<std::string> removed;
  for (const ClassesRoot& root : kClassesRoots) RemoveUnder(root, programPath, removed);
  // Explorer forgets the type's icon and program at once.
  if (!removed.empty()) SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
  return removed;
}

}  // namespace lexivor
