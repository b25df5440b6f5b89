; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Lexivor (NSIS 3, 64-bit Unicode stub), made by scripts/package-windows:
;   makensis -INPUTCHARSET UTF8 -DVERSION=<version> -DSTAGE=<folder with the files>
;            -DICON=app/icons/lexivor.ico -DOUTFILE=<setup.exe> lexivor.nsi
; For the current user by default (no administrator needed); /ALLUSERS installs for all users.
; The uninstaller removes all that the installer wrote, and the program's own ".poisk" keys
; when they name this installation's lexivor.exe.

Unicode true
Target amd64-unicode
ManifestDPIAware true

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh

!macro Require NAME
  !ifndef ${NAME}
    !error "pass -D${NAME}= (scripts/package-windows does)"
  !endif
!macroend
!insertmacro Require VERSION
!insertmacro Require STAGE
!insertmacro Require ICON
!insertmacro Require OUTFILE

!define PRODUCT "Lexivor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexivor"
!define CLASSES "Software\Classes"
; The ".poisk" type as the program itself registers it on save (files/file_type_registration_win.cpp).
!define PROG_ID "Lexivor"
!define TYPE_DESCRIPTION "Словарь для Lexivor"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; Elevation is asked for by the user (Run as administrator) only for /ALLUSERS.
RequestExecutionLevel user
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Lexivor"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Lexivor developers, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The GPL is shown for reading: it grants rights and asks for no acceptance, so the page
; goes on with "Далее" and no check box.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Lexivor — свободная программа: её можно распространять и изменять на условиях GNU GPL версии 3 или более поздней. Чтобы установить программу и пользоваться ею, принимать лицензию не нужно."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_FINISHPAGE_RUN "$INSTDIR\lexivor.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "$\"$INSTDIR\russian-forms.txt$\""
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\readme.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; "1" when this installation is for all users: the registry root SHCTX is then HKLM and
; the shell folders are the common ones.
Var AllUsers

; Stops with a message (and exit status 740, "elevation required") unless the process may
; write for all users.
!macro RequireAdmin
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_ICONSTOP "Для установки и удаления Lexivor для всех пользователей запустите программу от имени администратора." /SD IDOK
    SetErrorLevel 740
    Quit
  ${EndIf}
!macroend

Function .onInit
  StrCpy $AllUsers 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ALLUSERS" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  ${If} $AllUsers == 1
    !insertmacro RequireAdmin
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ; /D= sets the folder before this runs; otherwise the usual place for the mode.
  ${If} $INSTDIR == ""
    ${If} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${STAGE}\lexivor.exe"
  File "${STAGE}\lexivor-cli.exe"
  File "${STAGE}\russian-forms.txt"
  File "${STAGE}\russian-words.txt"
  File "${STAGE}\russian-nouns.txt"
  File "${STAGE}\russian-thesaurus.idx"
  File "${STAGE}\readme.txt"
  File "${STAGE}\LICENSE.txt"
  SetOutPath "$INSTDIR\licenses"
  File "${STAGE}\licenses\copyright.txt"
  File "${STAGE}\licenses\LGPL-3.txt"
  File "${STAGE}\licenses\LGPL-2.1.txt"
  File "${STAGE}\licenses\qt6-base.txt"
  File "${STAGE}\licenses\qscintilla2.txt"
  File "${STAGE}\licenses\mingw-w64.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut opens the window on the dictionary of all word forms.
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\lexivor.exe" '"$INSTDIR\russian-forms.txt"' "$INSTDIR\lexivor.exe" 0

  WriteRegStr SHCTX "${CLASSES}\.poisk" "" "${PROG_ID}"
  WriteRegStr SHCTX "${CLASSES}\${PROG_ID}" "" "${TYPE_DESCRIPTION}"
  WriteRegStr SHCTX "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$INSTDIR\lexivor.exe,0"
  WriteRegStr SHCTX "${CLASSES}\${PROG_ID}\shell\open\command" "" '"$INSTDIR\lexivor.exe" "%1"'
  ; SHCNE_ASSOCCHANGED: Explorer shows the new type's icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lexivor.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The mode of the installation being removed is where its uninstall entry is: the entry
; under HKLM that names this folder means all users.
Function un.onInit
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 1
    !insertmacro RequireAdmin
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; Removes the ".poisk" registration under ROOT\Software\Classes when its open command
; starts this installation's lexivor.exe; a registration of another copy is left alone.
; Other values and subkeys that other programs put under ".poisk" stay.
!macro un.RemoveFileType ROOT
  ReadRegStr $0 ${ROOT} "${CLASSES}\${PROG_ID}\shell\open\command" ""
  ${If} $0 == '"$INSTDIR\lexivor.exe" "%1"'
    DeleteRegKey ${ROOT} "${CLASSES}\${PROG_ID}"
    ReadRegStr $0 ${ROOT} "${CLASSES}\.poisk" ""
    ${If} $0 == "${PROG_ID}"
      DeleteRegValue ${ROOT} "${CLASSES}\.poisk" ""
      DeleteRegKey /ifempty ${ROOT} "${CLASSES}\.poisk"
    ${EndIf}
  ${EndIf}
!macroend

Section Uninstall
  Delete "$INSTDIR\lexivor.exe"
  Delete "$INSTDIR\lexivor-cli.exe"
  Delete "$INSTDIR\russian-forms.txt"
  Delete "$INSTDIR\russian-words.txt"
  Delete "$INSTDIR\russian-nouns.txt"
  Delete "$INSTDIR\russian-thesaurus.idx"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\licenses\copyright.txt"
  Delete "$INSTDIR\licenses\LGPL-3.txt"
  Delete "$INSTDIR\licenses\LGPL-2.1.txt"
  Delete "$INSTDIR\licenses\qt6-base.txt"
  Delete "$INSTDIR\licenses\qscintilla2.txt"
  Delete "$INSTDIR\licenses\mingw-w64.txt"
  RMDir "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: dictionaries the user saved here stay, and so does the folder.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; Both roots: saving a dictionary writes the keys through HKEY_CLASSES_ROOT, which puts
  ; them under HKCU or HKLM depending on the user's rights, whatever the install mode.
  ; Under HKLM this fails quietly for a user who may not write there.
  !insertmacro un.RemoveFileType HKCU
  !insertmacro un.RemoveFileType HKLM
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
