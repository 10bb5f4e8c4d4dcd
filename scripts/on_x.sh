#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and exits with the command's
# status. The server picks a free display itself, so tests running side by side
# never race for one, and nothing but the command can fail the run.
# Usage: on_x.sh WIDTHxHEIGHTxDEPTH [-fbdir DIR] COMMAND [ARG...]
# (-fbdir: the server keeps its screen in DIR/Xvfb_screen0 as a window dump.)
set -uo pipefail
screen="$1"; shift
server=()
if [ "${1:-}" = -fbdir ]; then server=(-fbdir "$2"); shift 2; fi
dir=$(mktemp -d)
xpid=
trap '[ -z "$xpid" ] || { kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; }; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 "$screen" "${server[@]}" -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
xpid=$!
for _ in $(seq 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$xpid" 2>/dev/null || break
  sleep 0.05
done
display=$(head -1 "$dir/display" 2>/dev/null)
[ -n "$display" ] || { echo "on_x.sh: the X server did not start" >&2; cat "$dir/log" >&2; exit 125; }
DISPLAY=":$display" "$@"
