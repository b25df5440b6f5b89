#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real X server (run under tests/support/x_server): it opens on the default
# dictionary, its caption is read back with xdotool, and two screenshots are kept: the window as it
# opens, and after every condition column has been switched on, some letters marked, a
# count and a position chosen with the mouse, and Enter pressed. Colours at known places
# of the screenshots are checked. Then what a user meets after a dialog: the open dialog
# accepted by Enter while its name-completion list is open must leave no list behind, so the
# first click afterwards reaches the window; "Справка" must not stay drawn as hovered after
# the About box (whose picture is kept too). Every wait polls for what it waits for.
#   real_window_test.sh [--window-manager] LEXIVOR DICTIONARY OUTDIR
# With --window-manager the test runs under openbox, as on a desktop.
set -euo pipefail
manager=""
if [ "${1:-}" = --window-manager ]; then manager=openbox; shift; fi
program=$1 dictionary=$2 outdir=$3
mkdir -p "$outdir"
[ -f "$dictionary" ] || { echo "no dictionary at $dictionary (scripts/make-dictionary makes it)"; exit 1; }

manager_log=
fail() {
  echo "FAIL: $*"
  [ -z "$manager_log" ] || { echo "the window manager said:"; cat "$manager_log"; }
  exit 1
}
source "$(dirname "$0")/../support/wait_until.sh"
source "$(dirname "$0")/../support/first_paint.sh"

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
if [ -n "$manager" ]; then
  # No session manager to join; what it says is kept, and told if it does not come up.
  manager_log="$outdir/$manager.log"
  "$manager" --sm-disable >"$manager_log" 2>&1 &
  manager_pid=$!
  pids+=($manager_pid)
  manager_up() {
    kill -0 $manager_pid 2>/dev/null || fail "$manager ended"
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1 || true)
    [[ "$check" == *"window id"* ]]
  }
  wait_until 30 "the window manager's start" manager_up
  echo "window manager: $manager"
fi
"$program" "$dictionary" &
pid=$!
pids+=($pid)

expected="Поиск слов в словаре - $(basename "${dictionary%.*}") - "
window=
found_window() {
  kill -0 $pid 2>/dev/null || fail "the program ended"
  window=$(xdotool search --onlyvisible --name "^Поиск слов в словаре" 2>/dev/null | head -1 || true)
  [ -n "$window" ]
}
wait_until 30 "a window with a dictionary in its caption" found_window
wait_until 10 "the window's first paint" first_paint "$window"
caption=$(xdotool getwindowname "$window")
echo "caption: '$caption'"
[ "$caption" = "$expected" ] || fail "caption '$caption', expected '$expected'"
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
echo "client size: $size"
[ "$size" = "512x646" ] || fail "client size $size"

# The colour of a pixel of a screenshot at window coordinates, as rrggbb.
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr 'A-F' 'a-f'; }
# expect_pixel IMAGE X Y COLOURS WHAT: COLOURS is one rrggbb or several joined by "|".
expect_pixel() {
  local got; got=$(pixel "$1" "$2" "$3")
  [[ "|$4|" == *"|$got|"* ]] || fail "$(basename "$1") at $2,$3: $got, expected $4 ($5)"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.15; }
# Grid cell centres: cells start 2 pixels inside the grid at 0,25; columns 25,25,25,25,45,45
# wide and rows 17 high, each with a 1-pixel line after it.
cell_x=(14 40 66 92 128 174)
cell() { click "${cell_x[$1]}" $((25 + 2 + $2 * 18 + 8)); }

start="$outdir/window-start.png"
import -window "$window" "$start"
echo "screenshot: $start"
expect_pixel "$start" 3 30 4169e1 "letter column, royal blue"
expect_pixel "$start" 30 30 ffffff "first-letter column while its switch is off"
expect_pixel "$start" 300 600 dcdcdc "result pane, gainsboro"
expect_pixel "$start" 505 0 "c0c0c0|c1c1c1" "top of the tool bar, silver (sampled at the row's middle)"

# Every column on, then letters: К first; О and Т present; А absent; О twice; Т third.
for top in 48 64 80 96 112 135; do click 222 $((top + 8)); done
cell 1 11
cell 2 15
cell 2 19
cell 3 0
# A number: a click on the cell shows the editor over it, a click on the editor opens its
# list (a window of its own, 45 pixels wide like the cell, rows of 16 pixels inside a
# 1-pixel frame), and a click on an item chooses it. Enter in the list would choose too,
# but its release starts a search, as everywhere in the window.
list_geometry=
open_list() {  # the geometry of the visible list window, 45 pixels wide like the cell
  local list
  for list in $(xdotool search --onlyvisible --classname lexivor); do
    list_geometry=$(xdotool getwindowgeometry "$list")
    [[ "$list_geometry" == *"Geometry: 45x"* ]] && return 0
  done
  return 1
}
no_open_list() { ! open_list; }
choose() {  # COLUMN ROW NUMBER
  local y=$((25 + 2 + $2 * 18 + 8)) left top
  cell "$1" "$2"
  click "${cell_x[$1]}" "$y"
  wait_until 10 "the list over cell $1,$2" open_list
  read -r left top < <(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$list_geometry")
  xdotool mousemove $((left + 20)) $((top + 1 + $3 * 16 + 8)) click 1
  wait_until 10 "the list over cell $1,$2 closing" no_open_list
}
choose 4 15 2
choose 5 19 3
click 300 400                                   # the result pane, then Enter: a search
xdotool key Return
# The search ran when the pane shows words where its first lines stand.
pane_colours() { import -window "$window" png:- 2>/dev/null | convert - -crop 200x40+210+236 -format "%k" info:; }
words_shown() { [ "$(pane_colours)" -gt 2 ]; }
wait_until 30 "words in the result pane after Enter" words_shown

conditions="$outdir/window-conditions.png"
import -window "$window" "$conditions"
echo "screenshot: $conditions"
expect_pixel "$conditions" 30 $((25 + 2 + 32 * 18 + 8)) 6495ed "first-letter column, cornflower blue"
expect_pixel "$conditions" 56 $((25 + 2 + 32 * 18 + 8)) 87ceeb "presence column, sky blue"
expect_pixel "$conditions" 82 $((25 + 2 + 32 * 18 + 8)) afeeee "absence column, pale turquoise"
expect_pixel "$conditions" 106 $((25 + 2 + 32 * 18 + 14)) e0ffff "count column, light cyan"
expect_pixel "$conditions" 152 $((25 + 2 + 32 * 18 + 14)) f0ffff "position column, azure"
expect_pixel "$conditions" 500 55 6495ed "band of the first-letter switch"
status=$(xdotool getwindowname "$window")
[ "$status" = "$expected" ] || fail "caption changed to '$status'"
kill -0 $pid || fail "the program ended"

# The open dialog: the start of a name typed, its completion list open, Enter.
other="$(dirname "$dictionary")/russian-words.txt"
[ -f "$other" ] || fail "no $other"
click 281 206                                   # "Открыть словарь"
dialog=
visible_windows() { xdotool search --onlyvisible --classname lexivor 2>/dev/null | wc -l; }
dialog_shown() {
  dialog=$(xdotool search --onlyvisible --name "^Укажите текстовый файл со словарем" 2>/dev/null | head -1 || true)
  [ -n "$dialog" ]
}
dialog_gone() { ! dialog_shown; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_until 10 "the open dialog" dialog_shown
wait_until 10 "the focus in the open dialog" has_focus "$dialog"
windows=$(visible_windows)
xdotool type --delay 30 "$other"
completion_open() { popups=$(visible_windows); [ "$popups" -gt "$windows" ]; }
wait_until 10 "the completion list over the dialog" completion_open
xdotool key Return
wait_until 10 "the open dialog closing" dialog_gone
loaded() { [ "$(xdotool getwindowname "$window")" = "Поиск слов в словаре - russian-words - " ]; }
wait_until 30 "russian-words in the caption after the dialog" loaded
echo "windows of the program while the completion list was open: $popups"
# The first click after the dialog: the first-letter switch goes off, its band loses its colour.
click 222 56
after_dialog="$outdir/window-after-dialog${manager:+-$manager}.png"
import -window "$window" "$after_dialog"
expect_pixel "$after_dialog" 500 55 dcdcdc "band of the first-letter switch after the first click after the dialog"

# "Справка", "О программе" (its second item, under "Как пользоваться"), Enter closes the box;
# the mouse stays over the menu's place.
windows=$(visible_windows)
menu_open() { [ "$(visible_windows)" -gt "$windows" ]; }
about_shown() { xdotool search --onlyvisible --name "^Lexivor$" >/dev/null 2>&1; }
about_gone() { ! about_shown; }
xdotool mousemove --window "$window" 75 12 click 1
wait_until 10 "the menu of Справка" menu_open
xdotool mousemove --window "$window" 95 59 click 1
wait_until 10 "the About box" about_shown
about="$outdir/about-box${manager:+-$manager}.png"
import -window "$(xdotool search --onlyvisible --name "^Lexivor$" | head -1)" "$about"
echo "screenshot: $about"
xdotool key Return
wait_until 10 "the About box closing" about_gone
about_closed="$outdir/window-after-about${manager:+-$manager}.png"
convert "$start" -crop 60x22+45+1 +repage "$outdir/help-before.png"
changed=
help_at_rest() {  # the help button drawn as before the menu, not as hovered
  import -window "$window" "$about_closed"
  convert "$about_closed" -crop 60x22+45+1 +repage "$outdir/help-after.png"
  changed=$(compare -metric AE "$outdir/help-before.png" "$outdir/help-after.png" null: 2>&1 || true)
  [ "$changed" = 0 ]
}
wait_until 3 "the help button drawn at rest after the About box (not hovered)" help_at_rest
echo "pixels of the help button changed after the About box: $changed"
echo "PASS"
