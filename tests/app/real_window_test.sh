#!/usr/bin/env bash
# The program in a real X server (run under xvfb-run): it opens on the default dictionary,
# its caption is read back with xdotool, and two screenshots are kept: the window as it
# opens, and after every condition column has been switched on, some letters marked, a
# count and a position chosen with the mouse, and Enter pressed. Colours at known places
# of the screenshots are checked. Then what a user meets after a dialog: the open dialog
# accepted by Enter while its name-completion list is open must leave no list behind, so the
# first click afterwards reaches the window; "Справка" must not stay drawn as hovered after
# the About box.
#   real_window_test.sh [--window-manager] LEXIVOR DICTIONARY OUTDIR
# With --window-manager the test runs under openbox, as on a desktop.
set -euo pipefail
manager=""
if [ "${1:-}" = --window-manager ]; then manager=openbox; shift; fi
program=$1 dictionary=$2 outdir=$3
mkdir -p "$outdir"
[ -f "$dictionary" ] || { echo "no dictionary at $dictionary (scripts/make-dictionary makes it)"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
if [ -n "$manager" ]; then
  "$manager" >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  echo "window manager: $manager"
fi
"$program" "$dictionary" &
pid=$!
pids+=($pid)

expected="Поиск слов в словаре - $(basename "${dictionary%.*}") - "
window=
for _ in $(seq 150); do
  window=$(xdotool search --name "^Поиск слов в словаре" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 $pid 2>/dev/null || fail "the program ended"
  sleep 0.2
done
[ -n "$window" ] || fail "no window with a dictionary in its caption"
sleep 1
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
choose() {  # COLUMN ROW NUMBER
  local y=$((25 + 2 + $2 * 18 + 8)) list geometry left top
  cell "$1" "$2"
  click "${cell_x[$1]}" "$y"
  sleep 0.6
  for list in $(xdotool search --onlyvisible --classname lexivor); do
    geometry=$(xdotool getwindowgeometry "$list")
    [[ "$geometry" == *"Geometry: 45x"* ]] || continue
    read -r left top < <(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$geometry")
    xdotool mousemove $((left + 20)) $((top + 1 + $3 * 16 + 8)) click 1
    sleep 0.3
    return
  done
  fail "no list opened over cell $1,$2"
}
choose 4 15 2
choose 5 19 3
click 300 400                                   # the result pane, then Enter: a search
xdotool key Return
sleep 3

conditions="$outdir/window-conditions.png"
import -window "$window" "$conditions"
echo "screenshot: $conditions"
expect_pixel "$conditions" 30 $((25 + 2 + 32 * 18 + 8)) 6495ed "first-letter column, cornflower blue"
expect_pixel "$conditions" 56 $((25 + 2 + 32 * 18 + 8)) 87ceeb "presence column, sky blue"
expect_pixel "$conditions" 82 $((25 + 2 + 32 * 18 + 8)) afeeee "absence column, pale turquoise"
expect_pixel "$conditions" 106 $((25 + 2 + 32 * 18 + 14)) e0ffff "count column, light cyan"
expect_pixel "$conditions" 152 $((25 + 2 + 32 * 18 + 14)) f0ffff "position column, azure"
expect_pixel "$conditions" 500 55 6495ed "band of the first-letter switch"
# The search ran: the pane is no longer empty where its first lines stand.
words=$(convert "$conditions" -crop 200x40+210+236 -format "%k" info:)
[ "$words" -gt 2 ] || fail "the result pane shows nothing after Enter"
status=$(xdotool getwindowname "$window")
[ "$status" = "$expected" ] || fail "caption changed to '$status'"
kill -0 $pid || fail "the program ended"

# The open dialog: the start of a name typed, its completion list open, Enter.
other="$(dirname "$dictionary")/russian-words.txt"
[ -f "$other" ] || fail "no $other"
click 281 206                                   # "Открыть словарь"
dialog=
for _ in $(seq 50); do
  dialog=$(xdotool search --onlyvisible --name "^Укажите текстовый файл со словарем" 2>/dev/null | head -1 || true)
  [ -n "$dialog" ] && break
  sleep 0.2
done
[ -n "$dialog" ] || fail "the open dialog did not appear"
sleep 0.5
xdotool type --delay 30 "$other"
sleep 1.5                                        # the completion list opens over the dialog
popups=$(xdotool search --onlyvisible --classname lexivor | wc -l)
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "^Укажите текстовый файл со словарем" >/dev/null 2>&1 || break
  sleep 0.2
done
sleep 1
caption=$(xdotool getwindowname "$window")
[ "$caption" = "Поиск слов в словаре - russian-words - " ] || fail "after the dialog the caption is '$caption'"
echo "windows of the program while the completion list was open: $popups"
# The first click after the dialog: the first-letter switch goes off, its band loses its colour.
click 222 56
after_dialog="$outdir/window-after-dialog${manager:+-$manager}.png"
import -window "$window" "$after_dialog"
expect_pixel "$after_dialog" 500 55 dcdcdc "band of the first-letter switch after the first click after the dialog"

# "Справка", "О программе", Enter closes the box; the mouse stays over the menu's place.
xdotool mousemove --window "$window" 75 12 click 1
sleep 0.6
xdotool mousemove --window "$window" 95 38 click 1
sleep 1
xdotool key Return
sleep 1
about_closed="$outdir/window-after-about${manager:+-$manager}.png"
import -window "$window" "$about_closed"
convert "$start" -crop 60x22+45+1 +repage "$outdir/help-before.png"
convert "$about_closed" -crop 60x22+45+1 +repage "$outdir/help-after.png"
changed=$(compare -metric AE "$outdir/help-before.png" "$outdir/help-after.png" null: 2>&1 || true)
echo "pixels of the help button changed after the About box: $changed"
[ "$changed" = 0 ] || fail "the help button is drawn differently after the About box (hovered?)"
echo "PASS"
