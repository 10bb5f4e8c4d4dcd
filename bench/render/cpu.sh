#!/usr/bin/env bash
# CPU of the real window, in % of one core, on screens of the game driven by
# clicks, against a bare SDL loop presenting one unchanged texture at 60 Hz in
# the same X server: windowed (the 1147 x 659 stage and its strip) and full screen (1920 x 1080), under
# Xvfb. Each stretch begins right after a touch and ends before the idle advert
# (ten untouched seconds) could come; a picture of the window at the end of each
# stretch is kept in SHOTS (default /tmp/tarrowen-cpu) to check it measured the
# screen it names. Where to click comes from the headless driver (bench/render/where).
# Needs Xvfb and xdotool. Usage: bench/render/cpu.sh BUILD_DIR [SHOTS]
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
shots="${2:-/tmp/tarrowen-cpu}"
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${3:-}" != "--inner" ]; then
  command -v xdotool >/dev/null || { echo "needs xdotool: apt-get install -y xdotool"; exit 1; }
  mkdir -p "$shots"
  SDL_AUDIODRIVER=dummy "$here/../../scripts/on_x.sh" 1280x800x24 bash "$0" "$build" "$shots" --inner windowed
  SDL_AUDIODRIVER=dummy "$here/../../scripts/on_x.sh" 1920x1080x24 bash "$0" "$build" "$shots" --inner full
  exit 0
fi
mode="$4"
out="$(mktemp -d)"
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$out"' EXIT

# Every level open, as after playing them, so each level's first view is reached.
mkdir -p "$out/save"
echo '{"format": "tarrowen-store", "values": {"selectCnt": {"number": 7.0}}, "version": 1}' >"$out/save/Tarrowen.json"

# Stage points of what is pressed, by name, from the driver. With every level
# open the strip opens on levels 7 and 8; each page on is two levels lower.
page='press nextlevel
release
wait 1020'
start='press play_btn
release
wait 1020'
cat >"$out/where.script" <<SCRIPT
frames 100
wait 1020
frames 1
locate play play_btn
$start
locate next nextlevel
locate prev prevlevel
locate tile7 coml.comlevel.levl7
$page
locate tile5 coml.comlevel.levl5
locate tile6 coml.comlevel.levl6
$page
locate tile3 coml.comlevel.levl3
locate tile4 coml.comlevel.levl4
$page
locate tile1 coml.comlevel.levl1
locate tile2 coml.comlevel.levl2
SCRIPT
# Level 6's zoom: its first hotspot and the way back.
cat >"$out/where6.script" <<SCRIPT
frames 100
wait 1020
frames 1
$start
$page
press coml.comlevel.levl6
release
wait 1000
locate zoomin bgClip.hit1
press bgClip.hit1
wait 1000
locate zoomout bgClip.vback_btn
SCRIPT
# Level 3's first close-up panel: the ink bottle taken, its panel opened and closed.
cat >"$out/where3.script" <<SCRIPT
frames 100
wait 1020
frames 1
$start
$page
$page
press coml.comlevel.levl3
release
wait 1000
locate look3 bgClip.hit5
press bgClip.hit5
wait 500
locate take3 bgClip.thing1
press bgClip.thing1
wait 500
locate back3 bgClip.back_btn
press bgClip.back_btn
wait 500
locate open3 bgClip.storagedevice.stobj1
press bgClip.storagedevice.stobj1
wait 700
locate close3 bgClip.panel1_mc.close1_mc
SCRIPT
for s in where where6 where3; do "$build/bench/render/where" "$out/$s.script" >>"$out/points"; done
pt() { awk -v n="$1" '$1 == n { print $2, $3 }' "$out/points"; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# A click at a stage point: full screen, the stage is stretched over the screen,
# fitted above the advert banner (50 stage units); windowed, the window is the
# stage with the banner's strip below it.
click() {
  local g w h
  read -r x y <<<"$(pt "$1")"
  g=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  w=${g% *}; h=${g#* }
  local fit=609 screen=659
  [ "$mode" = windowed ] && fit=659 screen=709
  xdotool mousemove --window "$win" "$(awk -v x="$x" -v w="$w" 'BEGIN { printf "%d", x * w / 1147 }')" \
    "$(awk -v y="$y" -v h="$h" -v f="$fit" -v s="$screen" 'BEGIN { printf "%d", y * f / 659 * h / s }')" click 1
}
# stretch NAME SECONDS [CLICK PAUSE]...: the % of one core the game used while
# the clicks ran in turn (again and again) for SECONDS, then a picture.
stretch() {
  local name="$1" secs="$2" a b t0
  shift 2
  a=$(ticks "$pid")
  t0=$(date +%s.%N)
  if [ $# -eq 0 ]; then
    sleep "$secs"
  else
    while awk -v t0="$t0" -v s="$secs" -v now="$(date +%s.%N)" 'BEGIN { exit !(now - t0 < s) }'; do
      local args=("$@") i
      for ((i = 0; i < ${#args[@]}; i += 2)); do click "${args[i]}"; sleep "${args[i + 1]}"; done
    done
  fi
  b=$(ticks "$pid")
  local took
  took=$(awk -v t0="$t0" -v now="$(date +%s.%N)" 'BEGIN { print now - t0 }')
  [ -n "${win:-}" ] && "$build/bench/render/grab" "$win" "$shots/$mode-$name.png" || true
  printf '%s: %-34s %5.1f %% (bare SDL loop %s %%)\n' "$mode" "$name" \
    "$(awk -v d="$((b - a))" -v hz="$(getconf CLK_TCK)" -v s="$took" 'BEGIN { print d * 100 / (hz * s) }')" "$bare_cpu"
}

flag=""; [ "$mode" = windowed ] && flag="--windowed"
"$build/bench/render/bare_loop" $([ "$mode" = full ] && echo --full) &
pid=$!
sleep 2
win=""
bare_cpu=$(a=$(ticks $pid); sleep 7; b=$(ticks $pid); awk -v d="$((b - a))" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", d * 100 / (hz * 7) }')
kill $pid; wait $pid 2>/dev/null || true
echo "$mode: bare SDL loop, one unchanged texture at 60 Hz: $bare_cpu %"

launch() {
  "$build/app/tarrowen" $flag --save-dir "$out/save" >>"$out/log" 2>&1 &
  game=$!
  pid=$game
  win=$(xdotool search --sync --name '^Tarrowen$' | head -1)
  sleep 2.5
}
quit() { kill "$game"; wait "$game" 2>/dev/null || true; game=""; }

launch
stretch home 6
click play; sleep 1.2
stretch levelselect 6
stretch levelselect-paging 7 next 1.1 prev 1.1
quit

# Each level's first view: entered from the page that shows it, then left alone.
for n in 1 2 3 4 5 6 7; do
  launch
  click play; sleep 1.2
  for ((k = 0; k < (8 - n) / 2; ++k)); do click next; sleep 1.1; done
  click "tile$n"; sleep 1.5
  stretch "level$n-first-view" 6
  case $n in
    3)
      click look3; sleep 0.6; click take3; sleep 0.6; click back3; sleep 0.6
      stretch level3-panel-open-close 7 open3 0.8 close3 0.8
      ;;
    6) stretch level6-zoom-in-out 7 zoomin 1.2 zoomout 0.9 ;;
  esac
  quit
done
