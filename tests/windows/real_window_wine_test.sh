#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lexivor.exe in a real X server under Wine (run under tests/support/x_server), as on a Russian
# Windows: a fresh prefix on code page 1251, the program started with a dictionary whose path has a
# blank and Russian letters, conditions set by clicks at the layout's coordinates, Enter;
# the pane, copied out through the clipboard, must equal lexivor-cli.exe --report on the same
# file (the time line aside). Then "Сохранить словарь как ..." onto a taken name must write
# the numbered free name and the four registry values. A screenshot is kept.
#   real_window_wine_test.sh LEXIVOR.EXE LEXIVOR-CLI.EXE DICTIONARY LOCALE_DIR OUTDIR
set -euo pipefail
exe=$1 cli=$2 dictionary=$3 locale_dir=$4 outdir=$5
mkdir -p "$outdir"
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/../support/wait_until.sh"
source "$(dirname "$0")/../support/first_paint.sh"

source "$(dirname "$0")/../support/wine_x_prefix.sh"
make_wine_prefix wine-window "$locale_dir" "$outdir/wine-boot.log"

folder="$work/Мои словари"
mkdir -p "$folder" "$work/save"
cp "$dictionary" "$folder/русские слова.txt"
windows_path() { "${in_russian[@]}" "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
dict_win=$(windows_path "$folder/русские слова.txt")
echo "dictionary: $dict_win"

# The first visible window whose caption matches PATTERN, waited for up to SECONDS; its id
# is left in $found.
found=
window_named() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true); [ -n "$found" ]; }
wait_for_window() {  # wait_for_window PATTERN SECONDS WHAT
  wait_until "$2" "$3" window_named "$1"
}
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }

"${in_russian[@]}" "$wine" "$exe" "$dict_win" >"$outdir/wine-window.log" 2>&1 &
pids+=($!)
wait_for_window "^Поиск слов в словаре - русские слова - $" 60 "a window with the dictionary in its caption"
window=$found
wait_until 30 "the window's first paint" first_paint "$window"
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
echo "window: $(xdotool getwindowname "$window"), $size"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
cell_x=(14 40 66 92 128 174)
cell() { click "${cell_x[$1]}" $((25 + 2 + $2 * 18 + 8)); }

# First letter К, length 5 (the length list shows 5 at start), then Enter in the pane.
click 222 56                                   # "Указать первую букву слова"
cell 1 11                                      # К
click 222 143                                  # "Указать длину слова"
click 300 400
xdotool key Return
# The search ran when the pane shows words where its first lines stand.
words_shown() { [ "$(import -window "$window" png:- 2>/dev/null | convert - -crop 200x40+210+236 -format "%k" info:)" -gt 2 ]; }
wait_until 60 "words in the result pane after Enter" words_shown
shot="$outdir/wine-window.png"
import -window "$window" "$shot"
echo "screenshot: $shot"

# The pane copied out: Ctrl+A, Ctrl+C, then the X clipboard that Wine fills.
click 300 400
xdotool key ctrl+a
xdotool key ctrl+c
# The copy is complete when the report's last line is on the clipboard.
copied() { xclip -o -selection clipboard 2>/dev/null >"$work/pane.txt" && grep -q "Всего слов в словаре" "$work/pane.txt"; }
wait_until 30 "the pane on the clipboard" copied
"${in_russian[@]}" "$wine" "$cli" --first к --length 5 --report "$dict_win" 2>/dev/null </dev/null \
  >"$work/cli.txt" || true
without_time() { tr -d '\r' <"$1" | sed -E '/^ => [0-9]+ м\. [0-9]+ с\. [0-9]+ мс$/d'; }
words=$(without_time "$work/cli.txt" | sed -n 's/^Всего соответствует запросу - //p')
[ -n "$words" ] && [ "$words" -gt 0 ] || fail "lexivor-cli.exe found nothing"
if ! diff <(without_time "$work/pane.txt") <(without_time "$work/cli.txt") >"$outdir/wine-pane.diff"; then
  head -20 "$outdir/wine-pane.diff"
  fail "the pane differs from lexivor-cli.exe --report"
fi
echo "the pane equals lexivor-cli.exe --report: $words words"

# Saving onto a taken name: the words go to the numbered free name.
printf 'taken\r\n' >"$work/save/taken.poisk"
target_win=$(windows_path "$work/save/taken.poisk")
windows=$(visible_windows)
menu_open() { [ "$(visible_windows)" -gt "$windows" ]; }
click 20 12                                     # "Файл"
wait_until 10 "the menu of Файл" menu_open
xdotool key Down Down Return                    # "Сохранить словарь как ..."
wait_for_window "^Сохранить как словарь для Lexivor" 10 "the save dialog"
dialog=$found
# Drawn is ready for keys (with no window manager X reports no focus window to wait for).
dialog_painted() { [ "$(import -window "$dialog" png:- 2>/dev/null | convert - -format "%k" info:)" -gt 2 ]; }
wait_until 10 "the save dialog's first paint" dialog_painted
xdotool type --delay 20 "$target_win"
xdotool key Return
wait_until 10 "taken(1).poisk after saving onto a taken name" test -f "$work/save/taken(1).poisk"
cmp -s "$work/save/taken(1).poisk" "$folder/русские слова.txt" || fail "the saved words differ from the dictionary"
[ "$(cat "$work/save/taken.poisk")" = $'taken\r' ] || fail "the taken file was changed"
echo "saved to taken(1).poisk; the taken file kept"

query() {  # query KEY: the default value of a key under HKEY_CLASSES_ROOT
  "${in_russian[@]}" "$wine" reg query "HKEY_CLASSES_ROOT\\$1" /ve 2>/dev/null </dev/null | tr -d '\r' |
    iconv -f CP866 -t UTF-8 | sed -n 's/.*REG_SZ[[:space:]]*//p'
}
exe_win=$(windows_path "$exe")
expect_value() {
  local got; got=$(query "$1")
  [ "$got" = "$2" ] || fail "registry $1: '$got', expected '$2'"
  echo "registry $1 = $got"
}
expect_value ".poisk" "Lexivor"
expect_value "Lexivor" "Словарь для Lexivor"
expect_value 'Lexivor\DefaultIcon' "$exe_win,0"
expect_value 'Lexivor\shell\open\command' "\"$exe_win\" \"%1\""
echo "PASS"
