; SPDX-License-Identifier: GPL-3.0-or-later
; The check that no Lexivor runs, for .onInit and un.onInit. A running Lexivor holds the named
; mutex RUNNING_MUTEX (files/running_mark.cpp); its files cannot be replaced or removed then,
; and its window would lose its dictionaries. So the user is asked to close it and retry;
; on cancel, or at once when silent (/S), the installer or uninstaller ends with exit status 2
; before it has changed anything.

!macro RequireLexivorClosed
  !ifndef RUNNING_MUTEX
    !error "define RUNNING_MUTEX, the mutex the program holds, before this"
  !endif
  ; Labels are the function's own: one use in each of .onInit and un.onInit.
  lexivor_closed_retry:
  ; SYNCHRONIZE access is all an open needs; a null handle means no running Lexivor.
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Lexivor сейчас запущен. Закройте все окна Lexivor и повторите попытку." \
      /SD IDCANCEL IDRETRY lexivor_closed_retry
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend
