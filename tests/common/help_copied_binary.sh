#!/usr/bin/env bash
# Each program carries its help: a copy of the program, run from an empty folder with
# the source folder out of reach (a private mount namespace lays an empty folder over
# it), shows the first lines of its help text at HELP topic 1.
# Usage: help_copied_binary.sh BIN_DIR SOURCE_DIR. Exit 77 when no mount namespace
# can be had.
set -u
bin=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unshare -rm true 2>/dev/null || { echo "no private mount namespace here"; exit 77; }

# program | HELP item of its main menu | the help text's first line
programs=(
  "quadrik|7|QUADRIK - Four-Bar Linkage Analyser - General Use"
  "torvalex|9|TORVALEX - Four-Bar Dynamics Analyser - General Use"
  "pentrik|7|PENTRIK - Geared Five-Bar Linkage Analyser - General Use"
  "hexrik|7|HEXRIK - Six-Bar Linkage Analyser - General Use"
  "engine|9|ENGINE - Engine Analyser - General Use"
  "lobriks|10|LOBRIKS - Cam Designer - General Use"
)
fail=0
for entry in "${programs[@]}"; do
  IFS='|' read -r program item first_line <<< "$entry"
  mkdir -p "$scratch/copy" "$scratch/$program"
  cp "$bin/$program" "$scratch/copy/$program"
  # First start (resolution, angle range, units, name, design number), HELP, topic 1.
  printf 'k\n\n\nkAnn\n1\n%s\n1\n' "$item" > "$scratch/keys"
  unshare -rm sh -c 'mount -t tmpfs none "$1" && cd "$2" &&
      MECH_DISPLAY=headless timeout 20 "$3" < "$4" > screens.txt 2> stderr.txt' \
    sh "$src" "$scratch/$program" "$scratch/copy/$program" "$scratch/keys"
  screens=$scratch/$program/screens.txt
  if ! grep -qF -- "$first_line" "$screens"; then
    echo "$program: no help text; its last screens:"; tail -n 30 "$screens"; fail=1
  fi
  if grep -qF "Error #" "$screens"; then
    echo "$program: an error trap at the help text"; fail=1
  fi
done
exit $fail
