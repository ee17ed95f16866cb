# Robustness cases of the geared five-bar analyser, read by drive.sh: the start keys, the
# table of cases and the files each case starts with.
config=$tests/sessions/pentrik-design-file-round-trip/files/PENTRIK.CON
design=$tests/sessions/pentrik-design-file-round-trip/expected-files/DEMO.IP5
start='k\nBob\n7\n'
long=$(printf 'x%.0s' $(seq 300))
skips=$(printf '3\\n%.0s' $(seq 40))       # "go on with the next statement" to every trap
enters=$(printf '\\n%.0s' $(seq 60))       # defaults, "continue", any key
read_file() { printf '1\\n2\\n\\n\\n\\n%s\\n\\n' "$1"; }   # input item 2 with a file name
save_as() { printf '2\\n2\\n\\n\\n\\n%s\\n\\n' "$1"; }     # DISPLAY/SAVE to a disk file
calc='3\n3\n\n\n\n\n\n'                    # crank angles with every default
keyboard() { printf '1\\n1\\n%s\\n' "$(echo "$@" | tr ' ' '\n' | sed 's/$/\\n/' | tr -d '\n' | sed 's/\\n$//')"; }

# name | files the case may change ("-" for none) | keys after the name and design number
cases=(
  "main-menu-answers|-|abc\n2.5\n0\n-1\n1e39\n-1e40\n$long\n\x01\x02\x1b[A\x1b[3~\n\"a,b\"\na,b\n,\n\x1bOP\n"
  "input-menu-answers|-|1\n0\n5\n2.5\n-1\nabc\n1e39\n$long\n$enters"
  "keyboard-input-answers|-|1\n1\nabc\n\n0\n-5\n1e39\n-1e40\n1e38\n$long\nx\n,\n$skips$enters"
  "zero-lengths|-|$(keyboard 0 0 0 0 0 0 0 0 0)$enters$skips$calc$skips${enters}5\n1\n$enters${skips}6\n$enters$skips"
  "negative-lengths|-|$(keyboard -1 -5 -5 -1 -6.4 -6 -45 -3 -60)$enters$skips$calc$skips${enters}5\n2\n$enters${skips}6\n$enters"
  "impossible-linkage-all-steps-fail|-|$(keyboard 1 1 1 1 100 1 1 1 1)$enters${calc}${enters}${enters}5\n1\n${enters}6\n${enters}3\n$enters"
  "huge-gear-ratio|-|$(keyboard 1 5 5 1 6.4 6 45 1e38 1e38)$enters${calc}${skips}${enters}5\n1\n$enters${skips}6\n$enters$skips"
  "huge-coupler-point|-|$(keyboard 1 5 5 1 6.4 1e38 1e38 3 60)$enters${calc}${skips}${enters}6\n$enters${skips}5\n6\n$enters$skips"
  "range-step-zero|-|3\n3\n\n0\n360\n0\n\x01\n9\n3\n$enters$skips"
  "range-step-negative-and-equal-ends|-|3\n3\n\n0\n360\n-10\n\n${enters}3\n3\n\n5\n5\n1\n\n${enters}5\n1\n${enters}6\n$enters"
  "range-count-overflows-then-animate|-|$calc${enters}3\n3\n\n0\n1e39\n1\n1\n6\n$enters"
  "time-steps-odd|-|3\n2\n\n1e39\n-1e40\n0\n-0.1\n1e-30\n1\n\n\n\n$skips${enters}3\n2\n\n\n\n\n\n0\n0\n$skips$enters"
  "one-position-plot-animate|-|3\n1\n\n1e39\n0\n\n$skips${enters}5\n1\n${enters}5\n4\n${enters}6\n$enters"
  "calculation-mode-answers|-|3\n2.5\n9\n-1\nabc\n\n0\n3\n1.5\n\n\n\n\n\n$enters"
  "plot-menu-answers|-|$calc${enters}5\n0\n99\n2.5\n-1\nabc\n$long\n${enters}5\n1\n9\n-3\n6\n${enters}5\n4\n7\n0\n4\n9\nY\n$enters$enters"
  "print-menu-answers|-|$calc${enters}4\n9\n2.5\n-1\n0\n\n1\n0\n1e39\n${enters}4\n5\n0\n9\n1\n0\n$enters$skips"
  "animation-answers|-|$calc${enters}6\nyes\nQ\ny\n$long\n${enters}6\nY\nY\nN\n\n$enters$enters"
  "help-topics-and-colours|PENTRIK\.CON|7\n0\n99\n2.5\n-1\n1e39\n3\n4\n\n7\n9\n99\n-1\n1e39\n2.5\nabc\n\n\n\n\n\n\n\n\n\n\n\n\n${calc}${enters}5\n1\n$enters"
  "recovery-menu-answers|-|3\n3\n\n0\n360\n0\nx\n\n5\n0\n2.5\n 1\n1e39\n$long\n\x1b\n3\n$enters"
  "read-empty-file|-|$(read_file EMPTY)$skips$enters"
  "read-binary-file|-|$(read_file BINARY)$skips$enters${calc}$enters"
  "read-one-line|-|$(read_file ONELINE)$skips$enters"
  "read-wrong-numbers|-|$(read_file WRONG)$skips$enters${calc}${skips}${enters}5\n1\n${enters}6\n$enters"
  "read-ten-thousand-lines|-|$(read_file LONG)$skips$enters"
  "read-truncated|-|$(read_file HALF)$skips$enters"
  "read-four-bar-file|-|$(read_file FOURBAR)$skips$enters"
  "read-name-leaving-its-folder-then-save|ODDNAME\.IP5|$(read_file ODDNAME)k\n\n\n\n$(save_as '')$skips$enters"
  "read-missing-and-odd-names|-|$(read_file NOPE)$enters$(read_file '..\\\\UP')$enters$(read_file 'A/B')$enters$(read_file 'a:b')$enters$(read_file "$long")$enters"
  "save-odd-names-keep-design|-|$(save_as '..\\\\UP')$skips$enters$(save_as 'A/B')$skips$enters$(save_as 'a:b')$skips$enters$(save_as DIRIP5)$skips$enters"
  "save-long-name|*|$(save_as "$long")$skips$enters"
  "save-read-only|-|$(save_as LOCKED)$skips$enters$(save_as '\\\\LOCKDIR\\\\X')$skips$enters"
)
not_as_root=(save-read-only)

# Start-up failures: whatever the answer to the recovery menu, the program that reaches
# the main menu has its traps, start values and start-up design.
for answer in 1 2 3; do
  cases+=("start-up-config-empty-answer-$answer|-|$answer\n$answer\n$answer\n${calc}${enters}$(save_as NEW)$skips$enters"
          "start-up-config-short-answer-$answer|-|$answer\n$answer\n${calc}${enters}$(read_file NOPE)$enters${calc}$enters")
  case_setup[start-up-config-empty-answer-$answer]=': > PENTRIK.CON'
  case_setup[start-up-config-short-answer-$answer]='head -n 12 "$config" > PENTRIK.CON'
done

# The random runs: menu numbers, defaults and plain values mostly, some bad answers.
answers=("" "" "" "" "1" "1" "2" "2" "3" "3" "3" "4" "4" "5" "6" "7" "8" "0" "0"
         "y" "n" "Y" "N" "k" "DEMO" "NEW" "10" "360" "-5" "45" "0.5" "1.4" "-1" "3" "1e-3")
bad_answers=("abc" "1e39" "-1e40" "99" "2.5" "$long" "\x01\x02" "\x1b" "\x1b[A" "\x1bOP"
             "\"a,b\"" "a,b" "," "..\\\\UP" "A/B" "a:b" "LOCKED" "BINARY" "EMPTY" "HALF"
             "WRONG" "LONG" "ONELINE" "ODDNAME" "FOURBAR" "DIRIP5" "\\\\LOCKDIR\\\\"
             "\\\\NOSUCH\\\\" "none" "1e-30" "0")
random_may_change='PENTRIK\.CON|DEMO\..*|NEW\..*'
random_limits=(1 4)

# Disk faults from a file-size limit (a full disk): nothing that was there before is
# lost, and every dialog has a way out.
# A case that ends with "quit" ($quit) must end with status 0: it found its way out.
quit='\nY\n'
cases+=("help-config-full-disk-give-up|-|7\n8\n\nkk1\n\n$quit")
case_limit[help-config-full-disk-give-up]=0
case_status[help-config-full-disk-give-up]=0
# A first start on a full disk: the configuration cannot be stored; after Abort the
# start-up goes on to a program that works.
cases+=("first-start-full-disk-give-up|-|k\n\n\nkk1\nBob\n7\n${calc}${enters}$quit")
case_start[first-start-full-disk-give-up]=''
case_setup[first-start-full-disk-give-up]='rm PENTRIK.CON'
case_limit[first-start-full-disk-give-up]=0
case_status[first-start-full-disk-give-up]=0

print_all_rows_to='4\n1\n1\n2\n\nn\n\n'      # PRINT item 1, every row, to a disk file named next
cases+=("print-over-report-full-disk-give-up|-|${calc}${print_all_rows_to}OLD\n\nk1\nk\n$quit"
        "save-over-listing-full-disk-give-up|-|2\n2\n\nn\n\nOLD\n\nk1\nk$quit")
# (the report of every row needs more than 1 KiB, the listing and design file less)
case_limit[print-over-report-full-disk-give-up]=1
case_limit[save-over-listing-full-disk-give-up]=0
for name in print-over-report-full-disk-give-up save-over-listing-full-disk-give-up; do
  case_status[$name]=0
  case_setup[$name]="printf 'old\\r\\n' > OLD.OT5; printf 'old\\r\\n' > OLD.DT5"
done

# A report file that cannot be opened (its folder is not there), and the user goes on:
# one notice, not a recovery menu for every line.
cases+=("print-to-missing-folder-go-on|-|${calc}4\n1\n\n2\n\nn\n\\\\NOSUCH\\\\\nX\n\n3\nk\n$quit"
        "save-to-missing-folder-go-on|-|2\n2\n\nn\n\\\\NOSUCH\\\\\nX\n\n3\nk$quit")
case_status[print-to-missing-folder-go-on]=0
case_status[save-to-missing-folder-go-on]=0

# A first save in a folder with no design files, every answer the default.
only_config='find . -mindepth 1 ! -name PENTRIK.CON -exec rm -rf {} +'
cases+=("save-defaults-in-empty-folder|-|2\n2\n\n\n\nx\n\nk$quit"
        "print-defaults-in-empty-folder|-|${calc}4\n1\n\n2\n\n\n\nx\n\n\n$quit")
case_setup[save-defaults-in-empty-folder]=$only_config
case_setup[print-defaults-in-empty-folder]=$only_config
case_writes[save-defaults-in-empty-folder]="Pentrik.DT5 Pentrik.IP5"
case_writes[print-defaults-in-empty-folder]="Pentrik.OT5"

make_files() {
  cp "$config" .
  cp "$design" DEMO.IP5
  : > EMPTY.IP5
  head -c 4096 "$bin" > BINARY.IP5
  printf 'PENTRIK\r\n' > ONELINE.IP5
  sed -e '9s/.*/abc\r/' -e '12s/.*/1e39\r/' -e '13s/.*/-1e40\r/' -e '15s/.*/1e38\r/' \
      -e '26s/.*/99999\r/' -e '27s/.*/0\r/' "$design" > WRONG.IP5
  sed -e '3s/.*/..\\UP\r/' "$design" > ODDNAME.IP5
  head -n 20 "$design" > HALF.IP5
  cp "$tests/sessions/quadrik-design-file-round-trip/expected-files/DEMO.IP4" FOURBAR.IP5
  yes $'1\r' | head -n 10000 > LONG.IP5
  mkdir DIRIP5.IP5
  cp "$design" LOCKED.IP5; cp "$design" LOCKED.DT5
  chmod a-w LOCKED.IP5 LOCKED.DT5
  mkdir LOCKDIR; chmod a-w LOCKDIR
}
