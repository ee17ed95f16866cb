# Robustness cases of the dynamics analyser, read by drive.sh: the start keys, the table
# of cases and the files each case starts with.
config=$tests/sessions/torvalex-design-file-round-trip/files/TORVALEX.CON
design=$tests/sessions/torvalex-design-file-round-trip/expected-files/DEMO.IP4
four_bar=$tests/sessions/quadrik-design-file-round-trip/expected-files/DEMO.IP4
start='k\nBob\n7\n'
long=$(printf 'x%.0s' $(seq 300))
skips=$(printf '3\\n%.0s' $(seq 40))       # "go on with the next statement" to every trap
enters=$(printf '\\n%.0s' $(seq 60))       # defaults, "continue", any key
read_file() { printf '1\\n2\\n\\nn\\n\\n%s\\n\\n' "$1"; }   # input item 2 with a file name
save_as() { printf '2\\n2\\n\\nn\\n\\n%s\\n\\n' "$1"; }     # DISPLAY/SAVE to a disk file
calc='3\n3\n\n\n\n\n\n'                    # crank angles with every default
outputs='4\n\n5\n\n6\n\n7\n\n8\n\n'        # the result items, each with a key
no_loads='n\nn\nn\n'                       # no friction, no loads on links 3 and 4

# name | files the case may change ("-" for none) | keys after the name and design number
cases=(
  "main-menu-answers|-|abc\n2.5\n0\n-1\n10\n1e39\n-1e40\n$long\n\x01\x02\x1b[A\x1b[3~\n\"a,b\"\na,b\n,\n\x1bOP\n"
  "outputs-before-and-after-a-calculation|-|$outputs$calc$enters$outputs"
  "input-menu-answers|-|1\n0\n8\n2.5\n-1\nabc\n$long\n\n"
  "keyboard-input-answers|-|1\n1\nabc\n\n0\n-5\n1e39\n-1e40\n1e38\n$long\n$skips$enters$skips$enters"
  "keyboard-yes-no-answers|-|1\n1\n$(printf '\\n%.0s' $(seq 18))$long\n\n\nyes\nk\n\n\n\n\n\n,\nk\n\n\n\n\n\n$enters"
  "zero-lengths|-|1\n1\n0\n0\n0\n0\n0\n0\n$(printf '\\n%.0s' $(seq 12))$no_loads$skips$calc$skips$enters${outputs}"
  "negative-lengths|-|1\n1\n-2\n-8\n-7\n-9\n\n\n$(printf '\\n%.0s' $(seq 12))$no_loads$skips$calc$skips$enters"
  "huge-masses-and-loads|-|1\n1\n\n\n\n\n\n\n1e30\n\n1e30\n\n1e30\n\n1e38\n1e38\n1e38\n1e38\n1e38\n1e38\ny\n1e38\ny\nk1e38\n1e38\n1e38\n1e38\n1e38\ny\nk1e38\n1e38\n1e38\n1e38\n1e38\n$skips$enters$calc$skips$enters$skips"
  "impossible-linkage-all-steps-fail|-|1\n1\n1\n1\n1\n100\n$(printf '\\n%.0s' $(seq 14))$no_loads$enters${calc}${enters}$outputs"
  "cannot-connect-abort-then-outputs|-|1\n5\n\n\n\n\n\nkk3\n3\n\n60\n90\n2\n\n1\n$outputs"
  "range-step-zero|-|3\n3\n\n0\n360\n0\n\x01\n9\n3\n$enters$skips"
  "range-step-negative-and-equal-ends|-|3\n3\n\n0\n360\n-10\n\n${enters}3\n3\n\n5\n5\n1\n\n${enters}$outputs"
  "range-final-below-start|-|3\n3\n\n90\n10\n5\n\n${enters}$outputs"
  "range-count-overflows|-|$calc${enters}3\n3\n\n0\n1e39\n1\n1\n$enters"
  "time-steps-odd|-|3\n2\n\n1e39\n-1e40\n0\n-0.1\n1e-30\n1\n\n\n\n$skips${enters}3\n2\n\n\n\n\n\n0\n0\n$skips$enters"
  "one-position-odd|-|3\n1\n\n1e39\n1e39\n1e39\n$skips${enters}3\n1\n\n\n0\n0\n$enters$outputs"
  "calculation-mode-answers|-|3\n2.5\n9\n-1\nabc\n\n0\n3\n1.5\n\n\n\n\n\n$enters"
  "help-topics-and-colours|TORVALEX.CON|9\n0\n99\n2.5\n-1\n1e39\n3\n4\n\n9\n9\n99\n-1\n1e39\n2.5\nabc\n\n\n\n\n\n\n\n\n\n\n\n\n${calc}${enters}$outputs"
  "recovery-menu-answers|-|1\n1\n0\n$(printf '\\n%.0s' $(seq 17))$no_loads${enters}3\n1\n\n\n\n\n0\n2.5\n 1\n1e39\n$long\n\x1b\n3\n$enters"
  "read-empty-file|-|$(read_file EMPTY)$skips$enters"
  "read-binary-file|-|$(read_file BINARY)$skips$enters${calc}$enters"
  "read-one-line|-|$(read_file ONELINE)$skips$enters"
  "read-wrong-numbers|-|$(read_file WRONG)$skips$enters${calc}${skips}${enters}$outputs"
  "read-ten-thousand-lines|-|$(read_file LONG)$skips$enters"
  "read-truncated|-|$(read_file HALF)$skips$enters"
  "read-four-bar-and-foreign|-|$(read_file FOURBAR)$enters$(read_file FOREIGN)$enters$calc$enters"
  "read-missing-and-odd-names|-|$(read_file NOPE)$enters$(read_file '..\\\\UP')$enters$(read_file 'A/B')$enters$(read_file 'a:b')$enters$(read_file "$long")$enters"
  "save-odd-names-keep-design|-|$(save_as '..\\\\UP')$skips$enters$(save_as 'A/B')$skips$enters$(save_as 'a:b')$skips$enters$(save_as DIRIP4)$skips$enters"
  "save-long-name|*|$(save_as "$long")$skips$enters"
  "save-read-only|-|$(save_as LOCKED)$skips$enters$(save_as '\\\\LOCKDIR\\\\X')$skips$enters"
)

make_files() {
  cp "$config" .
  cp "$design" DEMO.IP4
  cp "$four_bar" FOURBAR.IP4
  : > EMPTY.IP4
  head -c 4096 "$bin" > BINARY.IP4
  printf 'TORVALEX\r\n' > ONELINE.IP4
  sed -e '9s/.*/abc\r/' -e '12s/.*/1e39\r/' -e '13s/.*/-1e40\r/' -e '20s/.*/1e38\r/' \
      -e '36s/.*/99999\r/' -e '46s/.*/0\r/' -e '68s/.*/-1e38\r/' "$design" > WRONG.IP4
  head -n 20 "$design" > HALF.IP4
  sed -e '1s/.*/HEXRIK\r/' "$design" > FOREIGN.IP4
  yes $'1\r' | head -n 10000 > LONG.IP4
  mkdir DIRIP4.IP4 DIRIP4.TVX
  cp "$design" LOCKED.IP4; cp "$design" LOCKED.TVX
  chmod a-w LOCKED.IP4 LOCKED.TVX
  mkdir LOCKDIR; chmod a-w LOCKDIR
}
