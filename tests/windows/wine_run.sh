#!/bin/sh
# Runs a Windows program under Wine for CTest (the build's CMAKE_CROSSCOMPILING_EMULATOR).
# Wine's output goes to files first and is copied out when the program has ended: Wine's
# background processes inherit the output and would hold a pipe open long after the program ended,
# so that whoever reads the pipe (CTest) would wait for them.
out=$(mktemp) || exit 1
err=$(mktemp) || exit 1
wine "$@" >"$out" 2>"$err" </dev/null
code=$?
cat "$out"
cat "$err" >&2
rm -f "$out" "$err"
exit "$code"
