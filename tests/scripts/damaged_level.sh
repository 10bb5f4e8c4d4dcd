#!/usr/bin/env bash
# The installed game with its data damaged. The shell's main content gone: both
# programs stop at start with status 3. One level's data damaged at a time: the
# driver stops with status 3 and the content error; the window stays up, says on
# its standard error which file is broken and tells the player over the level
# select. Usage: damaged_level.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
onx="$(cd "$(dirname "$0")/../../scripts" && pwd)/on_x.sh"
work=$(mktemp -d); trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/game" >/dev/null
content="$work/game/share/tarrowen/content"
level="$content/level6/content/level6.clips.json"
cp "$level" "$work/level6.good"
printf '{"values": {"selectCnt": {"number": 6}}}' >"$work/store.json"

# Each kind of damage, and the words the error must hold.
# Never written through: a link may stand at the level's file.
damage() {
  rm -f "$level"
  cp "$work/level6.good" "$level"
  case "$1" in
    truncated) rm "$level"; head -c 20000 "$work/level6.good" >"$level"; echo "level6.clips.json" ;;
    deleted) rm "$level"; echo "level6.clips.json: missing from the content folder" ;;
    # A good copy, but outside the content folder.
    link-outside) rm "$level"; ln -s "$work/level6.good" "$level"; echo "outside its content folder" ;;
    picture-too-large)
      art="$content/level6/art/$(ls "$content/level6/art" | head -1)"
      [ -f "$art" ] && [ ! -L "$art" ]
      head -c 3000000 /dev/zero | tr '\0' ' ' >>"$art"
      echo "is larger than" ;;
  esac
}
restore_art() { cmake --install "$build" --prefix "$work/game" >/dev/null; }

# The shell's main content gone (with its list of files, and without): both
# programs stop at start with status 3, naming what is missing.
main="$content/shell/main.clips.json"
mv "$main" "$work/main.good"
for list in kept removed; do
  [ "$list" = kept ] || mv "$content/shell.files" "$work/shell.files"
  for program in tarrowen-script tarrowen; do
    [ -x "$work/game/bin/$program" ] || continue
    set +e
    if [ "$program" = tarrowen ]; then
      command -v Xvfb >/dev/null || continue
      "$onx" 1280x800x24 timeout 20 "$work/game/bin/tarrowen" --windowed \
        --save-dir "$work/main-saves" </dev/null >/dev/null 2>"$work/err"
    else
      echo "press play_btn" | "$work/game/bin/tarrowen-script" --save-dir "$work/main-saves" - >/dev/null 2>"$work/err"
    fi
    rc=$?
    set -e
    [ "$rc" = 3 ] || { echo "$program, list $list: exited $rc, not 3"; cat "$work/err"; exit 1; }
    grep -q "content error: .*content/shell" "$work/err" || { echo "$program said:"; cat "$work/err"; exit 1; }
    echo "no main content, list $list: $program stopped with status 3: $(grep 'content error' "$work/err")"
  done
done
mv "$work/main.good" "$main"
mv "$work/shell.files" "$content/shell.files"

tap_level6='frames 100
wait 1020
frames 1
press play_btn
wait 1
press coml.comlevel.levl6
release
wait 100'

for kind in truncated deleted link-outside picture-too-large; do
  want=$(damage "$kind")
  set +e
  echo "$tap_level6" | "$work/game/bin/tarrowen-script" --save-dir "$work/saves-$kind" - >/dev/null 2>"$work/err"
  rc=$?
  set -e
  [ "$rc" = 3 ] || { echo "$kind: driver exited $rc, not 3"; cat "$work/err"; exit 1; }
  grep -q "content error: .*$want" "$work/err" || { echo "$kind: driver said:"; cat "$work/err"; exit 1; }
  echo "$kind: driver stopped with status 3: $(cat "$work/err")"

  if [ -x "$work/game/bin/tarrowen" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    mkdir -p "$work/wsaves-$kind"
    cp "$work/store.json" "$work/wsaves-$kind/Tarrowen.json"
    cat >"$work/play.sh" <<INNER
set -e
"$work/game/bin/tarrowen" --windowed --save-dir "$work/wsaves-$kind" --screenshot "$work/shot-$kind.png" \
  --after 12000 >"$work/out" 2>"$work/werr" &
game=\$!
win=\$(xdotool search --sync --name '^Tarrowen\$' | head -1)
for i in \$(seq 100); do grep -q 'first frame' "$work/werr" && break; sleep 0.1; done
# A click at a stage point: windowed, the stage shows 1:1 above the banner's strip.
click() { xdotool mousemove --window "\$win" "\$1" "\$2"; sleep 0.3; xdotool click 1; }
sleep 2.5; click 573 445   # play
sleep 2.5; click 750 325   # level 6
wait \$game
INNER
    SDL_AUDIODRIVER=dummy "$onx" 1280x800x24 bash "$work/play.sh" ||
      { echo "$kind: the window did not stay up"; cat "$work/werr"; exit 1; }
    grep -q "content error: .*$want" "$work/werr" || { echo "$kind: window said:"; cat "$work/werr"; exit 1; }
    [ -s "$work/shot-$kind.png" ] || { echo "$kind: no screenshot"; exit 1; }
    [ -z "${KEEP_SHOTS:-}" ] || cp "$work/shot-$kind.png" "$KEEP_SHOTS/"
    echo "$kind: window stayed up and said it"
  fi
  [ "$kind" != picture-too-large ] || restore_art
done
