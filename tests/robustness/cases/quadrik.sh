# Robustness cases of the four-bar analyser, read by drive.sh: the start keys, the table
# of cases, the answers of the random runs and the files each run starts with.
config=$tests/sessions/quadrik-design-file-round-trip/files/QUADRIK.CON
design=$tests/sessions/quadrik-design-file-round-trip/expected-files/DEMO.IP4
start='k\nBob\n7\n'
long=$(printf 'x%.0s' $(seq 300))
skips=$(printf '3\\n%.0s' $(seq 40))       # "go on with the next statement" to every trap
enters=$(printf '\\n%.0s' $(seq 60))       # defaults, "continue", any key
read_file() { printf '1\\n2\\n\\n\\n\\n%s\\n\\n' "$1"; }   # input item 2 with a file name
save_as() { printf '2\\n2\\n\\n\\n\\n%s\\n\\n' "$1"; }     # DISPLAY/SAVE to a disk file
calc='3\n3\n\n\n\n\n\n'                    # crank angles with every default

# name | files the case may change ("-" for none) | keys after the name and design number
cases=(
  "main-menu-answers|-|abc\n2.5\n0\n-1\n1e39\n-1e40\n$long\n\x01\x02\x1b[A\x1b[3~\n\"a,b\"\na,b\n,\n\x1bOP\n"
  "keyboard-input-answers|-|1\n1\nabc\n\n0\n-5\n1e39\n-1e40\n1e38\n$long\n$skips$enters"
  "zero-lengths|-|1\n1\n0\n0\n0\n0\n0\n0\n$skips$calc$skips${enters}5\n1\n$enters${skips}6\n$enters$skips"
  "negative-lengths|-|1\n1\n-2\n-8\n-7\n-9\n\n\n$skips$calc$skips${enters}5\n2\n$enters${skips}6\n$enters"
  "impossible-linkage-all-steps-fail|-|1\n1\n1\n1\n1\n100\n\n\n$enters${calc}${enters}5\n1\n${enters}6\n$enters"
  "huge-coupler-point|-|1\n1\n\n\n\n\n1e38\n1e38\n$skips$enters${calc}${skips}6\n$enters${skips}5\n1\n$enters"
  "range-step-zero|-|3\n3\n\n0\n360\n0\n\x01\n9\n3\n$enters$skips"
  "range-step-negative-and-equal-ends|-|3\n3\n\n0\n360\n-10\n\n${enters}3\n3\n\n5\n5\n1\n\n${enters}5\n1\n${enters}6\n$enters"
  "range-count-overflows-then-main-menu-then-animate|-|$calc${enters}3\n3\n\n0\n1e39\n1\n1\n6\n$enters"
  "range-refused-then-main-menu-then-print|-|$calc${enters}3\n3\n\n0\n360\n1\nx\n\n0\n1\n4\n1\n$enters"
  "time-steps-odd|-|3\n2\n\n1e39\n-1e40\n0\n-0.1\n1e-30\n1\n\n\n\n$skips${enters}3\n2\n\n\n\n\n\n0\n0\n$skips$enters"
  "one-position-plot-animate|-|3\n1\n\n1e39\n0\n\n$skips${enters}5\n1\n${enters}5\n2\n${enters}6\n$enters"
  "calculation-mode-answers|-|3\n2.5\n9\n-1\nabc\n\n0\n3\n1.5\n\n\n\n\n\n$enters"
  "plot-menu-answers|-|$calc${enters}5\n0\n99\n2.5\n-1\nabc\n$long\n$enters${skips}5\n10\n${enters}5\n9\n$enters"
  "print-menu-answers|-|$calc${enters}4\n9\n2.5\n-1\n0\n\n1\n0\n1e39\n$enters$skips"
  "cognate-answers|-|1\n9\n0\n4\n1e39\n-1\n2.5\n2\n${enters}${calc}${enters}5\n10\n$enters"
  "synthesis-answers|-|1\n8\n0\n9\n2.5\n1\n$skips$enters${skips}1\n8\n3\n1e39\n0\n0\n0\n0\n0\n$skips$enters"
  "help-topics-and-colours|QUADRIK.CON|7\n0\n99\n2.5\n-1\n1e39\n3\n4\n\n7\n9\n99\n-1\n1e39\n2.5\nabc\n\n\n\n\n\n\n\n\n\n\n\n\n${calc}${enters}5\n1\n$enters"
  "recovery-menu-answers|-|3\n3\n\n0\n360\n0\nx\n\n5\n0\n2.5\n 1\n1e39\n$long\n\x1b\n3\n$enters"
  "read-empty-file|-|$(read_file EMPTY)$skips$enters"
  "read-binary-file|-|$(read_file BINARY)$skips$enters${calc}$enters"
  "read-one-line|-|$(read_file ONELINE)$skips$enters"
  "read-wrong-numbers|-|$(read_file WRONG)$skips$enters${calc}${skips}${enters}5\n1\n${enters}6\n$enters"
  "read-ten-thousand-lines|-|$(read_file LONG)$skips$enters"
  "read-print-step-zero-then-print-to-printer|-|$(read_file STEPZERO)\n\n\n\n\n\n\n\n\n4\n1\n\n1\nk\n$enters"
  "read-truncated|-|$(read_file HALF)$skips$enters"
  "read-missing-and-odd-names|-|$(read_file NOPE)$enters$(read_file '..\\\\UP')$enters$(read_file 'A/B')$enters$(read_file 'a:b')$enters$(read_file "$long")$enters"
  "save-odd-names-keep-design|-|$(save_as '..\\\\UP')$skips$enters$(save_as 'A/B')$skips$enters$(save_as 'a:b')$skips$enters$(save_as DIRIP4)$skips$enters"
  "save-long-name|*|$(save_as "$long")$skips$enters"
  "save-read-only|-|$(save_as LOCKED)$skips$enters$(save_as '\\\\LOCKDIR\\\\X')$skips$enters"
)
not_as_root=(save-read-only)

# Start-up failures: whatever the answer to the recovery menu, the program that reaches
# the main menu has its traps, start values and start-up design.
for answer in 1 2 3; do
  cases+=("start-up-config-empty-answer-$answer|-|$answer\n$answer\n$answer\n${calc}${enters}$(save_as NEW)$skips$enters"
          "start-up-config-short-answer-$answer|-|$answer\n$answer\n${calc}${enters}$(read_file NOPE)$enters${calc}$enters"
          "start-up-config-is-a-folder-answer-$answer|-|\n\n\n$answer\n$answer\n${calc}${enters}$(save_as NEW)$skips$enters")
  case_setup[start-up-config-empty-answer-$answer]=': > QUADRIK.CON'
  case_setup[start-up-config-short-answer-$answer]='head -n 12 "$config" > QUADRIK.CON'
  case_setup[start-up-config-is-a-folder-answer-$answer]='rm QUADRIK.CON; mkdir QUADRIK.CON'
done

# The random runs: menu numbers, defaults and plain values mostly, some bad answers.
answers=("" "" "" "" "1" "1" "2" "2" "3" "3" "3" "4" "5" "6" "7" "8" "9" "10" "0" "0"
         "y" "n" "Y" "N" "c" "k" "DEMO" "NEW" "10" "360" "-5" "45" "0.5" "100" "1e-3")
bad_answers=("abc" "1e39" "-1e40" "-1" "99" "2.5" "$long" "\x01\x02" "\x1b" "\x1b[A" "\x1bOP"
             "\"a,b\"" "a,b" "," "..\\\\UP" "A/B" "a:b" "LOCKED" "BINARY" "EMPTY" "HALF"
             "WRONG" "LONG" "STEPZERO" "ONELINE" "DIRIP4" "\\\\LOCKDIR\\\\" "\\\\NOSUCH\\\\"
             "none" "1e-30" "0.0001")
# A random run may save over any design file that an answer names (read-only files
# stay protected, except for root, who can write them).
saved_names='DEMO|ONELINE|EMPTY|HALF|WRONG|LONG|STEPZERO|BINARY'
[ "$(id -u)" = 0 ] && saved_names+='|LOCKED'
random_may_change="QUADRIK\.CON|($saved_names)\..*"
random_limits=(1 4)

# Disk faults from a file-size limit (a full disk): nothing that was there before is
# lost, and every dialog has a way out.
# A case that ends with "quit" ($quit) must end with status 0: it found its way out.
quit='\nY\n'
cases+=("help-config-full-disk-give-up|-|7\n8\n\nkk1\n\n$quit"
        "help-config-full-disk-retry-then-give-up|-|7\n8\n\nkk2\nkk1\n\n$quit")
for name in help-config-full-disk-give-up help-config-full-disk-retry-then-give-up; do
  case_limit[$name]=0; case_status[$name]=0
done
# A first start on a full disk: the configuration cannot be stored; after Abort the
# start-up goes on to a program that works.
cases+=("first-start-full-disk-give-up|-|k\n\n\nkk1\nBob\n7\n${calc}${enters}$quit")
case_start[first-start-full-disk-give-up]=''
case_setup[first-start-full-disk-give-up]='rm QUADRIK.CON'
case_limit[first-start-full-disk-give-up]=0
case_status[first-start-full-disk-give-up]=0

# PRINT over a report file that is there, on a full disk: the old report stays.
print_all_rows_to='4\n1\n1\n2\n\nn\n\n'      # PRINT item 1, every row, to a disk file named next
cases+=("print-over-report-full-disk-give-up|-|${calc}${enters}${print_all_rows_to}OLD\n\nk1\nk\n$quit"
        "print-over-report-full-disk-retry-then-give-up|-|${calc}${enters}${print_all_rows_to}OLD\n\nk2\nkk1\nk\n$quit")
for name in print-over-report-full-disk-give-up print-over-report-full-disk-retry-then-give-up; do
  case_limit[$name]=1; case_status[$name]=0; case_setup[$name]="printf 'old\\r\\n' > OLD.OP4"
done

# The printer's file on a full disk: the printout can be given up and the program goes on.
print_to_printer='4\n1\n1\n1\nk'          # PRINT item 1, step 1, to the printer, paper set
cases+=("printer-full-disk-give-up|-|${calc}${enters}${print_to_printer}k1\n\n$quit")
case_env[printer-full-disk-give-up]="MECH_PRINTER=/dev/full"
case_status[printer-full-disk-give-up]=0

# A report file that cannot be opened (its folder is not there), and the user goes on:
# one notice, not a recovery menu for every line.
cases+=("print-to-missing-folder-go-on|-|${calc}${enters}4\n1\n\n2\n\nn\n\\\\NOSUCH\\\\\nX\n\n3\nk\n$quit"
        "save-to-missing-folder-go-on|-|2\n2\n\nn\n\\\\NOSUCH\\\\\nX\n\n3\nk$quit")
case_status[print-to-missing-folder-go-on]=0
case_status[save-to-missing-folder-go-on]=0

# A listing abandoned part-way: a design whose coupler angle overflows in the listing
# (a recovery menu in the middle of the DISPLAY/SAVE job), then answer 1, answer 4 or
# the end of the input. The old listing and design files stay byte for byte.
read_huge='1\n2\n\n\n\nHUGE\n\nk\n\n\n\n\n\nk3\nk'   # read it, go on past its listing
for way in "answer-1|1\nk$quit|0" "answer-4|4\n|0" "input-ends||3"; do
  IFS='|' read -r ending keys status <<< "$way"
  name=save-listing-abandoned-$ending
  cases+=("$name|-|$read_huge$(save_as OLD)$keys")
  case_status[$name]=$status
  case_setup[$name]='sed -e "13s/.*/1e38\r/" "$design" > HUGE.IP4; printf "old\r\n" > OLD.DT4
                     cp "$design" OLD.IP4; cp "$design" OLD.IP5'
done

# A first save in a folder with no design files, every answer the default.
only_config='find . -mindepth 1 ! -name QUADRIK.CON -exec rm -rf {} +'
cases+=("save-defaults-in-empty-folder|-|2\n2\n\n\n\nx\n\nk$quit"
        "print-defaults-in-empty-folder|-|${calc}${enters}4\n1\n\n2\n\n\n\nx\n\n\n$quit")
case_setup[save-defaults-in-empty-folder]=$only_config
case_setup[print-defaults-in-empty-folder]=$only_config
case_writes[save-defaults-in-empty-folder]="Quadrik.DT4 Quadrik.IP4 Quadrik.IP5"
case_writes[print-defaults-in-empty-folder]="Quadrik.OP4"

make_files() {
  cp "$config" .
  cp "$design" DEMO.IP4
  : > EMPTY.IP4
  head -c 4096 "$bin" > BINARY.IP4
  printf 'QUADRIK\r\n' > ONELINE.IP4
  sed -e '9s/.*/abc\r/' -e '12s/.*/1e39\r/' -e '13s/.*/-1e40\r/' -e '36s/.*/99999\r/' \
      -e '46s/.*/0\r/' "$design" > WRONG.IP4
  head -n 20 "$design" > HALF.IP4
  sed -e '72s/.*/0\r/' "$design" > STEPZERO.IP4
  yes $'1\r' | head -n 10000 > LONG.IP4
  mkdir DIRIP4.IP4
  cp "$design" LOCKED.IP4; cp "$design" LOCKED.IP5; cp "$design" LOCKED.DT4
  chmod a-w LOCKED.IP4 LOCKED.IP5 LOCKED.DT4
  mkdir LOCKDIR; chmod a-w LOCKDIR
}

