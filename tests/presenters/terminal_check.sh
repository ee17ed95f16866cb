#!/bin/bash
# The terminal presenter in a real terminal (tmux): the picture and the text screen
# show, the editing keys work, a too-small terminal gets its message, a VGA plot of
# the four-bar analyser is shown whole on the common terminal sizes and drawn again
# on a resize, and the terminal is usable again after a normal end and after Ctrl+C.
# Usage: terminal_check.sh <presenter_demo> <quadrik> <QUADRIK.CON of mode V>. Fails
# when tmux (which scripts/setup installs) is missing; exit 77 when it cannot start.
set -u
demo=$(realpath "$1")
quadrik=$(realpath "$2")
vga_config=$(realpath "$3")
command -v tmux >/dev/null || { echo "tmux not installed: run scripts/setup"; exit 1; }

sock="mech-check-$$"
scratch=$(mktemp -d)
t() { tmux -L "$sock" "$@"; }
cleanup() { t kill-server 2>/dev/null; rm -rf "$scratch"; }
trap cleanup EXIT

fail() {
    echo "FAIL: $1"
    echo "--- screen:"
    t capture-pane -p -t chk
    exit 1
}

# Row n (from 1) of the pane.
pane_row() { t capture-pane -p -t chk -S $(($1 - 1)) -E $(($1 - 1)); }

# Waits until the screen shows the text (fixed string), at most 10 seconds.
wait_for() {
    for _ in $(seq 100); do
        t capture-pane -p -t chk | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "screen never showed: $1"
}

# The shell is back: not on the alternate screen, with line mode and echo on.
shell_is_sane() {
    [ "$(t display -p -t chk '#{alternate_on}')" = 0 ] || fail "still on the alternate screen ($1)"
    t send-keys -t chk "clear; stty -a | tr ' ' '\n' | grep -x -e icanon -e echo | tr '\n' ' '; echo =SANE" Enter
    wait_for "icanon echo =SANE"
}

t new-session -d -s chk -x 100 -y 30 "env -i PATH=$PATH TERM=screen-256color HOME=$scratch bash --norc --noprofile" ||
    { echo "tmux cannot start"; exit 77; }
t send-keys -t chk "cd $scratch; PS1='$ '; export MECH_DISPLAY=terminal" Enter

# Graphics in braille, with the caption as characters.
t send-keys -t chk "clear; $demo E; echo EXIT=\$?" Enter
wait_for "Mode E: press a key"
t capture-pane -p -t chk | grep -q $'\xe2\xa3' || fail "no braille picture"

# Too small, then big enough again.
t resize-window -t chk -x 70 -y 20
wait_for "Please make the terminal at least 80 x 24"
t resize-window -t chk -x 100 -y 30
wait_for "Mode E: press a key"
t send-keys -t chk x
wait_for "EXIT=0"
shell_is_sane "after the end"

# An animation at delay 0: each of its 181 pictures stays at least about 1/30 s, so
# the full turn takes some six seconds, not a blink.
start=$(date +%s%N)
t send-keys -t chk "clear; $demo A; echo EXIT=\$?" Enter
wait_for "EXIT=0"
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed_ms" -ge 5500 ] || fail "181 pictures at delay 0 took only $elapsed_ms ms"

# 80 x 24, the common size: the 24 rows that hold the cursor show, and the program
# works. One column less gives the message, and the keys typed at it do nothing.
t resize-window -t chk -x 80 -y 24
t send-keys -t chk "clear; $demo T; echo EXIT=\$?" Enter
wait_for "Name?"
t capture-pane -p -t chk | grep -qF "Line editing check" || fail "80 x 24: the top rows are not shown"
t send-keys -t chk a b
wait_for "Name? ab"
t resize-window -t chk -x 79 -y 24
wait_for "Please make the terminal at least 80 x 24"
t send-keys -t chk c d Enter
sleep 0.5
t resize-window -t chk -x 80 -y 24
wait_for "Name? ab"
t capture-pane -p -t chk | grep -qF "You typed" && fail "keys typed at the message were taken"
t send-keys -t chk e Enter
wait_for "You typed [abe]"
t send-keys -t chk x
wait_for "EXIT=0"
t send-keys -t chk "clear; $demo B; echo EXIT=\$?" Enter
wait_for "Bottom line"
t capture-pane -p -t chk | grep -qF "Top line" && fail "80 x 24: the row above the 24 that hold the cursor shows"
t send-keys -t chk x
wait_for "EXIT=0"
# Mode V's screen has 30 rows: its picture shows whole, with the caption of its row 29.
t send-keys -t chk "clear; $demo V; echo EXIT=\$?" Enter
wait_for "Mode V: press a key"
t send-keys -t chk x
wait_for "EXIT=0"
t resize-window -t chk -x 100 -y 30

# A VGA plot (640 x 480 with 30 text rows) on the common terminals of 80 x 24 and
# 80 x 25: shown whole, the plot's title on the second row and the figure title on
# the last; a resize draws it again at the new size, a larger terminal using its room.
cp "$vga_config" "$scratch/QUADRIK.CON"
t resize-window -t chk -x 80 -y 24
t send-keys -t chk "clear; MECH_CLOCK='01-02-2027 10:20:30' $quadrik; echo EXIT=\$?" Enter
sleep 0.5
t send-keys -t chk k
wait_for "YOUR NAME"
t send-keys -t chk Bob Enter 7 Enter
wait_for "CHOICE ?"
t send-keys -t chk 3 Enter Enter Enter Enter Enter Enter Enter
wait_for "CHOICE ?"
t send-keys -t chk 5 Enter
wait_for "PLOT SELECT"
t send-keys -t chk 6 Enter
wait_for "Figure #____"
# plot_is_whole WHAT TITLE_ROW FIGURE_ROW: the plot's title and its figure title
# line on those rows of the pane.
plot_is_whole() {
    wait_for "Figure #____"
    pane_row "$2" | grep -qF "QUADRIK 5.1" || fail "$1: the plot's title is not on row $2"
    pane_row "$3" | grep -qF "Figure #____" || fail "$1: the figure title is not on row $3"
}
plot_is_whole "80 x 24" 2 24
t resize-window -t chk -x 80 -y 25
sleep 0.5
plot_is_whole "80 x 24, then 80 x 25" 2 25
# 120 x 40: a grid of 106 x 40, each text row at its place (row 2 on grid row 3).
t resize-window -t chk -x 120 -y 40
sleep 0.5
plot_is_whole "120 x 40" 3 40
pane_row 40 | grep -qF "Figure #____         Title" || fail "120 x 40: the figure title is not spread over the width"
t resize-window -t chk -x 80 -y 24
sleep 0.5
plot_is_whole "back to 80 x 24" 2 24
t send-keys -t chk k
wait_for "PLOT SELECT"
t send-keys -t chk Enter
wait_for "CHOICE ?"
t send-keys -t chk Enter
wait_for "< Y > to STOP"
t send-keys -t chk Y Enter
wait_for "EXIT=0"
t resize-window -t chk -x 100 -y 30

# The line editor's keys through the terminal.
t send-keys -t chk "clear; $demo T; echo EXIT=\$?" Enter
wait_for "Name?"
t send-keys -t chk a b d Left c                 # abd -> abcd (insert is the start mode)
t send-keys -t chk Home Delete End BSpace       # -> bc
t send-keys -t chk ' ' x y z C-Left C-End Enter # back a word, erase to the end -> "bc "
wait_for "You typed [bc]"
t send-keys -t chk x
wait_for "EXIT=0"
t send-keys -t chk "clear; $demo T; echo EXIT=\$?" Enter
wait_for "Name?"
t send-keys -t chk a b c Escape q Enter        # Esc erases the line
wait_for "You typed [q]"
t send-keys -t chk x
wait_for "EXIT=0"
# The program's last text screen stays in the terminal after it ends.
[ "$(t display -p -t chk '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
t capture-pane -p -t chk | grep -qF "You typed [q]" || fail "the last screen did not stay"

# An arrow key's bytes split across reads, with a resize (SIGWINCH) in the gap: still
# one Left key, not Escape and two typed characters.
t send-keys -t chk "clear; $demo T; echo EXIT=\$?" Enter
wait_for "Name?"
t send-keys -t chk a b c
wait_for "Name? abc"
t send-keys -t chk Escape \; run-shell 'sleep 0.01' \; resize-window -t chk -x 101 \; \
    run-shell 'sleep 0.01' \; send-keys -t chk -l '[D'
t send-keys -t chk Insert X Enter              # overwrites the c
wait_for "You typed [abX]"
t send-keys -t chk x
wait_for "EXIT=0"
t resize-window -t chk -x 100 -y 30

# Standard output a pipe while standard input is the terminal: not the terminal
# presenter (its screen codes would go into the pipe), whether chosen or forced.
for forced in "" terminal; do
    t send-keys -t chk "clear; MECH_DISPLAY=$forced $demo T | cat > piped.txt; echo EXIT=\$?" Enter
    sleep 0.5
    t send-keys -t chk "q" Enter
    sleep 0.3
    t send-keys -t chk "x" Enter
    wait_for "EXIT=0"
    grep -qF "=== screen" "$scratch/piped.txt" || fail "no headless screens in the pipe (MECH_DISPLAY=$forced)"
    grep -q $'\033' "$scratch/piped.txt" && fail "escape codes in the pipe (MECH_DISPLAY=$forced)"
    shell_is_sane "after a run into a pipe"
done

# Ctrl+C while the program waits.
t send-keys -t chk "clear; $demo V" Enter
wait_for "Mode V: press a key"
t send-keys -t chk C-c
sleep 0.3
shell_is_sane "after Ctrl+C"

# The signals that end the program from outside, and a crash: the terminal comes back.
shell_pid=$(t display -p -t chk '#{pane_pid}')
for sig in TERM HUP QUIT SEGV; do
    t send-keys -t chk "clear; $demo V" Enter
    wait_for "Mode V: press a key"
    pid=$(pgrep -P "$shell_pid" -x presenter_demo) || fail "no program to signal ($sig)"
    kill -s "$sig" "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "SIG$sig did not end the program"
    shell_is_sane "after SIG$sig"
done
echo "terminal presenter: all checks passed"
