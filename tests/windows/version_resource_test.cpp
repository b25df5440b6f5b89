// SPDX-License-Identifier: GPL-3.0-or-later
// The resource script compiled into lexivor.exe and lexivor-cli.exe, read back as Windows
// reads a program file: the version information (numbers, Russian strings from the UTF-8
// script, the translation, each program's own file name and description), the first icon
// that the file type registration names with ",0", and the manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "windows_support.h"

namespace lexivor {
namespace {

std::string Cli() { return test::ProgramFolder() + "..\\..\\cli\\lexivor-cli.exe"; }

// What each program file says of itself: its own name, its own description.
struct Program {
  const char* path;  // from the build's top folder
  const wchar_t* fileName;
  const wchar_t* description;
};

constexpr Program kPrograms[] = {
    {"app\\lexivor.exe", L"Lexivor.exe", L"Подбор слов по параметрам"},
    {"cli\\lexivor-cli.exe", L"lexivor-cli.exe", L"Подбор слов по параметрам из командной строки"},
};

class VersionResource : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    const std::string program = test::ProgramFolder() + "..\\..\\" + GetParam().path;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(program.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information in " << program;
    block_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoA(program.c_str(), 0, size, block_.data()));
  }

  std::wstring String(const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    // The key joins language and code page in hexadecimal: 0419 is Russian and 04E3 is 1251, the
    // same pair the Translation value must hold.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904E3\\") + name;
    if (!VerQueryValueW(block_.data(), path.c_str(), &value, &length) || length == 0) return L"(missing)";
    // For strings the length counts characters with the terminating NUL, which is dropped here;
    // the zero check above keeps the subtraction from wrapping.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
  }

  // VerQueryValue returns pointers into this buffer, so it must stay unchanged while they are in
  // use.
  std::vector<char> block_;
};

TEST_P(VersionResource, NumbersAreTheProjectVersion) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block_.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(version, LEXIVOR_VERSION);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_P(VersionResource, RussianStringsInCodePage1251) {
  WORD* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block_.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0419);  // Russian
  EXPECT_EQ(translation[1], 1251);
  EXPECT_EQ(String(L"Comments"), L"Поиск слов в текстовых словарях по заданным параметрам");
  EXPECT_EQ(String(L"FileVersion"), LEXIVOR_VERSION_W);
  EXPECT_EQ(String(L"ProductVersion"), LEXIVOR_VERSION_W);
  EXPECT_EQ(String(L"ProductName"), L"Lexivor");
  // The publisher as the installer's programs-list entry names it.
  EXPECT_EQ(String(L"CompanyName"), L"Разработчики Lexivor");
  EXPECT_EQ(String(L"LegalCopyright"), L"Разработчики Lexivor, GPL-3.0-or-later");
}

// The tool once carried the window's name and description.
TEST_P(VersionResource, EachProgramNamesItself) {
  EXPECT_EQ(String(L"InternalName"), GetParam().fileName);
  EXPECT_EQ(String(L"OriginalFilename"), GetParam().fileName);
  EXPECT_EQ(String(L"FileDescription"), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Programs, VersionResource, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) { return info.index == 0 ? "lexivor" : "lexivor_cli"; });

TEST(ProgramResources, TheFirstIconAndTheManifest) {
  // Index -1 with no output arrays asks for the number of icons and extracts none.
  EXPECT_GE(ExtractIconExA(Cli().c_str(), -1, nullptr, nullptr, 0), 1u) << "no icon for \"" << Cli() << ",0\"";
  HICON large = nullptr;
  ASSERT_EQ(ExtractIconExA(Cli().c_str(), 0, &large, nullptr, 1), 1u);
  DestroyIcon(large);

  // Mapped as data, the program's resources can be read without running its code.
  HMODULE module = LoadLibraryExA(Cli().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  // The resource is not NUL-terminated, hence the explicit size; the copy must be made before
  // FreeLibrary unmaps the bytes.
  const std::string manifest(static_cast<const char*>(LockResource(LoadResource(module, found))),
                             SizeofResource(module, found));
  FreeLibrary(module);
  EXPECT_NE(manifest.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos) << manifest;
}

}  // namespace
}  // namespace lexivor
