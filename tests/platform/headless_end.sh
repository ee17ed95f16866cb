#!/usr/bin/env bash
# A program whose input is empty ends within a second with exit status 3, a screen
# on standard output and a message on standard error; a headless run loads none of
# the window's video library. Usage: headless_end.sh PROGRAM
set -u
prog=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
start=$(date +%s%N)
printf '' | MECH_DISPLAY=headless timeout 10 "$prog" > out.txt 2> err.txt
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
fail=0
[ "$status" = 3 ] || { echo "exit status $status, expected 3"; fail=1; }
[ "$elapsed_ms" -lt 1000 ] || { echo "took $elapsed_ms ms"; fail=1; }
grep -q '^=== screen 1 ===$' out.txt || { echo "no screen on standard output"; fail=1; }
[ -s err.txt ] || { echo "no message on standard error"; fail=1; }
printf '' | LD_DEBUG=libs MECH_DISPLAY=headless timeout 10 "$prog" > /dev/null 2> loads.txt
grep -q 'libc\.so' loads.txt || { echo "the loader said nothing of what it loads"; fail=1; }
grep -q 'libSDL2' loads.txt && { echo "a headless run loaded SDL2"; fail=1; }
exit $fail
