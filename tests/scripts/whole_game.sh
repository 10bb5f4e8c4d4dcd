#!/usr/bin/env bash
# The whole game on one save folder: every level's walkthrough in turn, from a
# fresh store to level 7's end, then the totals screen checked against the seven
# scores and times the store kept. Usage: whole_game.sh DRIVER SCRIPTS_DIR
set -euo pipefail
driver="$1"; scripts="$2"
saves=$(mktemp -d); trap 'rm -rf "$saves"' EXIT
for n in 1 2 3 4 5 6; do
  "$driver" --save-dir "$saves" "$scripts/level${n}_walkthrough.script" >/dev/null
  echo "level $n played"
done
# Level 7's own walkthrough checks the totals of a save holding level 7 alone;
# here they are printed instead and checked against all seven levels.
sed -e 's/^expect totaltime_mc text .*/print totaltime_mc text/' \
    -e 's/^expect totalscore_mc text .*/print totalscore_mc text/' \
    "$scripts/level7_walkthrough.script" >"$saves/level7.script"
out=$("$driver" --save-dir "$saves" "$saves/level7.script")
echo "level 7 played"
python3 - "$saves/Tarrowen.json" "$out" <<'PY'
import json, sys
values = json.load(open(sys.argv[1]))["values"]
shown = {}
for line in sys.argv[2].splitlines():
    parts = line.split()
    if len(parts) == 3 and parts[1] == "text":
        shown[parts[0]] = parts[2]
printed = [shown.get("totaltime_mc"), shown.get("totalscore_mc")]
score = sum(values[f"gameScore{n}"]["int"] for n in range(1, 8))
time = sum(values[f"timeCount{n}"]["int"] for n in range(1, 8))
want = [f"{time // 60:02d}:{time % 60:02d}", str(score)]
missing = [n for n in range(1, 8) if values[f"gameScore{n}"]["int"] <= 0]
if missing:
    sys.exit(f"no score stored for levels {missing}")
if printed != want:
    sys.exit(f"totals screen shows {printed}, the store's seven levels make {want}")
print(f"totals {want[0]} and {want[1]} are the seven levels' sums")
PY
