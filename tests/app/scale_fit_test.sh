#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window at twice its size (QT_SCALE_FACTOR=2) on the X server's 1024 × 768 screen, under a
# window manager: it must come up at the largest scale that fits, whole on the screen with its
# title bar, rather than 1024 × 1292 pixels tall and cut off below the middle rows.
#   scale_fit_test.sh LEXIVOR DICTIONARY OUTDIR
set -euo pipefail
program=$1 dictionary=$2 outdir=$3
mkdir -p "$outdir"
source "$(dirname "$0")/../support/wait_until.sh"
source "$(dirname "$0")/../support/first_paint.sh"
fail() { echo "FAIL: $*"; exit 1; }

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
openbox --sm-disable >"$outdir/openbox-scale.log" 2>&1 &
pids+=($!)
manager_up() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1 || true)" == *"window id"* ]]; }
wait_until 30 "the window manager's start" manager_up

QT_SCALE_FACTOR=2 "$program" "$dictionary" &
pid=$!
pids+=($pid)
window=
found_window() {
  kill -0 $pid 2>/dev/null || fail "the program ended"
  window=$(xdotool search --onlyvisible --name "^Поиск слов в словаре" 2>/dev/null | head -1 || true)
  [ -n "$window" ]
}
wait_until 30 "the window" found_window
wait_until 10 "the window's first paint" first_paint "$window"
import -window root "$outdir/scale-fit.png"
# xwininfo, not xdotool: xdotool adds the frame's offset to a framed window's place once more.
info=$(xwininfo -id "$window")
X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
WIDTH=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
HEIGHT=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
echo "window $WIDTH x $HEIGHT at $X,$Y on a screen of $screen_width x $screen_height"
# Scaled, not left at the designed 512 × 646 …
[ "$HEIGHT" -gt 700 ] || fail "the window was not scaled at all ($HEIGHT pixels tall)"
# … in proportion …
[ $((WIDTH * 646 / HEIGHT)) -ge 510 ] && [ $((WIDTH * 646 / HEIGHT)) -le 514 ] || fail "not in proportion: $WIDTH x $HEIGHT"
# … and whole on the screen, with room above it for the title bar.
[ "$Y" -ge 15 ] || fail "the title bar is off the screen (the client starts at $Y)"
[ $((Y + HEIGHT)) -le "$screen_height" ] || fail "the bottom is off the screen ($((Y + HEIGHT)) > $screen_height)"
[ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] || fail "off the screen's sides"
echo "PASS"
