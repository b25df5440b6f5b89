// SPDX-License-Identifier: GPL-3.0-or-later
// The running mark. The mutex's name is set once in CMakeLists.txt, for this file and for the
// installer that looks for it; the handle is never closed, so the system releases it only
// when the process ends, however it ends.
#include "running_mark.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace lexivor {

#ifdef _WIN32
void MarkProgramRunning() {
  static const HANDLE mark = CreateMutexW(nullptr, FALSE, L"" LEXIVOR_RUNNING_MUTEX);
  (void)mark;
}
#else
void MarkProgramRunning() {}
#endif

}  // namespace lexivor
