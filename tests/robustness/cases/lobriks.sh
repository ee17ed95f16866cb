# Robustness cases of the cam designer, read by drive.sh: the start keys, the table of
# cases, the random answers and the files each case starts with.
config=$tests/sessions/lobriks-design-file-round-trip/files/LOBRIKS.CON
design=$tests/sessions/lobriks-design-file-round-trip/expected-files/DEMO.CAM
start='k\nBob\n7\n'
long=$(printf 'x%.0s' $(seq 300))
skips=$(printf '3\\n%.0s' $(seq 40))       # "go on with the next statement" to every trap
enters=$(printf '\\n%.0s' $(seq 60))       # defaults, "continue", any key
read_file() { printf '1\\n2\\n\\nn\\n\\n%s\\n\\n' "$1"; }   # input item 2 with a file name
save_as() { printf '2\\n2\\n\\nn\\n\\n%s\\n\\n' "$1"; }     # DISPLAY/SAVE to a disk file
example() { printf '1\\n%s\\nk' "$1"; }                     # an example and its listing
geometry='\n\n\n\nk'                       # items 6 and 7 with every default, and the key
force='8\n\n\n\n\n\nk\n\n\n\nk\n'      # item 8 over the range shown, every default
prints='4\n1\n\n1\n\nkkkkk9\n\n45\n\nkk10\n1\n\nkkk\n'
plots='5\n1\n\nk8\n\n2\nk9\n\nk10\n\nk\n'
items="3\n1\n1\n1\n${enters}6\n${geometry}7\n${geometry}9\n\nk${force}${enters}${prints}${enters}${plots}${enters}"

# name | files the case may change ("-" for none) | keys after the name and design number
cases=(
  "main-menu-answers|-|abc\n2.5\n0\n-1\n11\n1e39\n-1e40\n$long\n\x01\x02\x1b[A\x1b[3~\n\"a,b\"\na,b\n,\n\x1bOP\n"
  "items-before-input|-|3\nk4\nk5\nk6\nkk7\nkk8\nk9\nk2\n\nk"
  "every-example-every-item|-|$(example 3)$items$(example 4)$items$(example 5)$items$(example 6)$items"
  "keyboard-answers|-|1\n1\nabc\n0\n-5\n1e39\n\n0\n9\n2.5\n2\n-1\n1e39\n90.5\nk0\nk$long\nk180\n180\nX\nkRISE\nk r \nP\n-1e40\n1e39\n$skips${enters}3\n2\n6\n0\n0\n0\nn\n1e39\n0\n0\nn\n$skips$enters"
  "polynomial-answers|-|1\n1\n1\n1\n360\np\nk3\n1\n0\nk99\nk19\nk2.5\n0\n0\n0\n0\n0\n0\n0\n0\nk1\nn\nn\nn\nn\nn\nn\nn\nn\n4\n-1\n0\nk1.5\n1e39\n1\nk0\n0\n0\n\n$skips$enters"
  "singular-polynomial|-|1\n1\n1\n1\n360\np\nk3\n1\n3\n0\nn\nn\nn\nn\nn\nn\nn\nk0\n0\n1\n\n0\n0\n2\n\n$skips$enters"
  "zero-radius-and-eccentricity|-|$(example 3)6\n\n\n0\nk\n3\n3\nk6\n\nc\n2\n\n3\n-3\nk7\n2\nx\n\n0\nk1e-30\nk9\n\nkk"
  "huge-values|-|$(example 4)6\n\n\n1e38\n1e38\n${skips}k${enters}9\n1e38\n${skips}${enters}7\n2\n\n-1e38\n${skips}${enters}9\n$skips$enters"
  "roller-too-large|-|$(example 5)6\n\n\n\n\nk9\n100\nk$enters"
  "range-answers|-|$(example 6)6\n\nx\nq\n\nc\n99\n0\n3\n\n\nk$enters"
  "recovery-menu-answers|-|$(read_file SHORT)5\n0\n2.5\n 1\n1e39\n$long\n\x1b\n3\n$enters"
  "read-empty-file|-|$(read_file EMPTY)$skips$enters${items}"
  "read-binary-file|-|$(read_file BINARY)$skips$enters${items}"
  "read-short-file|-|$(read_file SHORT)$skips$enters${items}"
  "read-bad-values|-|$(read_file NOSEGS)$enters$(read_file BETAZERO)$enters$(read_file HUGE)$enters$(read_file WORDS)$skips$enters${items}"
  "read-then-compute|-|$(read_file DEMO)k${items}"
  "read-ten-thousand-lines|-|$(read_file LONG)$skips$enters"
  "read-missing-and-odd-names|-|$(read_file NOPE)$enters$(read_file '..\\\\UP')$enters$(read_file 'A/B')$enters$(read_file "$long")$enters"
  "save-odd-names-keep-design|-|$(example 3)$(save_as '..\\\\UP')$skips$enters$(save_as 'A/B')$skips$enters$(save_as DIRCAM)$skips$enters"
  "save-read-only|-|$(example 3)$(save_as LOCKED)$skips$enters$(save_as '\\\\LOCKDIR\\\\X')$skips$enters"
  "save-new|NEW\..*|$(example 5)$(save_as NEW)k$enters"
  "forces-answers|-|$(example 3)8\nx\nE\n0\n\n\nk-1\n-5\n\nk1e39\n1e39\n1e39\n2\nk1e39\n-1\n0\n9\n\nk0\n2\n-1\n1e39\n0.5\n$skips${enters}8\nP\n0\n0\n0\n0\nk\n\n\n3\n2\n$skips${enters}"
  "print-menu-answers|-|$(example 5)${force}${enters}4\n0\n11\n2.5\nabc\n$long\n1\n\n0\n\nkkkkkkkkkk4\n\n-5\n\nkkkkkkkkk8\n\n3\n2\n1e39\n\nkk10\n9\n2\n\nkkkk$enters"
  "print-to-files|EX9-3\.OUT|$(example 6)${force}${enters}4\n1\n\n10\n2\n\nn\n\n\n\nk9\n\n1\n2\n\nn\n\n\n\nk10\n7\n2\n\nn\n\n\n\n$skips$enters"
  "print-full-disk|-|$(example 5)4\n9\n\n1\n2\n\nn\n\nFULL\n\nk1\nk\n2\nk\n$enters"
  "listing-full-disk|-|$(example 5)2\n2\n\nn\n\nFULL\n\nk1\nk\n2\nk\n$enters"
  "print-to-printer|-|$(example 4)4\n6\n\n30\n1\nkk10\n2\n1\nk$enters"
  "plot-menu-answers|-|$(example 4)5\n0\n11\n2.5\nabc\n7\nk5\n5\n\nk6\nP\nk2\nC\n3\nk9\nx\nE\nk10\n\nk$enters"
  "plot-after-refused-geometry|-|$(example 3)6\n\n\n\n5\nk5\n5\nk5\n10\nk9\nk$enters"
  "help-topics|LOBRIKS\.CON|10\n0\n99\n2.5\n-1\n1e39\n3\n4\n\n10\n9\n99\n-1\n$enters$(example 3)$items"
)
# A disk that takes the listing but not the design file: after Abort the old design
# file stays, after Retry the question comes again; the case ends by quitting
# (status 0: it found its way out).
quit='\nY\n'
cases+=("save-design-full-disk-give-up|OLD\.MAC|$(example 5)$(save_as OLD)k1\nk$quit"
        "save-design-full-disk-retry-then-give-up|OLD\.MAC|$(example 5)$(save_as OLD)k2\nkk1\nk$quit")
for name in save-design-full-disk-give-up save-design-full-disk-retry-then-give-up; do
  case_limit[$name]=4; case_status[$name]=0; case_setup[$name]='cp "$design" OLD.CAM'
done
not_as_root=(save-read-only)
case_limit[save-new]=4
case_limit[print-full-disk]=1
case_limit[listing-full-disk]=1

# Start-up failures: whatever the answer to the recovery menu, the program that reaches
# the main menu has its traps, name, design number and start values.
for answer in 1 2 3; do
  cases+=("start-up-config-empty-answer-$answer|-|$answer\n$answer\n$answer\nBob\n7\n$(example 3)$items"
          "start-up-config-short-answer-$answer|-|$answer\n$answer\nBob\n7\n$(example 4)$items")
  case_setup[start-up-config-empty-answer-$answer]=': > LOBRIKS.CON'
  case_setup[start-up-config-short-answer-$answer]='head -n 5 "$config" > LOBRIKS.CON'
done

# The random runs: menu numbers, defaults and plain values mostly, some bad answers.
answers=("" "" "" "" "1" "1" "2" "2" "3" "3" "3" "4" "5" "6" "7" "8" "9" "10" "0" "0"
         "y" "n" "Y" "N" "E" "P" "C" "R" "F" "D" "k" "DEMO" "NEW" "90" "180" "360" "-5"
         "45" "0.5" "100" "1e-3")
bad_answers=("abc" "1e39" "-1e40" "-1" "99" "2.5" "$long" "\x01\x02" "\x1b" "\x1b[A" "\x1bOP"
             "\"a,b\"" "a,b" "," "..\\\\UP" "A/B" "LOCKED" "BINARY" "EMPTY" "SHORT" "NOSEGS"
             "BETAZERO" "HUGE" "WORDS" "LONG" "DIRCAM" "\\\\LOCKDIR\\\\" "none" "1e-30")
# a random run may save under any name it types, the files made here included
random_may_change='LOBRIKS\.CON|.*\.(CAM|MAC|OUT)'
case_env[print-to-printer]="MECH_PRINTER=/dev/null"
random_limits=(1 4)

make_files() {
  cp "$config" .
  cp "$design" DEMO.CAM
  : > EMPTY.CAM
  head -c 4096 "$bin" > BINARY.CAM
  head -n 1000 "$design" > SHORT.CAM
  sed -e '9s/.*/ 0 \r/' "$design" > NOSEGS.CAM
  sed -e '494s/.*/ 0 \r/' -e '495s/.*/ 0 \r/' "$design" > BETAZERO.CAM
  sed -e '8s/.*/1e39\r/' -e '4397s/.*/1e39\r/' -e '4398s/.*/-1e39\r/' -e '4411s/.*/ 9 \r/' \
      "$design" > HUGE.CAM
  sed -e '9s/.*/abc\r/' -e '489s/.*/RISE\r/' "$design" > WORDS.CAM
  yes $'1\r' | head -n 10000 > LONG.CAM
  mkdir DIRCAM.CAM
  cp "$design" LOCKED.CAM; cp "$design" LOCKED.MAC
  chmod a-w LOCKED.CAM LOCKED.MAC
  mkdir LOCKDIR; chmod a-w LOCKDIR
}
