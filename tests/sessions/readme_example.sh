#!/usr/bin/env bash
# Runs the scripted-run example of the README as printed (from the source folder) and
# checks that it works: the name reaches its question, the run quits with status 0, and
# nothing is written in the source folder. Usage: readme_example.sh SOURCE_DIR BIN_DIR
set -u
src=$(cd "$1" && pwd); bin=$(cd "$2" && pwd)
example=$(sed -n '/^### Scripted runs/,/^## /p' "$src/README.md" | grep '^    ' | sed 's/^    //')
[ -n "$example" ] || { echo "no example under \"### Scripted runs\" in README.md"; exit 1; }
# The README names the default build folder; this test runs the build it belongs to.
example=${example//\$PWD\/build\/bin/$bin}
before=$(ls -A "$src")
out=$(cd "$src" && MECH_CLOCK="01-02-2027 10:20:30" bash -c "$example" 2>&1)
status=$?
fail=0
[ "$status" = 0 ] || { echo "the example ended with status $status"; fail=1; }
grep -q "Please enter YOUR NAME   Ann$" <<< "$out" || { echo "the name did not reach its question"; fail=1; }
[ "$(ls -A "$src")" = "$before" ] || { echo "the example wrote into the source folder"; fail=1; }
[ "$fail" = 0 ] || tail -n 40 <<< "$out"
exit $fail
