// SPDX-License-Identifier: GPL-3.0-or-later
// The removal's report. lexivor.exe is a window program on Windows, with no console of its
// own: it writes to the console of the command line that started it, or to the file or pipe
// its output goes to, as lexivor-cli does (the console through its wide interface).
#include "unregister_command.h"

#include <QString>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "error_text.h"
#include "file_type_registration.h"

namespace lexivor {
namespace {

#ifdef _WIN32
// The handle of a standard stream, the parent's console once attached when the program
// was started without one.
HANDLE StandardHandle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) return handle;
  static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
  if (!attached) return nullptr;
  handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

void Print(bool error, const QString& text) {
  const HANDLE handle = StandardHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (handle == nullptr) return;
  const QString line = text + "\r\n";
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(line.utf16()), static_cast<DWORD>(line.size()), &written,
                  nullptr);
  } else {
    const QByteArray bytes = line.toLocal8Bit();
    WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
}
#else
void Print(bool error, const QString& text) {
  std::FILE* stream = error ? stderr : stdout;
  std::fputs((text + "\n").toLocal8Bit().constData(), stream);
  std::fflush(stream);
}
#endif

}  // namespace

int RunUnregister() {
  std::vector<std::string> removed;
  try {
    removed = UnregisterFileType();
  } catch (const std::exception& e) {
    Print(true, QStringLiteral("Регистрация файлов .poisk не удалена: ") + ErrorBoxText(e));
    return 1;
  }
  if (removed.empty()) {
    Print(false, QStringLiteral("Файлы .poisk не зарегистрированы для этой программы: удалять нечего."));
    return 0;
  }
  QString text = QStringLiteral("Регистрация файлов .poisk удалена:");
  for (const std::string& item : removed) text += QStringLiteral("\n  ") + QString::fromLocal8Bit(item.c_str());
#ifdef _WIN32
  text.replace('\n', QStringLiteral("\r\n"));
#endif
  Print(false, text);
  return 0;
}

}  // namespace lexivor
