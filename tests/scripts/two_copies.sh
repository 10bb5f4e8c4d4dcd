#!/usr/bin/env bash
# Two copies of the game on one save folder: while the first runs, a second
# says on its standard error that it plays without saving, tells the player
# once that progress could not be saved, and writes nothing there; once the
# first has ended, the next copy saves. Usage: two_copies.sh DRIVER
set -euo pipefail
driver="$1"
work=$(mktemp -d); trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
saves="$work/saves"
# Chooses français on the home screen (a save), then again (a second save).
choose='frames 100
wait 1000
frames 1
wait 1
over combobox
press langbox.lb8.txt
release
over combobox
press langbox.lb8.txt
release
services'

# The first copy: it holds the folder while its script waits for input.
mkfifo "$work/in"
"$driver" --save-dir "$saves" - <"$work/in" >"$work/first.out" 2>"$work/first.err" &
first=$!
exec 3>"$work/in"
echo "frames 10" >&3
for i in $(seq 50); do [ -d "$saves" ] && break; sleep 0.1; done
sleep 0.5

"$driver" --save-dir "$saves" - <<<"$choose" >"$work/second.out" 2>"$work/second.err"
grep -q "another copy of the game is using the save folder $saves; this one plays without saving" "$work/second.err" ||
  { echo "second copy said:"; cat "$work/second.err"; exit 1; }
[ "$(grep -c '^notice ' "$work/second.out")" = 1 ] || { echo "second copy's notices:"; cat "$work/second.out"; exit 1; }
grep -q '^notice "Tarrowen Escape" ".*" \[jouer\]$' "$work/second.out" || { cat "$work/second.out"; exit 1; }
[ -z "$(ls -A "$saves")" ] || { echo "the second copy wrote:"; ls -la "$saves"; exit 1; }
echo "second copy played without saving and said so"

exec 3>&-
wait "$first"
"$driver" --save-dir "$saves" - <<<"$choose" >"$work/third.out" 2>"$work/third.err"
[ ! -s "$work/third.err" ] || { echo "third copy said:"; cat "$work/third.err"; exit 1; }
! grep -q '^notice ' "$work/third.out" || { cat "$work/third.out"; exit 1; }
grep -q '"strloc"' "$saves/Tarrowen.json" || { echo "nothing saved once the first ended"; exit 1; }
[ "$(ls -A "$saves")" = Tarrowen.json ] || { ls -la "$saves"; exit 1; }
echo "once the first copy ended the next one saved"
