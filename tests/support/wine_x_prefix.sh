# SPDX-License-Identifier: GPL-3.0-or-later
# A fresh Wine prefix for the tests that show Windows programs in a real X server (under
# tests/support/x_server), as on a Russian Windows: code page 1251 from the ru_RU.UTF-8
# locale the build made, and dialog fonts with Cyrillic. Sourced by a script that defines fail.
#   make_wine_prefix NAME LOCALE_DIR BOOT_LOG
# Sets wine, wineserver, work (a temporary folder holding the prefix), in_russian (the
# command prefix that runs a program in the locale) and pids (processes the script starts);
# at exit those processes and the Wine server are ended and the folder removed.
make_wine_prefix() {
  wine=$(command -v wine64 || true)
  [ -n "$wine" ] || wine=/usr/lib/wine/wine64
  [ -x "$wine" ] || fail "no wine64"
  wineserver=$(dirname "$wine")/wineserver
  [ -x "$wineserver" ] || wineserver=wineserver

  work=$(mktemp -d "${TMPDIR:-/tmp}/lexivor-$1.XXXXXX")
  export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  in_russian=(env LC_ALL=ru_RU.UTF-8 LOCPATH="$2")
  pids=()
  trap 'kill "${pids[@]}" 2>/dev/null || true; "$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

  echo "preparing a Wine prefix"
  timeout 300 "${in_russian[@]}" "$wine" wineboot -i >"$3" 2>&1 </dev/null || fail "wineboot"
  # Dialog fonts: Wine's "MS Shell Dlg" names Tahoma-like fonts it may not have; DejaVu has Cyrillic.
  local name
  for name in "MS Shell Dlg" "MS Shell Dlg 2"; do
    timeout 60 "${in_russian[@]}" "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "$name" /d "DejaVu Sans" /f >/dev/null 2>&1 </dev/null
  done
}
