#!/usr/bin/env bash
# Drives one program headless through its table of key scripts full of bad answers and bad
# files (cases/PROGRAM.sh), each in a scratch folder, and fails on an exit status other
# than 0 or 3, a sanitizer report, a run that does not end, or a file that was there
# before and is changed or gone afterwards (unless the case saves on purpose).
# A cases file sets `start` (keys before every case), `cases` ("name|files it may
# change, - for none, * for any|keys") and `make_files` (the files of the scratch folder).
# Usage: drive.sh PROGRAM BIN_DIR TESTS_DIR [CASE_NAME]
set -u
program=$1
bin=$(cd "$2" && pwd)/$program
tests=$(cd "$3" && pwd)
only=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null
source "$here/cases/$program.sh"

fingerprint() { find . -type f ! -name 'run.*' -print0 | sort -z | xargs -0 md5sum; }

failures=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}; rest=${entry#*|}
  may_change=${rest%%|*}; keys=${rest#*|}
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  if [ "$name" = save-read-only ] && [ "$(id -u)" = 0 ]; then
    echo "skip $name: read-only files are writable for root"; continue
  fi
  work=$(mktemp -d)
  (
    cd "$work" || exit 1
    make_files || exit 1
    fingerprint > run.before
    printf "%b" "$start$keys" > run.keys
    MECH_DISPLAY=headless MECH_CLOCK="01-02-2027 10:20:30" MECH_PRINTER="$work/run.printer" \
      timeout 20 "$bin" < run.keys > run.screens 2> run.stderr
    echo $? > run.status
    fingerprint > run.after
  )
  status=$(cat "$work/run.status")
  problem=""
  case $status in
    0|3) ;;
    124) problem="no end within 20 seconds" ;;
    *) problem="exit status $status" ;;
  esac
  if grep -qE 'Sanitizer|runtime error' "$work/run.stderr"; then problem="$problem; sanitizer report"; fi
  if [ "$may_change" != "*" ]; then
    lost=$(diff <(grep -v " \./$may_change\$" "$work/run.before") "$work/run.after" | grep '^<' || true)
    [ -n "$lost" ] && problem="$problem; files changed or gone: $(echo "$lost" | awk '{print $3}' | tr '\n' ' ')"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    head -c 2000 "$work/run.stderr"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
  chmod -R u+w "$work"; rm -rf "$work"
done
[ "$failures" = 0 ]
