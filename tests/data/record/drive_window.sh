#!/usr/bin/env bash
# Plays the game in a window with xdotool and records it: run under an X server (xvfb-run).
# Usage: drive_window.sh GAME OUT. Writes OUT/started once the X server answers, the recording
# as OUT/rec.txt and the game's messages as OUT/game.err; exits with the game's status.
set -u
game=$1 out=$2
xdotool getdisplaygeometry >/dev/null 2>&1 || exit 0  # no X server: OUT/started tells
touch "$out/started"
"$game" --window 640 960 --record "$out/rec.txt" --check-every 60 --data-dir "$out/data" \
  --lang en 2>"$out/game.err" &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velandra$' | head -1)
if [ -z "$win" ]; then
  kill -TERM $pid 2>/dev/null
  wait $pid
  echo "the game's window did not show" >&2
  exit 1
fi
xdotool windowmove "$win" 0 0 windowfocus --sync "$win" 2>/dev/null
sleep 1.5                                         # the splash hands over to the menu
xdotool mousemove --window "$win" 320 400 click 1  # the glass
sleep 0.3
xdotool mousemove --window "$win" 200 500 mousedown 1 sleep 0.05 mousemove --window "$win" 260 520 \
  sleep 0.05 mousemove --window "$win" 320 540 sleep 0.05 mouseup 1
sleep 0.3
xdotool key --window "$win" Escape
sleep 0.3
# Minimised, as a desktop does it: the window is unmapped, then mapped and focused again.
xdotool windowunmap --sync "$win"
sleep 1
xdotool windowmap --sync "$win" windowfocus --sync "$win" 2>/dev/null
sleep 0.5
xdotool mousemove --window "$win" 120 820 click 1  # the purchase button
sleep 1
kill -TERM $pid
wait $pid
