#!/usr/bin/env bash
# CPU of the real window, in % of one core over 10 s of wall time, on screens of
# the game driven by clicks, against a bare SDL loop presenting one unchanged
# texture at 60 Hz, under Xvfb. Needs xdotool.
# Usage: bench/render/cpu.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
secs=10
if [ "${2:-}" != "--inner" ]; then
  command -v xdotool >/dev/null || { echo "needs xdotool: apt-get install -y xdotool"; exit 1; }
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$build" --inner windowed
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build" --inner full
  exit 0
fi
mode="$3"
out="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$out"' EXIT

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# % of one core the process used over the next $secs seconds.
cpu() {
  local a b
  a=$(ticks "$1"); sleep "$secs"; b=$(ticks "$1")
  awk -v d="$((b - a))" -v hz="$(getconf CLK_TCK)" -v s="$secs" 'BEGIN { printf "%.1f", d * 100 / (hz * s) }'
}
# A click at a stage point: full screen, the stage is stretched over the screen,
# fitted above the advert banner (50 stage units); windowed, the window is the
# stage with the banner's strip below it.
click() {
  local g w h
  g=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  w=${g% *}; h=${g#* }
  local fit=609 screen=659
  [ "$mode" = windowed ] && fit=659 screen=709
  xdotool mousemove --window "$win" "$(awk -v x="$1" -v w="$w" 'BEGIN { printf "%d", x * w / 1147 }')" \
    "$(awk -v y="$2" -v h="$h" -v f="$fit" -v s="$screen" 'BEGIN { printf "%d", y * f / 659 * h / s }')" click 1
}

flag=""; [ "$mode" = windowed ] && flag="--windowed"
"$build/bench/render/bare_loop" $([ "$mode" = full ] && echo --full) &
bare=$!
sleep 2
echo "$mode: bare SDL loop, one unchanged texture at 60 Hz: $(cpu $bare) %"
kill $bare; wait $bare 2>/dev/null || true

"$build/app/tarrowen" $flag --save-dir "$out/save" >"$out/log" 2>&1 &
game=$!
win=$(xdotool search --sync --name '^Tarrowen$' | head -1)
sleep 3
echo "$mode: home screen idle: $(cpu $game) %"
click 573 445; sleep 2
echo "$mode: level select idle: $(cpu $game) %"
( for i in 1 2 3 4 5; do click 1067 330; sleep 1.1; click 80 330; sleep 1.1; done ) &
echo "$mode: level select paging continuously: $(cpu $game) %"
wait $!
click 1067 330; sleep 1.2; click 1067 330; sleep 1.2
click 750 325; sleep 2
echo "$mode: level 2 main view idle: $(cpu $game) %"
kill $game; wait $game 2>/dev/null || true
