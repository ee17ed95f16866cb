# Robustness cases of the engine analyser, read by drive.sh: the start keys, the table
# of cases and the files each case starts with.
config=$tests/sessions/engine-design-file-round-trip/files/ENGINE.CON
design=$tests/sessions/engine-design-file-round-trip/expected-files/D1.INP
start='k\nBob\n7\n'
long=$(printf 'x%.0s' $(seq 300))
skips=$(printf '3\\n%.0s' $(seq 40))       # "go on with the next statement" to every trap
enters=$(printf '\\n%.0s' $(seq 60))       # defaults, "continue", any key
key='x'                                    # any key
read_file() { printf '1\\n2\\n\\n\\n\\n%s\\n\\n' "$1"; }   # input item 2 with a file name
save_as() { printf '2\\n2\\n\\n\\n\\n%s\\n\\n' "$1"; }     # DISPLAY/SAVE to a disk file
example='1\n3\nxx'                         # the four-cylinder example, listed
calc='3\n\n'                               # CALCULATE at the speed offered
odd='0\n-1\n2.5\nabc\n1e39\n-1e40\n'       # answers no menu takes
balance='6\n\n\n\n'                         # BALANCE with the default counterweight
assemble_defaults='7\nxx\n\n\n\n\n\n\n\n\n\n\n\nx\nxxx'   # ASSEMBLE of a four, every default

# name | files the case may change ("-" for none) | keys after the name and design number
not_as_root=(save-read-only)   # read-only files are writable for root

cases=(
  "main-menu-answers|-|abc\n2.5\n0\n-1\n1e39\n-1e40\n$long\n\x01\x02\x1b[A\x1b[3~\n\"a,b\"\na,b\n,\n\x1bOP\n10\n"
  "items-before-input|-|3\n${key}4\n${key}5\n${key}6\n${key}7\n${key}8\n${key}"
  "input-menu-answers|-|1\n14\n${key}10\n${key}2.5\n${key}-1\n${key}1e39\n${key}$long\n${key}\n"
  "keyboard-zeros|-|1\n1\n0\n0\n0\n0\n0\n0\n0\n0\nb\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n$skips$enters${calc}$skips${enters}6\n$enters$skips"
  "keyboard-huge-values|-|1\n1\n\n\n\n1e38\n\nb\n1e38\n1e38\n1e38\n1e38\n1e38\n\n\n1e38\n1e38\n1e38\n1e38\n1e38\n$skips$enters${calc}$skips${enters}4\n9\n\n\n\n$enters$skips"
  "keyboard-negative-values|-|1\n1\n\n\n\n-100\n\ns\n-3\n-3\n-1\n-1\n-1\n-5\n-5\n-800\n-6000\n-1\n-2\n-2\n$skips$enters${calc}$skips${enters}6\n-1\n-1\n-1\n$skips$enters"
  "keyboard-menu-answers|-|1\n1\n${odd}\n${odd}\n5\n${odd}\n\n\n${odd}13\n7\n${odd}200\nx100\nx0\nx180\nq\nR\n1\n$enters${calc}${odd}\n1\n${odd}1\n$enters"
  "vee-odd-cylinders-and-angles|-|1\n1\n\n\n2\n\n7\n12\n1e39\nx-90\nx179\nx90\n$enters${calc}\n0\n9\n2\n$enters"
  "w-engine-and-rods|-|1\n9\nxx${calc}4\n\n2\n${enters}6\n\n\n\n4\n9\n\n\n\n$enters"
  "speed-menu-answers|-|${example}3\n${odd}\n4\n1\n${enters}"
  "print-menu-answers|-|${example}${calc}4\n21\nx99\nx-1\nx2.5\nx1e39\nx9\n-1\n2.5\n4\n\n0\n\nx10\n-1\nx5\nx2.5\nx1\n-5\n\nx1\n1e39\n\nx${enters}"
  "print-to-printer-and-file|*|${example}${calc}4\n1\n\n1\nk9\n\n\n1\nk20\nk\n${enters}"
  "balance-answers|-|${example}${calc}6\n1e38\n1e38\n1e38\n$skips${enters}6\nabc\n-1\n1e39\n$skips${enters}4\n9\n\n\n\n${enters}"
  "balance-repeated-then-reinput|-|${example}${calc}6\n\n\n\n6\n.1\n2\n90\n${example}6\n${key}${calc}6\n\n\n\n$enters"
  "recovery-menu-answers|-|1\n1\n\n\n\n\n\n\n\n0.5\n\n\n\n\n\n\n\n\n\n\nxx3\n\n5\n0\n2.5\n 2\n1e39\n$long\n\x1b\n3\n3\n$skips$enters"
  "help-topics|ENGINE.CON|9\n0\n99\n2.5\n-1\n1e39\n7\n2\n\n\n\n\n\n${calc}${key}${example}${calc}\n$enters"
  "assemble-answers|-|${example}${calc}7\nx${balance}7\nxxabc\n-1\n1e39\n400\n\n\n\n\n0\n13\n-1\n2.5\nabc\n\n\n\n\n-5\n1e39\n900\n\n\n\n\n\nx1e39\nxxx${balance}7\nx4\n15\n\n\n\n${enters}"
  "assemble-huge-spacing|-|${example}${calc}${balance}7\nxx\n\n\n\n\n\n\n\n\n\n\n\nx-1e40\nxxx5\n17\n\n1\nx16\n9\nx\nx11\nxxxx12\nxxx20\nxxx${enters}"
  "plot-menu-answers|-|${example}${calc}5\n21\nx19\nx11\nx12\nx-1\nx2.5\nx1e39\nx9\n7\n\n9\nx10\n\n7\n3\nx20\nxxx1\nx\n${enters}"
  "flywheel-answers|-|8\n${key}${example}${calc}8\nabc\n-1\n1e39\n2\n.3\nx4\n19\n\n\nx${enters}"
  "flywheel-after-assembly|-|${example}${calc}${balance}${assemble_defaults}8\n.5\nx5\n19\nx${enters}"
  "w-engine-keyboard-then-assemble|-|1\n1\n\n\n4\n300\n7\n5\n6\n90\n\n\n\n\n\n\n\n\n\n\n\n\n\nxx3\n\n3\n${balance}7\nxx$(printf '\\n%.0s' $(seq 18))x\nxxx5\n20\nxxx${enters}"
  "vee-example-assemble-plot-all|-|1\n8\nxx3\n\n\n${balance}7\nxx$(printf '\\n%.0s' $(seq 24))x\nxxx5\n9\n\n3\nx13\n\nx17\n\n\nx20\nxxx${enters}"
  "read-then-assemble|-|$(read_file DEMO)xxx${calc}${balance}${assemble_defaults}5\n7\nx${enters}"
  "read-empty-file|-|$(read_file EMPTY)$skips$enters"
  "read-binary-file|-|$(read_file BINARY)$skips$enters${calc}$enters"
  "read-one-line|-|$(read_file ONELINE)$skips$enters"
  "read-wrong-numbers|-|$(read_file WRONG)$skips$enters${calc}${skips}${enters}4\n1\n${enters}"
  "read-huge-count|-|$(read_file HUGE)$skips$enters${calc}$enters"
  "read-bad-firing-order|-|$(read_file FIRING)$skips$enters${calc}$enters"
  "read-ten-thousand-lines|-|$(read_file LONG)$skips$enters"
  "read-truncated|-|$(read_file HALF)$skips$enters${calc}$enters"
  "read-good-then-calculate|-|$(read_file DEMO)xxx${calc}4\n1\n\n\n$enters"
  "read-missing-and-odd-names|-|$(read_file NOPE)$enters$(read_file '..\\\\UP')$enters$(read_file 'A/B')$enters$(read_file 'a:b')$enters$(read_file "$long")$enters"
  "save-odd-names-keep-design|-|$(save_as '..\\\\UP')$skips$enters$(save_as 'A/B')$skips$enters$(save_as 'a:b')$skips$enters$(save_as DIRINP)$skips$enters"
  "save-long-name|*|$(save_as "$long")$skips$enters"
  "save-read-only|-|$(save_as LOCKED)$skips$enters$(save_as '\\\\LOCKDIR\\\\X')$skips$enters"
)

make_files() {
  cp "$config" .
  cp "$design" DEMO.INP
  : > EMPTY.INP
  head -c 4096 "$bin" > BINARY.INP
  printf 'ENGINE\r\n' > ONELINE.INP
  sed -e '8s/.*/abc\r/' -e '9s/.*/1e39\r/' -e '12s/.*/-1e40\r/' -e '13s/.*/0\r/' \
      -e '24s/.*/7\r/' -e '25s/.*/99999\r/' "$design" > WRONG.INP
  sed -e '10s/.*/1e39\r/' "$design" > HUGE.INP
  sed -e '31s/.*/-3\r/' "$design" > FIRING.INP
  head -n 20 "$design" > HALF.INP
  yes $'1\r' | head -n 10000 > LONG.INP
  mkdir DIRINP.INP
  cp "$design" LOCKED.INP; cp "$design" LOCKED.DAT
  chmod a-w LOCKED.INP LOCKED.DAT
  mkdir LOCKDIR; chmod a-w LOCKDIR
}

# The random runs: menu numbers, defaults and plain values mostly, some bad answers;
# "kwz" opens the hidden mode (its code is typed as an answer too). The read-only
# files are left to their own case (root may write them).
answers=("" "" "" "" "" "1" "1" "2" "3" "3" "3" "4" "5" "6" "7" "7" "8" "9" "10" "11" "12"
         "13" "17" "19" "20" "0" "y" "n" "Y" "x" "b" "s" "r" "kwz" "9172" "DEMO" "NEW"
         "90" "180" "360" "720" "-5" "0.5" "100" "1e-3")
bad_answers=("abc" "1e39" "-1e40" "-1" "99" "2.5" "$long" "\x01\x02" "\x1b" "\x1b[A" "\x1bOP"
             "\"a,b\"" "a,b" "," "..\\\\UP" "A/B" "a:b" "BINARY" "EMPTY" "HALF"
             "WRONG" "HUGE" "FIRING" "ONELINE" "DIRINP" "\\\\NOSUCH\\\\"
             "none" "1e-30" "0.0001" "0" "1e38")
random_may_change='ENGINE\.CON|(DEMO|NEW|BINARY|EMPTY|HALF|WRONG|HUGE|FIRING|ONELINE)\..*'  # a run may save over any of them
random_limits=(1 4)

# A full disk under DISPLAY/SAVE and PRINT: after Abort the listing or table is given
# up with one notice (not a message for every line), the old files stay, and the
# case ends by quitting (status 0: it found its way out).
quit='\nY\n'
cases+=("save-over-design-full-disk-give-up|-|$(save_as OLD)k1\nk$quit"
        "print-over-report-full-disk-give-up|-|${example}${calc}4\n1\n\n2\n\n\n\nOLD\n\nk1\nk\n$quit")
for name in save-over-design-full-disk-give-up print-over-report-full-disk-give-up; do
  case_limit[$name]=0; case_status[$name]=0
  case_setup[$name]="cp \"\$design\" OLD.INP; printf 'old\\r\\n' > OLD.DAT; printf 'old\\r\\n' > OLD.ENG"
done
