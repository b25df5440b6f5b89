// SPDX-License-Identifier: GPL-3.0-or-later
// lexivor.exe --unregister as a user runs it from a command line: the window program, with
// no window, removes the registration that names it and says so in Windows-1251 lines with
// CR LF on its redirected standard output, or gives the reason on standard error with exit
// status 1. The keys are written as a save writes them, through HKEY_CLASSES_ROOT.
#include <windows.h>

#include <aclapi.h>

#include <gtest/gtest.h>

#include <string>

#include "file_type_registration.h"
#include "test_support.h"
#include "windows_support.h"

namespace lexivor {
namespace {

using test::W;

struct Outcome {
  DWORD status = 0;
  std::string out, err;
};

std::string ReadAll(const std::string& path) {
  std::string text;
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<no file>";
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

class UnregisterCommand : public testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".poisk");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, ".poisk");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "Lexivor");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "Lexivor");
  }

  // The program started with --unregister, its standard output and error in files.
  Outcome Unregister() const {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const std::string outPath = temp_.Path() + "\\out.txt", errPath = temp_.Path() + "\\err.txt";
    const HANDLE out = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    const HANDLE err = CreateFileA(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program_ + "\" --unregister";
    Outcome run;
    if (!CreateProcessA(program_.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
      run.status = 999;
    } else {
      if (WaitForSingleObject(process.hProcess, 120000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 998);
      GetExitCodeProcess(process.hProcess, &run.status);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    return run;
  }

  const std::string program_ = test::WindowsFullPath(test::ProgramFolder() + "..\\..\\app\\lexivor.exe");
  test::WinTempDir temp_;
};

TEST_F(UnregisterCommand, RemovesTheProgramsRegistrationAndSaysWhat) {
  RegisterFileType(program_);
  const Outcome removed = Unregister();
  EXPECT_EQ(removed.status, 0u);
  // Wine keeps what is written through HKEY_CLASSES_ROOT under HKLM.
  EXPECT_EQ(removed.out, W("Регистрация файлов .poisk удалена:\r\n"
                           "  HKEY_LOCAL_MACHINE\\Software\\Classes\\Lexivor\r\n"
                           "  HKEY_LOCAL_MACHINE\\Software\\Classes\\.poisk\r\n"));
  EXPECT_EQ(removed.err, "");
  HKEY key;
  EXPECT_NE(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".poisk", 0, KEY_READ, &key), ERROR_SUCCESS);

  const Outcome again = Unregister();
  EXPECT_EQ(again.status, 0u);
  EXPECT_EQ(again.out, W("Файлы .poisk не зарегистрированы для этой программы: удалять нечего.\r\n"));
}

// A key that may not be deleted: the reason, in Russian, on standard error, and status 1.
TEST_F(UnregisterCommand, AKeyThatCannotBeRemovedIsReported) {
  RegisterFileType(program_);
  HKEY progId;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Lexivor", 0, WRITE_DAC, &progId), ERROR_SUCCESS);
  SECURITY_DESCRIPTOR readOnly;
  InitializeSecurityDescriptor(&readOnly, SECURITY_DESCRIPTOR_REVISION);
  ACL empty;
  InitializeAcl(&empty, sizeof empty, ACL_REVISION);
  SetSecurityDescriptorDacl(&readOnly, TRUE, &empty, FALSE);
  ASSERT_EQ(RegSetKeySecurity(progId, DACL_SECURITY_INFORMATION, &readOnly), ERROR_SUCCESS);
  RegCloseKey(progId);

  const Outcome failed = Unregister();
  EXPECT_EQ(failed.status, 1u);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, W("Регистрация файлов .poisk не удалена: Нельзя удалить из реестра ") +
                            "HKEY_LOCAL_MACHINE\\Software\\Classes\\Lexivor. " +
                            test::WindowsDescription(ERROR_ACCESS_DENIED) + "\r\n");

  // The owner may always change the access list again, so the key can be removed.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Lexivor", 0, WRITE_DAC, &progId), ERROR_SUCCESS);
  SetSecurityDescriptorDacl(&readOnly, FALSE, nullptr, FALSE);
  RegSetKeySecurity(progId, DACL_SECURITY_INFORMATION, &readOnly);
  RegCloseKey(progId);
}

}  // namespace
}  // namespace lexivor
