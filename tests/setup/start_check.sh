#!/usr/bin/env bash
# scripts/start says that it is building before the build (which takes a while the first
# time), then starts the program in the work folder. Runs the script on a copy of the
# scripts folder with the set-up, cmake and the program replaced by stand-ins.
# Usage: start_check.sh SOURCE_DIR
set -u
src=$(cd "$1" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/stubs" "$tree/build/bin"
cp "$src/scripts/start" "$tree/scripts/start"
printf '#!/usr/bin/env bash\n' > "$tree/scripts/setup"
printf '#!/usr/bin/env bash\necho "cmake $*" >> "%s/cmake.log"\nsleep 0.2\n' "$tree" > "$tree/stubs/cmake"
printf '#!/usr/bin/env bash\necho "quadrik runs in $PWD"\n' > "$tree/build/bin/quadrik"
chmod +x "$tree/scripts/"* "$tree/stubs/cmake" "$tree/build/bin/quadrik"
out=$(PATH="$tree/stubs:$PATH" "$tree/scripts/start" quadrik "$tree/work" 2>&1)
fail=0
first=$(head -n 1 <<< "$out")
[[ $first == Building\ quadrik* ]] || { echo "first line: \"$first\", expected it to say it is building"; fail=1; }
[ "$(tail -n 1 <<< "$out")" = "quadrik runs in $tree/work" ] || { echo "the program did not start in the work folder:"; echo "$out"; fail=1; }
grep -q -- "--build" "$tree/cmake.log" || { echo "nothing was built"; fail=1; }
exit $fail
