// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams at the system's edge: the console's wide interface on Windows, bytes
// everywhere else. Console output is not buffered; a file or a pipe gets the C library's
// buffered stream, which main() flushes and checks at the end.
#include "standard_stream.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace lexivor::cli {
namespace {

// Each LF that no CR precedes made CR LF.
template <typename Char>
std::basic_string<Char> WithCrLf(std::basic_string_view<Char> text) {
  std::basic_string<Char> out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == Char('\n') && (i == 0 || text[i - 1] != Char('\r'))) out += Char('\r');
    out += text[i];
  }
  return out;
}

#ifdef _WIN32
std::wstring Widen(std::string_view text, Encoding encoding) {
  if (text.empty()) return {};
  const UINT codePage = encoding == Encoding::Utf8 ? CP_UTF8 : 1251;
  const int size = static_cast<int>(text.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

bool IsConsole(std::FILE* file) {
  DWORD mode = 0;
  return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), &mode) != 0;
}

bool WriteConsole(std::FILE* file, const std::wstring& text) {
  const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  // The console takes a limited amount in one call: some tens of kilobytes at a time.
  constexpr size_t kPiece = 16384;
  for (size_t at = 0; at < text.size(); at += kPiece) {
    const DWORD length = static_cast<DWORD>(std::min(kPiece, text.size() - at));
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data() + at, length, &written, nullptr) || written != length) return false;
  }
  return true;
}
#else
bool IsConsole(std::FILE*) { return false; }

bool WriteConsole(std::FILE*, const std::wstring&) { return false; }
#endif

}  // namespace

StreamOutput ForStream(bool isConsole, std::string_view text, [[maybe_unused]] Encoding encoding) {
  StreamOutput out;
#ifdef _WIN32
  if (isConsole) {
    out.toConsole = true;
    out.wide = WithCrLf<wchar_t>(Widen(text, encoding));
    return out;
  }
  out.bytes = WithCrLf<char>(text);
#else
  (void)isConsole;
  out.bytes = text;
#endif
  return out;
}

StandardStream::StandardStream(std::FILE* file) : file_(file), console_(IsConsole(file)) {}

void StandardStream::Write(std::string_view text, Encoding encoding) {
  const StreamOutput out = ForStream(console_, text, encoding);
  bool whole = false;
  if (out.toConsole) {
    std::fflush(file_);  // anything the C library still holds goes first
    whole = WriteConsole(file_, out.wide);
  } else {
    whole = std::fwrite(out.bytes.data(), 1, out.bytes.size(), file_) == out.bytes.size();
  }
  failed_ = failed_ || !whole;
}

StandardStream& StandardOutput() {
  static StandardStream stream(stdout);
  return stream;
}

StandardStream& StandardError() {
  static StandardStream stream(stderr);
  return stream;
}

}  // namespace lexivor::cli
