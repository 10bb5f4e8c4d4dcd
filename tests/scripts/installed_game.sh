#!/usr/bin/env bash
# Installs the game into a prefix, moves the prefix elsewhere, and plays it from
# there: the driver through level 2's walkthrough, the window (under Xvfb, when
# both are built) to a screenshot. Usage: installed_game.sh BUILD_DIR SCRIPT
set -euo pipefail
build="$1"; script="$2"
onx="$(cd "$(dirname "$0")/../../scripts" && pwd)/on_x.sh"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
# Nothing in the data folder may point back into the tree.
if [ -n "$(find "$work/first" -type l)" ]; then echo "links in the installed tree:"; find "$work/first" -type l; exit 1; fi
mv "$work/first" "$work/moved"
cd "$work"
"$work/moved/bin/tarrowen-script" --save-dir "$work/saves" "$script" >/dev/null
echo "driver played $script from the moved prefix"
if [ -x "$work/moved/bin/tarrowen" ] && command -v Xvfb >/dev/null; then
  "$onx" 1147x709x24 "$work/moved/bin/tarrowen" --windowed --save-dir "$work/saves2" \
    --screenshot "$work/shot.png" --after 1500 >/dev/null 2>&1
  [ -s "$work/shot.png" ] || { echo "no screenshot from the installed window"; exit 1; }
  echo "window ran from the moved prefix"
fi
