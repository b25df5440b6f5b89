#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's pages in a real X server under Wine (run under tests/support/x_server), as a
# user goes through them with Enter on a Russian Windows: each page is waited for by what it says (its
# controls' texts, read with window_texts.exe), checked for its own texts, for the branding
# line "Lexivor <version>" where NSIS would name itself, and that Nullsoft is named nowhere,
# and photographed; the pictures are put
# together into one, OUTDIR/installer-pages.png (the picture of docs/windows.md, kept in docs/).
#   installer_pages_test.sh SETUP.EXE WINDOW_TEXTS.EXE LOCALE_DIR OUTDIR VERSION
set -euo pipefail
setup=$1 texts=$2 locale_dir=$3 outdir=$4 version=$5
mkdir -p "$outdir"
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/../support/wait_until.sh"

source "$(dirname "$0")/../support/wine_x_prefix.sh"
make_wine_prefix installer-pages "$locale_dir" "$outdir/installer-boot.log"
win() { timeout 60 "${in_russian[@]}" "$wine" "$@" 2>/dev/null </dev/null; }
# The prefix says it is Windows 7, which the installer refuses: Windows 10, as the programs need.
win reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null
setup_win=$(win winepath -w "$setup" | tr -d '\r')
texts_win=$(win winepath -w "$texts" | tr -d '\r')

"${in_russian[@]}" "$wine" "$setup_win" >"$outdir/installer-pages.log" 2>&1 </dev/null &
pids+=($!)

# The installer's window says TEXT (its texts are left in $work/page.txt).
says() { win "$texts_win" Lexivor >"$work/page.txt" && grep -qF "$1" "$work/page.txt"; }
shots=()
# page NAME BRANDED TEXT...: waits for the page that says the first TEXT, checks the rest and,
# when BRANDED is "branded", the branding line (the welcome and finish pages have none).
page() {
  local name=$1 branded=$2 text window
  shift 2
  wait_until 60 "the installer's page \"$name\" (\"$1\")" says "$1"
  [ "$branded" != branded ] || set -- "$@" "Lexivor $version"
  for text in "$@"; do
    grep -qF "$text" "$work/page.txt" || { cat "$work/page.txt"; fail "the page \"$name\" does not say \"$text\""; }
  done
  ! grep -q Nullsoft "$work/page.txt" || fail "the page \"$name\" names Nullsoft"
  sleep 0.5  # the page's first paint
  window=$(xdotool search --onlyvisible --name Lexivor | head -1)
  shots+=("$work/$name.png")
  import -window "$window" "${shots[-1]}"
  echo "page \"$name\": $(head -1 "$work/page.txt")"
}

page welcome plain "Вас приветствует мастер установки Lexivor"
xdotool key Return
page licence branded "Лицензионное соглашение" "GNU GPL версии 3"
# The box's text (its paragraphs may end in CR alone, so where they stand is told in bytes):
# the Russian statement, then the GPL; nothing of a Debian copyright file.
statement=$(grep -boF "Lexivor — свободная программа: её можно распространять" "$work/page.txt" | head -1 | cut -d: -f1)
gpl=$(grep -boF "GNU GENERAL PUBLIC LICENSE" "$work/page.txt" | head -1 | cut -d: -f1)
[ -n "$statement" ] && [ -n "$gpl" ] && [ "$statement" -lt "$gpl" ] ||
  { cat "$work/page.txt"; fail "the licence page does not begin with the Russian statement before the GPL"; }
! grep -q "Upstream-Name" "$work/page.txt" || fail "the licence page shows Debian's copyright file"
xdotool key Return
page folder branded "Выбор папки установки" 'AppData\Local\Programs\Lexivor'
xdotool key Return
page start-menu branded 'Папка в меню "Пуск"'
xdotool key Return
page components branded "Компоненты устанавливаемой программы"
xdotool key Return
page finish plain "Завершение работы мастера установки Lexivor" "Показать описание программы"
! grep -q "ReadMe" "$work/page.txt" || fail "the finish page says \"ReadMe\""
xdotool key Return

montage "${shots[@]}" -tile 3x2 -geometry +6+6 -background '#d8d8d8' "$outdir/installer-pages.png"
echo "pages: $outdir/installer-pages.png"
