// SPDX-License-Identifier: GPL-3.0-or-later
// The ".poisk" file type in the Windows registry, read back through the ANSI interface:
// the four default values as the program writes them, the description in Windows-1251,
// and nothing else under the keys touched. Writes HKEY_CLASSES_ROOT, so it runs only under
// Wine, whose registry belongs to a throw-away prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "cp1251.h"
#include "file_type_registration.h"

namespace lexivor {
namespace {

bool UnderWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

struct Value {
  DWORD type = REG_NONE;
  std::string bytes;  // as stored, the terminating NUL included
};

// A value of a key under HKEY_CLASSES_ROOT; type REG_NONE when it is missing.
Value Read(const std::string& key, const char* name = "") {
  HKEY handle = nullptr;
  Value value;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return value;
  DWORD size = 0;
  if (RegQueryValueExA(handle, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
    value.bytes.resize(size);
    RegQueryValueExA(handle, name, nullptr, &value.type, reinterpret_cast<BYTE*>(value.bytes.data()), &size);
  }
  RegCloseKey(handle);
  return value;
}

void Write(const std::string& key, const char* name, const std::string& text) {
  HKEY handle = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1));
  RegCloseKey(handle);
}

std::string Sz(const std::string& text) { return text + '\0'; }

void ExpectRegistered(const std::string& program) {
  const struct {
    const char* key;
    std::string value;
  } keys[] = {
      {".poisk", "Lexivor"},
      {"Lexivor", cp1251::Literal("Словарь для Lexivor")},
      {"Lexivor\\DefaultIcon", program + ",0"},
      {"Lexivor\\shell\\open\\command", "\"" + program + "\" \"%1\""},
  };
  for (const auto& k : keys) {
    const Value stored = Read(k.key);
    EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ)) << k.key;
    EXPECT_EQ(stored.bytes, Sz(k.value)) << k.key;
  }
}

class WindowsRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWine()) GTEST_SKIP() << "writes HKEY_CLASSES_ROOT; run under Wine only";
  }
};

TEST_F(WindowsRegistration, WritesTheFourDefaultValuesAndKeepsEverythingElse) {
  // .poisk was another program's type: its default value is replaced, the rest stays.
  Write(".poisk", "", "OtherType");
  Write(".poisk", "Content Type", "text/plain");
  Write(".poisk\\OpenWithProgids", "OtherType", "");
  const std::string program = "C:\\Program Files\\Lexivor dicts\\lexivor.exe";

  RegisterFileType(program);
  ExpectRegistered(program);
  EXPECT_EQ(Read(".poisk", "Content Type").bytes, Sz("text/plain"));
  EXPECT_EQ(Read(".poisk\\OpenWithProgids", "OtherType").type, static_cast<DWORD>(REG_SZ));

  RegisterFileType(program);  // again: the same values
  ExpectRegistered(program);
}

TEST_F(WindowsRegistration, RegistersTheRunningProgram) {
  char path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  RegisterFileType();
  ExpectRegistered(std::string(path, length));
}

}  // namespace
}  // namespace lexivor
