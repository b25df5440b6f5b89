// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a window says: the caption of the first visible top-level window whose caption
// contains TEXT, then the text of each of its visible controls, one a line, in UTF-8. For the
// tests of dialogs that are not ours (the installer's pages), whose texts a screenshot shows
// but cannot give back.
//   window_texts TEXT       exit status 1 when no such window is shown
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  std::string text(wide.size() * 4, '\0');
  text.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                                      text.data(), static_cast<int>(text.size()), nullptr, nullptr)));
  return text;
}

// WM_GETTEXT, not GetWindowText: only the message gives a control of another process's text.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 2000,
                      &copied);
  text.resize(static_cast<size_t>(copied));
  return text;
}

struct Search {
  std::wstring part;
  HWND found = nullptr;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (!IsWindowVisible(window) || TextOf(window).find(search->part) == std::wstring::npos) return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
  const std::wstring text = TextOf(control);
  if (IsWindowVisible(control) && !text.empty()) std::printf("%s\n", Utf8(text).c_str());
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  Search search{argv[1]};
  EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return 1;
  std::printf("%s\n", Utf8(TextOf(search.found)).c_str());
  EnumChildWindows(search.found, PrintControl, 0);
  return 0;
}
