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
not_as_root=(save-read-only)
quit='\nY\n'

# The result menus: bad answers at every question of PRINT, PLOT, ANIMATE, BALANCE and
# FLYWHEEL, before and after a balance and a flywheel.
balance='7\n1\nC\n1\nC\n'
cases+=(
  "print-menu-answers|-|$calc${enters}4\n0\n12\n2.5\n-1\nabc\n11\n\n4\n99\n3\n9\n\n1e39\n\n$enters${skips}4\n10\n9\n0\n$enters"
  "plot-menu-answers|-|$calc${enters}5\n0\n12\n11\n\n1\n6\n1\n5\n$enters${skips}5\n2\n5\n0\n2\n${enters}5\n9\n5\n$enters$skips"
  "plot-one-position|-|3\n1\n\n\n\n\n5\n1\n\n${enters}5\n9\n\n${enters}5\n4\n3\n2\n\n\n$enters$skips"
  "balance-answers|-|$calc${enters}7\n\nabc\n-1\n1e39\n0\n1\nP\nabc\n1e38\n1e-30\nx\n$enters$skips${enters}4\n9\n7\n3\n\n\n$enters$skips"
  "balance-zero-coupler-length|-|1\n1\n\n0\n$(printf '\\n%.0s' $(seq 16))$no_loads$skips$enters$calc$skips$enters$balance$skips$enters"
  "flywheel-answers|-|8\n$enters$calc${enters}8\nk0\n-1\n2\nabc\n\n8\nk\n4\n11\n\n\n$enters${balance}${enters}8\nk\n5\n11\n$enters"
  "animate-answers|-|6\n$enters$calc${enters}6\nx\nx\nx\n$long\n$enters${balance}${enters}6\ny\ny\ny\n\n$enters"
)

# Start-up failures: whatever the answer to the recovery menu, the program that reaches
# the main menu has its traps, start values and start-up design.
for answer in 1 2 3; do
  cases+=("start-up-config-empty-answer-$answer|-|$answer\n$answer\n$answer\nBob\n7\n${calc}${enters}$(save_as NEW)$skips$enters"
          "start-up-config-short-answer-$answer|-|$answer\n$answer\nBob\n7\n${calc}${enters}$(read_file NOPE)$enters${calc}$enters")
  case_setup[start-up-config-empty-answer-$answer]=': > TORVALEX.CON'
  case_setup[start-up-config-short-answer-$answer]='head -n 12 "$config" > TORVALEX.CON'
done

# Disk faults from a file-size limit (a full disk): nothing that was there before is
# lost, and every dialog has a way out.
print_all_rows_to='4\n1\n1\n2\n\nn\n\n'      # PRINT item 1, every row, to a disk file named next
cases+=("print-over-report-full-disk-give-up|-|${calc}${enters}${print_all_rows_to}OLD\n\nk1\nk\n$quit"
        "save-over-design-full-disk-give-up|-|$(save_as DEMO)k1\nk$quit")
case_limit[print-over-report-full-disk-give-up]=1
case_limit[save-over-design-full-disk-give-up]=0
case_status[print-over-report-full-disk-give-up]=0
case_status[save-over-design-full-disk-give-up]=0
case_setup[print-over-report-full-disk-give-up]="printf 'old\\r\\n' > OLD.OP5"

# The random runs: menu numbers, defaults and plain values mostly, some bad answers.
answers=("" "" "" "" "1" "1" "2" "2" "3" "3" "3" "4" "5" "6" "7" "8" "9" "10" "11" "0" "0"
         "y" "n" "Y" "N" "c" "C" "P" "k" "DEMO" "NEW" "10" "360" "-5" "45" "0.5" "100" "1e-3")
bad_answers=("abc" "1e39" "-1e40" "-1" "99" "2.5" "$long" "\x01\x02" "\x1b" "\x1b[A" "\x1bOP"
             "\"a,b\"" "a,b" "," "..\\\\UP" "A/B" "a:b" "LOCKED" "BINARY" "EMPTY" "HALF"
             "WRONG" "LONG" "ONELINE" "FOURBAR" "FOREIGN" "DIRIP4" "\\\\LOCKDIR\\\\"
             "none" "1e-30" "0.0001")
random_may_change='TORVALEX\.CON|DEMO\..*|NEW\..*|Torvalex\..*|LOCKED\..*'  # LOCKED: read-only, but not for root
random_limits=(1 4)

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
