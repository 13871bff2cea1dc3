#!/bin/sh
# Starts velmor_windows.exe from this shell under Wine, with the stand-in engine closing the window
# after its first frame, and checks that the engine's standard output reached the shell and that
# the program ended with 0. Output goes to files: a pipe can be held open by the wineserver.
set -u
program=$1
work=$2
mkdir -p "$work"
rm -f "$work/stdout.txt" "$work/stderr.txt"
VELMOR_STANDIN_CLOSE_AFTER_FRAME=1 wine "$program" first second >"$work/stdout.txt" 2>"$work/stderr.txt"
code=$?
if [ "$code" -ne 0 ]; then
    echo "velmor_windows.exe ended with $code, expected 0" >&2
    exit 1
fi
if ! grep -q "velmor stand-in engine: started with 2 entry arguments" "$work/stdout.txt"; then
    echo "the program's output did not reach the shell; it printed:" >&2
    cat "$work/stdout.txt" >&2
    exit 1
fi
echo "output reached the shell: $(cat "$work/stdout.txt")"
