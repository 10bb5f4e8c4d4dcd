#!/usr/bin/env bash
# A level whose content is written by a generator: runs the generator on a copy
# and checks that it writes exactly the committed files (structure and pictures),
# so no generated file goes unchecked. Usage: content_fresh.sh LEVEL_DIR
set -euo pipefail
level="$1"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mkdir -p "$work/level"
cp -r "$level/content" "$work/level/content"
rm -f "$work/level/content"/*.clips.json
python3 "$work/level/content/make_content.py" >/dev/null
diff -r "$level/content" "$work/level/content"
if [ -d "$level/art" ] || [ -d "$work/level/art" ]; then diff -r "$level/art" "$work/level/art"; fi
echo "content of $(basename "$level") is what its generator writes"
