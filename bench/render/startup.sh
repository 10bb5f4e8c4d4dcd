#!/usr/bin/env bash
# Start to first frame and peak memory of the program, in a window under Xvfb.
# Usage: bench/render/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:?build folder}"
runs="${2:-5}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for i in $(seq "$runs"); do
  SDL_AUDIODRIVER=dummy xvfb-run -a /usr/bin/time -v "$build/app/tarrowen" --windowed --save-dir "$out/save" \
    --screenshot "$out/shot.png" --after 0 >"$out/log" 2>&1
  first="$(sed -n 's/.*first frame \([0-9]*\) ms after launch.*/\1/p' "$out/log")"
  peak="$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$out/log")"
  echo "run $i: first frame ${first} ms, peak memory $((peak / 1024)) MB"
done
