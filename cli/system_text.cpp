// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's text at the system's edge; everything but Windows passes it through.
#include "system_text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#endif

namespace lexivor::cli {

#ifdef _WIN32
namespace {

std::string Narrow(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

std::wstring Widen(const std::string& text, UINT codePage) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i], CP_UTF8));
  LocalFree(wide);
  return args;
}

std::string SystemFileName(const std::string& utf8) { return Narrow(Widen(utf8, CP_UTF8), CP_ACP); }

std::string SystemTextToUtf8(const std::string& text) { return Narrow(Widen(text, CP_ACP), CP_UTF8); }

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);  // the lists are read from its handle; nothing reads it as text
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
#else
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::string SystemFileName(const std::string& utf8) { return utf8; }

std::string SystemTextToUtf8(const std::string& text) { return text; }

void PrepareStandardStreams() {}
#endif

}  // namespace lexivor::cli
