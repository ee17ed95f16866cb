#!/usr/bin/env bash
# Drives one program headless through key scripts full of bad answers and bad files, each
# run in a scratch folder, and fails on an exit status other than 0 or 3 (or than the one
# a case names), a sanitizer report, a run that does not end, a file that was there before
# and is changed or gone afterwards (unless the run may write it), a file a case must
# write that is not there, or a wait on an empty screen.
#
# Usage: drive.sh PROGRAM BIN_DIR TESTS_DIR [CASE_NAME]          the table of cases
#        drive.sh PROGRAM BIN_DIR TESTS_DIR random [RUNS [SEED]]  random answers
#
# The cases file tests/robustness/cases/PROGRAM.sh is sourced; it sets:
#   start        keys typed before every run (title key, name, design number ...)
#   cases        ("name|files it may change|keys"): "-" for none, "*" for any, else an
#                extended regular expression of file names ("QUADRIK\.CON|DEMO\..*")
#   make_files   a function that fills the scratch folder (the current directory)
# and may set:
#   case_limit   (associative) name -> file-size limit in KiB: writes beyond it fail as on
#                a full disk (SIGXFSZ is ignored), e.g. case_limit[print-full-disk]=2
#   case_env     (associative) name -> "VAR=value ..." set for that run only, e.g.
#                case_env[printer-full]="MECH_PRINTER=/dev/full"
#   case_start   (associative) name -> keys typed instead of $start (a first start)
#   case_setup   (associative) name -> shell commands run in the scratch folder after
#                make_files, e.g. case_setup[config-is-a-folder]="rm X.CON; mkdir X.CON"
#   case_status  (associative) name -> the one exit status the run must end with, e.g. 0
#                for a case that ends by quitting (proves it found its way out)
#   case_writes  (associative) name -> files the run must leave behind (it saved them)
#   not_as_root  names of cases that mean nothing as root (read-only files); skipped then
#   answers      the random mode's sensible answers, each typed followed by Enter
#                ("1", "", "DEMO", "\x1b[A" ...); printf %b escapes are understood
#   bad_answers  its bad answers (out of range, not numbers, odd file names ...)
#   bad_share    percent of answers drawn from bad_answers (default 15)
#   random_length  the most answers of one random run (default 80; at least 5 are typed)
#   random_may_change  files a random run may change, as in cases (default "-")
#   random_limits  file-size limits in KiB, one drawn for random_fault_share percent of
#                the random runs (default: none)
#   random_fault_share  (default 10)
# A program without an answers table has no random mode: "random" then does nothing.
#
# Every run also fails on a wait on an empty screen: a text screen with nothing on it
# while the program waits for a key or a line (a graphics screen, known by its
# snapshot, and the last screen, written at the end, do not count).
#
# Random mode: run i takes its keys from the seed SEED + i, so that a failing run is
# reproduced by "random 1 SEED+i" (the failure line names it). Without a SEED one is
# chosen from the clock and shown. CI runs a few hundred runs with a fixed seed; by hand
# run thousands in the sanitizer build, e.g.
#   tests/robustness/drive.sh quadrik build-sanitize/bin tests random 3000
# Runs go MECH_DRIVE_JOBS at a time (default: the number of processors).
set -u
program=$1
bin=$(cd "$2" && pwd)/$program
tests=$(cd "$3" && pwd)
mode=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
declare -A case_limit=() case_env=() case_setup=() case_status=() case_writes=() case_start=()
not_as_root=() answers=() bad_answers=()
bad_share=15 random_length=80 random_may_change=- random_limits=() random_fault_share=10
# shellcheck source=/dev/null
source "$here/cases/$program.sh"
jobs=${MECH_DRIVE_JOBS:-$(nproc 2>/dev/null || echo 4)}
results=$(mktemp -d)
trap 'chmod -R u+w "$results"; rm -rf "$results"' EXIT

fingerprint() { find . -path ./run.snapshots -prune -o -type f ! -name 'run.*' -print0 | sort -z | xargs -0 md5sum; }

# The numbers of the screens of a transcript that wait with nothing on them: all rows
# blank, not a graphics screen (no snapshot in folder $2), not the last screen.
empty_waits() {
  awk -v snaps="$2" '
    function done_screen() {
      if (n != "" && blank && (system("test -e " snaps "/screen-" n ".png") != 0)) empty[++count] = n
    }
    /^=== screen [0-9]+ ===$/ { done_screen(); n = $3; blank = 1; last = n; next }
    /[^ ]/ { blank = 0 }
    END { for (i = 1; i <= count; i++) if (empty[i] != last) printf "%s ", empty[i] }
  ' "$1"
}

# One run: run_one NUMBER NAME MAY_CHANGE LIMIT ENV SETUP STATUS WRITES KEYS; writes
# its verdict to $results/NUMBER.
run_one() {
  local number=$1 name=$2 may_change=$3 limit=$4 env_settings=$5 setup=$6 wanted=$7
  local writes=$8 keys=$9 file
  local work status problem="" lost empty
  work=$(mktemp -d)
  (
    cd "$work" || exit 1
    make_files || exit 1
    eval "$setup" || exit 1
    fingerprint > run.before
    printf "%b" "$keys" > run.keys
    mkdir run.snapshots
    # The screens and messages go through pipes, so that a file-size limit holds
    # only for the files the program writes.
    (
      trap '' XFSZ
      [ -n "$limit" ] && ulimit -f "$limit"
      # shellcheck disable=SC2086
      exec env MECH_DISPLAY=headless MECH_CLOCK="01-02-2027 10:20:30" \
        MECH_PRINTER="$work/run.printer" MECH_SNAPSHOT_DIR="$work/run.snapshots" $env_settings timeout 20 "$bin" < run.keys 2>&3
    ) 3>&1 1> >(cat > run.screens) | cat > run.stderr
    echo "${PIPESTATUS[0]}" > run.status
    wait
    fingerprint > run.after
  )
  status=$(cat "$work/run.status" 2>/dev/null || echo "none")
  case $status in
    124) problem="no end within 20 seconds" ;;
    "$wanted") ;;
    0|3) [ -n "$wanted" ] && problem="exit status $status, expected $wanted" ;;
    *) problem="exit status $status" ;;
  esac
  if grep -qE 'Sanitizer|runtime error' "$work/run.stderr" 2>/dev/null; then
    problem="$problem; sanitizer report"
  fi
  empty=$(empty_waits "$work/run.screens" "$work/run.snapshots")
  [ -n "$empty" ] && problem="$problem; waits on an empty screen: screen ${empty% }"
  for file in $writes; do
    [ -f "$work/$file" ] || problem="$problem; $file not written"
  done
  if [ "$may_change" != "*" ]; then
    lost=$(diff <(grep -vE " \./($may_change)\$" "$work/run.before") "$work/run.after" |
           grep '^<' || true)
    [ -n "$lost" ] && problem="$problem; files changed or gone: $(echo "$lost" | awk '{print $3}' | tr '\n' ' ')"
  fi
  {
    if [ -n "$problem" ]; then
      echo "FAIL $name: ${problem#; }"
      [ "$mode" = random ] && echo "     keys: $(printf '%q' "$keys")"
      head -c 2000 "$work/run.stderr"
    else
      echo "ok   $name"
    fi
  } > "$results/$number"
  chmod -R u+w "$work"; rm -rf "$work"
}

# Starts a run in the background once fewer than $jobs are running.
start_run() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$@" &
}

# The keys of one random run, drawn with bash's generator seeded by $1.
random_keys() {
  RANDOM=$1
  local count=$((5 + RANDOM % (random_length - 4))) keys="" i answer
  for ((i = 0; i < count; i++)); do
    if [ ${#bad_answers[@]} -gt 0 ] && [ $((RANDOM % 100)) -lt "$bad_share" ]; then
      answer=${bad_answers[RANDOM % ${#bad_answers[@]}]}
    else
      answer=${answers[RANDOM % ${#answers[@]}]}
    fi
    keys+="$answer\n"
  done
  printf '%s' "$keys"
}

random_limit() {
  RANDOM=$(($1 + 7919))
  if [ ${#random_limits[@]} -gt 0 ] && [ $((RANDOM % 100)) -lt "$random_fault_share" ]; then
    echo "${random_limits[RANDOM % ${#random_limits[@]}]}"
  fi
}

count=0
if [ "$mode" = random ]; then
  runs=${5:-200}
  seed=${6:-$(date +%s)}
  if [ ${#answers[@]} = 0 ]; then echo "no answers table for $program: no random runs"; exit 0; fi
  echo "random runs of $program: $runs from seed $seed"
  for ((run = 0; run < runs; run++)); do
    s=$((seed + run)); limit=$(random_limit "$s")
    start_run "$(printf '%06d' $count)" "random seed $s${limit:+, file-size limit ${limit} KiB}" \
      "$random_may_change" "$limit" "" "" "" "" "$start$(random_keys "$s")"
    count=$((count + 1))
  done
else
  for entry in "${cases[@]}"; do
    name=${entry%%|*}; rest=${entry#*|}
    may_change=${rest%%|*}; keys=${rest#*|}
    [ -n "$mode" ] && [ "$name" != "$mode" ] && continue
    if [ "$(id -u)" = 0 ] && [[ " ${not_as_root[*]} " == *" $name "* ]]; then
      echo "skip $name: read-only files are writable for root"; continue
    fi
    start_run "$(printf '%06d' $count)" "$name" "$may_change" "${case_limit[$name]:-}" \
      "${case_env[$name]:-}" "${case_setup[$name]:-}" "${case_status[$name]:-}" \
      "${case_writes[$name]:-}" "${case_start[$name]-$start}$keys"
    count=$((count + 1))
  done
fi
wait
failures=0
for f in "$results"/*; do
  [ -e "$f" ] || continue
  if [ "$mode" = random ]; then grep -v '^ok ' "$f"; else cat "$f"; fi
  grep -q '^FAIL' "$f" && failures=$((failures + 1))
done
echo "$count runs, $failures failed"
[ "$failures" = 0 ]
