#!/usr/bin/env bash
# Runs one scripted session in a scratch folder and compares what it wrote with
# what is expected. Usage: run_session.sh BIN_DIR SESSION_DIR
# Set MECH_UPDATE_SESSIONS=1 to write the expected screens anew.
set -eu
bin=$(cd "$1" && pwd); dir=$(cd "$2" && pwd)
program=$(cat "$dir/program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$dir/files" ] && cp -r "$dir/files/." "$work/"
cd "$work"
status=0
MECH_DISPLAY=headless MECH_CLOCK="${MECH_CLOCK:-01-02-2027 10:20:30}" MECH_PRINTER="$work/printer.out" \
  timeout 30 "$bin/$program" < "$dir/keys" > "$work/screens.out" 2> "$work/stderr.out" || status=$?
expected_status=$(cat "$dir/status" 2>/dev/null || echo 3)
if [ "${MECH_UPDATE_SESSIONS:-0}" = 1 ]; then
  cp "$work/screens.out" "$dir/expected"
  echo "$status" > "$dir/status"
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
exit $fail
