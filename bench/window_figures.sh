#!/bin/bash
# The window's figures under a virtual X display (Xvfb), run on demand:
#   bench/window_figures.sh build/bin
# the share of a core that the four-bar program takes while it waits at its title
# screen (the cursor blinking), its peak memory, and the share of a core of an
# animation of 181 pictures at delay 0 (the presenters' demo program).
set -eu
bin=$(realpath "$1")
source_dir=$(dirname "$(realpath "$0")")
for tool in Xvfb; do command -v $tool >/dev/null || { echo "$tool not installed"; exit 77; }; done
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$scratch/display")" MECH_DISPLAY=window
cd "$scratch"
cp "$source_dir/data/QUADRIK.CON" .
ticks=$(getconf CLK_TCK)

# CPU seconds (user + system) of a process so far.
cpu_seconds() { awk -v t="$ticks" '{ printf "%.3f", ($14 + $15) / t }' "/proc/$1/stat"; }

"$bin/quadrik" >/dev/null 2>&1 &
pid=$!
sleep 2
before=$(cpu_seconds $pid)
sleep 10
after=$(cpu_seconds $pid)
echo "idle title screen: $(echo "($after - $before) * 10" | bc -l | xargs printf '%.2f')% of a core"
echo "peak memory: $(awk '/VmHWM/ { printf "%.1f MB", $2 / 1024 }' /proc/$pid/status)"
kill -TERM $pid
wait $pid || true

start=$(date +%s.%N)
"$bin/presenter_demo" A >/dev/null 2>&1 &
pid=$!
last=0
peak=0
while kill -0 $pid 2>/dev/null; do
    now=$(cpu_seconds $pid 2>/dev/null) && last=$now
    kb=$(awk '/VmHWM/ { print $2 }' /proc/$pid/status 2>/dev/null) && [ -n "$kb" ] && peak=$kb
    sleep 0.05
done
end=$(date +%s.%N)
wall=$(echo "$end - $start" | bc -l)
echo "animation of 181 pictures at delay 0: $(printf '%.1f' "$wall") s, $(echo "$last / $wall * 100" | bc -l | xargs printf '%.1f')% of a core, peak memory $(echo "$peak / 1024" | bc -l | xargs printf '%.1f') MB"
