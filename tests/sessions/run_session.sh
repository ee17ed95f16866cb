#!/usr/bin/env bash
# Runs one scripted session in a scratch folder and compares what it wrote with
# what is expected. Usage: run_session.sh BIN_DIR SESSION_DIR
# Set MECH_UPDATE_SESSIONS=1 to write the expected screens anew.
# A session with a folder "expected-snapshots/" also has its graphics screens written as
# pictures (screen-N.png) and compared with the ones kept there, pixel for pixel, so that
# a plot or animation that no longer draws what it drew is caught.
set -eu
bin=$(cd "$1" && pwd); dir=$(cd "$2" && pwd)
program=$(cat "$dir/program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$dir/files" ] && cp -r "$dir/files/." "$work/"
cd "$work"
status=0
snapshots=""
if [ -d "$dir/expected-snapshots" ]; then
  snapshots="$work/snapshots"; mkdir "$snapshots"; export MECH_SNAPSHOT_DIR="$snapshots"
fi
MECH_DISPLAY=headless MECH_CLOCK="${MECH_CLOCK:-01-02-2027 10:20:30}" MECH_PRINTER="$work/printer.out" \
  timeout 30 "$bin/$program" < "$dir/keys" > "$work/screens.out" 2> "$work/stderr.out" || status=$?
expected_status=$(cat "$dir/status" 2>/dev/null || echo 3)
if [ "${MECH_UPDATE_SESSIONS:-0}" = 1 ]; then
  cp "$work/screens.out" "$dir/expected"
  echo "$status" > "$dir/status"
  if [ -n "$snapshots" ]; then
    rm -f "$dir/expected-snapshots"/*.png
    cp "$snapshots"/*.png "$dir/expected-snapshots/" 2>/dev/null || true
  fi
  exit 0
fi
fail=0
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"; cat "$work/stderr.out"; fail=1
fi
if ! diff -u "$dir/expected" "$work/screens.out"; then fail=1; fi
if [ -d "$dir/expected-files" ]; then
  for f in "$dir/expected-files"/*; do
    if ! cmp -s "$f" "$work/$(basename "$f")"; then
      echo "file $(basename "$f") differs:"; diff -u "$f" "$work/$(basename "$f")" || true; fail=1
    fi
  done
fi
if [ -n "$snapshots" ]; then
  for f in "$dir/expected-snapshots"/*.png; do
    [ -e "$f" ] || continue
    got="$snapshots/$(basename "$f")"
    if [ ! -e "$got" ]; then
      echo "picture $(basename "$f") was not drawn"; fail=1
    elif ! cmp -s "$f" "$got"; then
      differing=$(compare -metric AE "$f" "$got" null: 2>&1 || true)
      if [ "$differing" != 0 ]; then
        echo "picture $(basename "$f") differs in $differing pixels"; fail=1
      fi
    fi
  done
fi
exit $fail
