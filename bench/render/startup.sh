#!/usr/bin/env bash
# Start to first frame and peak memory of the program under Xvfb: windowed, or
# with --full full screen on a 1280 x 800 screen where no window manager answers.
# Usage: bench/render/startup.sh BUILD_DIR [RUNS] [--full]
set -euo pipefail
build="${1:?build folder}"
runs="${2:-5}"
flag="--windowed"
[ "${3:-}" = "--full" ] && flag=""
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for i in $(seq "$runs"); do
  SDL_AUDIODRIVER=dummy "$(dirname "$0")/../../scripts/on_x.sh" 1280x800x24 /usr/bin/time -v "$build/app/tarrowen" $flag \
    --save-dir "$out/save" --screenshot "$out/shot.png" --after 0 >"$out/log" 2>&1
  first="$(sed -n 's/.*first frame \([0-9]*\) ms after launch.*/\1/p' "$out/log")"
  peak="$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$out/log")"
  echo "run $i: first frame ${first} ms, peak memory $((peak / 1024)) MB"
done
