// SPDX-License-Identifier: GPL-3.0-or-later
// RegisterFileType in Wine's registry, beyond the values read back through the ANSI interface
// (tests/files/file_type_registration_win_test.cpp): what the registry really holds for the
// Windows-1251 description, that nothing but the four default values is written, and the
// error when a key cannot be created. And UnregisterFileType: the keys of this program go,
// under the user's classes and the machine's, and what names another program stays.
#include <windows.h>

#include <aclapi.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "file_error.h"
#include "file_type_registration.h"
#include "test_support.h"
#include "windows_support.h"

namespace lexivor {
namespace {

using test::W;

struct StoredValue {
  DWORD type = REG_NONE;
  std::string bytes;  // as stored, the terminating NUL included
  bool operator==(const StoredValue&) const = default;
};

// A value of a key under HKEY_CLASSES_ROOT read through the ANSI interface ("" is the
// default value); type REG_NONE when the key or the value is missing.
StoredValue ReadValue(const std::string& key, const std::string& name = "") {
  StoredValue value;
  HKEY handle;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return value;
  DWORD size = 0;
  if (RegQueryValueExA(handle, name.c_str(), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
    value.bytes.resize(size);
    RegQueryValueExA(handle, name.c_str(), nullptr, &value.type, reinterpret_cast<BYTE*>(value.bytes.data()), &size);
    value.bytes.resize(size);
  }
  RegCloseKey(handle);
  return value;
}

// The same default value through the Unicode interface: what the registry really holds.
std::wstring ReadDefaultWide(const wchar_t* key) {
  wchar_t buffer[512];
  DWORD size = sizeof buffer;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key, nullptr, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS) return L"?";
  return buffer;
}

StoredValue Sz(const std::string& text) { return {REG_SZ, text + '\0'}; }

void SetValue(HKEY key, const char* name, const std::string& text) {
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1));
}

// Every test starts from a registry without the file type.
class FileTypeRegistration : public testing::Test {
 protected:
  void SetUp() override { RemoveFileType(); }
  void TearDown() override { RemoveFileType(); }
  static void RemoveFileType() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".poisk");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, ".poisk");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "Lexivor");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "Lexivor");
  }
};

// Written through the ANSI interface on a Russian Windows, the description is stored as the
// Russian text itself, which the Unicode interface gives back.
TEST_F(FileTypeRegistration, TheDescriptionIsStoredFromWindows1251) {
  ASSERT_EQ(GetACP(), 1251u) << "the Windows tests run as on a Russian Windows";
  RegisterFileType();
  EXPECT_EQ(ReadValue("Lexivor"), Sz(W("Словарь для Lexivor")));
  EXPECT_EQ(ReadDefaultWide(L"Lexivor"), L"Словарь для Lexivor");
}

// Each of the four keys gets its default value and nothing more; the keys between them
// are only created.
TEST_F(FileTypeRegistration, WritesOnlyTheDefaultValues) {
  RegisterFileType("C:\\Lexivor\\lexivor.exe");
  const struct {
    const char* key;
    DWORD values, subkeys;
  } expected[] = {{".poisk", 1, 0},
                  {"Lexivor", 1, 2},
                  {"Lexivor\\DefaultIcon", 1, 0},
                  {"Lexivor\\shell", 0, 1},
                  {"Lexivor\\shell\\open", 0, 1},
                  {"Lexivor\\shell\\open\\command", 1, 0}};
  for (const auto& e : expected) {
    HKEY handle;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, e.key, 0, KEY_READ, &handle), ERROR_SUCCESS) << e.key;
    DWORD values = 0, subkeys = 0;
    RegQueryInfoKeyA(handle, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(handle);
    EXPECT_EQ(values, e.values) << e.key;
    EXPECT_EQ(subkeys, e.subkeys) << e.key;
  }
}

// A ".poisk" key whose access list lets nobody write it stands for file types the user may
// not change: the registration stops at once with the key's name, and writes nothing.
TEST_F(FileTypeRegistration, AKeyThatCannotBeCreatedStopsTheRegistration) {
  HKEY poisk;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, ".poisk", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &poisk, nullptr),
            ERROR_SUCCESS);
  SetValue(poisk, "", "OtherProgram.Document");
  SECURITY_DESCRIPTOR readOnly;
  InitializeSecurityDescriptor(&readOnly, SECURITY_DESCRIPTOR_REVISION);
  ACL empty;
  InitializeAcl(&empty, sizeof empty, ACL_REVISION);
  SetSecurityDescriptorDacl(&readOnly, TRUE, &empty, FALSE);
  ASSERT_EQ(RegSetKeySecurity(poisk, DACL_SECURITY_INFORMATION, &readOnly), ERROR_SUCCESS);
  RegCloseKey(poisk);

  HKEY probe;
  const LSTATUS denied = RegOpenKeyExA(HKEY_CLASSES_ROOT, ".poisk", 0, KEY_ALL_ACCESS, &probe);
  if (denied == ERROR_SUCCESS) RegCloseKey(probe);
  ASSERT_EQ(denied, ERROR_ACCESS_DENIED) << "the registry does not enforce the key's access list";

  try {
    RegisterFileType("C:\\Lexivor\\lexivor.exe");
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "Failed to create key .poisk");
  }
  EXPECT_EQ(ReadValue("Lexivor").type, static_cast<DWORD>(REG_NONE)) << "no later key is written";

  // The owner may always change the access list again, so the key can be removed.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".poisk", 0, WRITE_DAC, &poisk), ERROR_SUCCESS);
  SetSecurityDescriptorDacl(&readOnly, FALSE, nullptr, FALSE);
  RegSetKeySecurity(poisk, DACL_SECURITY_INFORMATION, &readOnly);
  RegCloseKey(poisk);
}

// The registration as Windows keeps it for a user without administrator rights: the four
// keys under HKCU\Software\Classes.
void WriteUserKeys(const std::string& program) {
  const std::pair<std::string, std::string> keys[] = {
      {".poisk", "Lexivor"},
      {"Lexivor", W("Словарь для Lexivor")},
      {"Lexivor\\DefaultIcon", program + ",0"},
      {"Lexivor\\shell\\open\\command", "\"" + program + "\" \"%1\""}};
  for (const auto& [path, value] : keys) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, ("Software\\Classes\\" + path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    SetValue(key, "", value);
    RegCloseKey(key);
  }
}

bool UserKeyExists(const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, ("Software\\Classes\\" + path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

class FileTypeRemoval : public FileTypeRegistration {
 protected:
  void SetUp() override {
    FileTypeRegistration::SetUp();
    RemoveUserKeys();
  }
  void TearDown() override {
    RemoveUserKeys();
    FileTypeRegistration::TearDown();
  }
  static void RemoveUserKeys() {
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Classes\\.poisk");
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Classes\\Lexivor");
  }
  static constexpr char kProgram[] = "C:\\Program Files\\Lexivor dicts\\lexivor.exe";
};

// What a save wrote through HKEY_CLASSES_ROOT (Wine keeps it under HKLM) goes, and so do the
// user's own keys; the removal names each key, and a second one finds nothing.
TEST_F(FileTypeRemoval, RemovesTheRegistrationUnderBothRoots) {
  RegisterFileType(kProgram);
  WriteUserKeys(kProgram);
  const std::vector<std::string> removed = UnregisterFileType(kProgram);
  EXPECT_EQ(removed, (std::vector<std::string>{"HKEY_CURRENT_USER\\Software\\Classes\\Lexivor",
                                               "HKEY_CURRENT_USER\\Software\\Classes\\.poisk",
                                               "HKEY_LOCAL_MACHINE\\Software\\Classes\\Lexivor",
                                               "HKEY_LOCAL_MACHINE\\Software\\Classes\\.poisk"}));
  EXPECT_EQ(ReadValue(".poisk").type, static_cast<DWORD>(REG_NONE));
  EXPECT_EQ(ReadValue("Lexivor").type, static_cast<DWORD>(REG_NONE));
  EXPECT_FALSE(UserKeyExists(".poisk"));
  EXPECT_FALSE(UserKeyExists("Lexivor"));
  EXPECT_EQ(UnregisterFileType(kProgram), std::vector<std::string>{});
}

TEST_F(FileTypeRemoval, RemovesTheRunningProgramsRegistration) {
  RegisterFileType();
  EXPECT_EQ(UnregisterFileType().size(), 2u);
  EXPECT_EQ(ReadValue("Lexivor\\shell\\open\\command").type, static_cast<DWORD>(REG_NONE));
}

// A registration that starts another copy stays whole; what another program put under
// ".poisk" beside our default value stays with the key.
TEST_F(FileTypeRemoval, LeavesWhatNamesAnotherProgram) {
  RegisterFileType("C:\\Other copy\\lexivor.exe");
  EXPECT_EQ(UnregisterFileType(kProgram), std::vector<std::string>{});
  EXPECT_EQ(ReadValue(".poisk"), Sz("Lexivor"));
  EXPECT_EQ(ReadValue("Lexivor\\shell\\open\\command"), Sz("\"C:\\Other copy\\lexivor.exe\" \"%1\""));

  RegisterFileType(kProgram);
  HKEY poisk;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".poisk", 0, KEY_ALL_ACCESS, &poisk), ERROR_SUCCESS);
  SetValue(poisk, "Content Type", "text/plain");
  RegCloseKey(poisk);
  EXPECT_EQ(UnregisterFileType(kProgram),
            (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\Software\\Classes\\Lexivor",
                                      W("HKEY_LOCAL_MACHINE\\Software\\Classes\\.poisk (значение по умолчанию)")}));
  EXPECT_EQ(ReadValue(".poisk").type, static_cast<DWORD>(REG_NONE));
  EXPECT_EQ(ReadValue(".poisk", "Content Type"), Sz("text/plain"));
}

}  // namespace
}  // namespace lexivor

