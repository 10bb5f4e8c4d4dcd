#!/usr/bin/env bash
# Runs a script that must fail: checks the exit status and that the message
# names the line and the values. Usage: expect_failure.sh STATUS PATTERN CMD...
want="$1"; pattern="$2"; shift 2
out=$("$@" 2>&1); got=$?
echo "$out"
if [ "$got" -ne "$want" ]; then echo "wanted exit $want, got $got"; exit 1; fi
if ! grep -qE -- "$pattern" <<<"$out"; then echo "message does not match: $pattern"; exit 1; fi
