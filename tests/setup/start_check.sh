#!/usr/bin/env bash
# scripts/start says that it is building before the build (which takes a while the first
# time), shows the build's progress on one line under that one (written over in place,
# so that the first line stays readable), then starts the program in the work folder; a
# build that fails shows the end of its output and starts nothing. Runs the script on a
# copy of the scripts folder with the set-up, cmake and the program replaced by stand-ins.
# Usage: start_check.sh SOURCE_DIR
set -u
src=$(cd "$1" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/stubs" "$tree/build/bin"
cp "$src/scripts/start" "$tree/scripts/start"
printf '#!/usr/bin/env bash\n' > "$tree/scripts/setup"
cat > "$tree/stubs/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$*" >> "$tree/cmake.log"
case " \$* " in
  *" --build "*)
    echo "[ 10%] Building CXX object platform/CMakeFiles/platform.dir/channels.cpp.o"
    echo "In file included from somewhere.h:1"
    sleep 0.2
    echo "[100%] Built target quadrik"
    [ -e "$tree/fail" ] && { echo "quadrik/main.cpp:3: error: expected ';'"; exit 2; }
    ;;
esac
exit 0
STUB
printf '#!/usr/bin/env bash\necho "quadrik runs in $PWD"\n' > "$tree/build/bin/quadrik"
chmod +x "$tree/scripts/"* "$tree/stubs/cmake" "$tree/build/bin/quadrik"
out=$(PATH="$tree/stubs:$PATH" "$tree/scripts/start" quadrik "$tree/work" 2>&1)
fail=0
first=$(head -n 1 <<< "$out")
[[ $first == Building\ quadrik* ]] || { echo "first line: \"$first\", expected it to say it is building"; fail=1; }
# The second line holds the progress, each step written over the one before.
second=$(sed -n 2p <<< "$out")
[[ $second == $'\r[ 10%] Building CXX object'*$'\r[100%] Built target quadrik'* ]] ||
  { echo "second line: $(printf '%q' "$second"), expected the build's progress written over in place"; fail=1; }
grep -qF "In file included" <<< "$out" && { echo "the build's other output was shown"; fail=1; }
[ "$(tail -n 1 <<< "$out")" = "quadrik runs in $tree/work" ] || { echo "the program did not start in the work folder:"; echo "$out"; fail=1; }
grep -q -- "--build" "$tree/cmake.log" || { echo "nothing was built"; fail=1; }

touch "$tree/fail"
out=$(PATH="$tree/stubs:$PATH" "$tree/scripts/start" quadrik "$tree/work" 2>&1)
status=$?
[ "$status" != 0 ] || { echo "a failed build ended with status 0"; fail=1; }
grep -qF "error: expected ';'" <<< "$out" || { echo "a failed build did not show its error:"; echo "$out"; fail=1; }
grep -qF "quadrik runs" <<< "$out" && { echo "the program started after a failed build"; fail=1; }
exit $fail
