#!/usr/bin/env bash
# Runs a walkthrough that must pass and checks what it printed (its service
# calls and printed values) against the expected transcript.
# Usage: run_expecting.sh EXPECTED CMD...
expected="$1"; shift
out=$("$@"); status=$?
if [ "$status" -ne 0 ]; then echo "$out"; echo "exit status $status"; exit 1; fi
if ! diff -u "$expected" <(printf '%s\n' "$out"); then echo "transcript differs from $expected"; exit 1; fi
