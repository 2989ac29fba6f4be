#!/usr/bin/env bash
# Peak resident memory of the game in both modes: the headless driver on the menu tour (which
# takes one screenshot) and on a boot without screenshots, and the desktop game for 600 frames
# under a virtual display. Usage: bench/peak_rss.sh [build dir, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release}/velandra
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mb() { awk '/Maximum resident/ {printf "%.1f MB\n", $6 / 1024; exit}'; }
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | mb; }
printf 'until MAINMENU\nquit\n' >"$work/boot.txt"
echo "headless, menu tour with a shot: $(cd "$work" && peak "$OLDPWD/$bin" --headless \
  --script "$OLDPWD/tests/data/shell/menu_tour.txt" --data-dir "$work/tour")"
echo "headless, boot without a shot:   $(peak "$bin" --headless --script "$work/boot.txt" \
  --data-dir "$work/boot")"
echo "desktop, 600 frames:             $(LP_NUM_THREADS=${LP_NUM_THREADS:-2} xvfb-run -a \
  -s "-screen 0 1280x1024x24" /usr/bin/time -v "$bin" --bench-frames 600 --data-dir "$work/desk" \
  2>&1 >/dev/null | mb)"
