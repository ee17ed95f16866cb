#!/usr/bin/env bash
# The set-up installs what the tests need: every tool a test script looks for (with
# "command -v") is in scripts/setup's list of tools with a package of its list, and is
# installed here (a missing one fails this check, so that a test skipped for want of it
# cannot pass unseen). Without root or sudo, the set-up says in one line what to run as
# root, and the README's quick start shows that line. Usage: tools_check.sh SOURCE_DIR
set -u
src=$(cd "$1" && pwd)
fail=0
eval "$(sed -n -e '/^packages=(/,/)/p' -e '/^tools=(/,/)/p' "$src/scripts/setup")"

declare -A package_of=()
for entry in "${tools[@]}"; do package_of[${entry%%:*}]=${entry#*:}; done

# The tools the test scripts look for: "command -v NAME" and "for tool in A B; do".
used=$(grep -rhoE 'command -v [A-Za-z0-9_.-]+|for tool in [^;]*' "$src/tests" --include="*.sh" --exclude-dir=setup |
       sed -E 's/^(command -v|for tool in) //' | tr ' ' '\n' | grep -v '^\$' | sort -u)
for tool in $used; do
  if [ -z "${package_of[$tool]:-}" ]; then
    echo "a test looks for $tool, which scripts/setup's list of tools does not name"; fail=1
  fi
done
for tool in "${!package_of[@]}"; do
  package=${package_of[$tool]}
  if [[ " ${packages[*]} " != *" $package "* ]]; then
    echo "$tool comes with $package, which scripts/setup does not install"; fail=1
  fi
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed: run scripts/setup"; fail=1
  fi
done

# A user without root and without sudo, with one package missing.
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in bash grep; do ln -s "$(command -v $tool)" "$stubs/$tool"; done
printf '#!%s\necho 1000\n' "$(command -v bash)" > "$stubs/id"
printf '#!%s\n[ "$3" = tmux ] && echo "unknown ok not-installed" || echo "install ok installed"\n' \
  "$(command -v bash)" > "$stubs/dpkg-query"
printf '#!%s\necho "apt-get was run"\n' "$(command -v bash)" > "$stubs/apt-get"
chmod +x "$stubs"/*
out=$(PATH=$stubs "$stubs/bash" "$src/scripts/setup" 2>&1)
status=$?
expected="Run as root: apt-get update && apt-get install -y --no-install-recommends tmux"
if [ "$status" = 0 ] || [ "$out" != "$expected" ]; then
  echo "without root or sudo, scripts/setup said (status $status):"; echo "$out"; fail=1
fi

# The README's quick start tells a new user what the set-up does: the line it prints
# without sudo, as it prints it, and git, which a minimal system lacks to clone.
quick_start=$(sed -n '/^## Quick start/,/^## /p' "$src/README.md")
grep -qF "    ${expected% tmux} " <<< "$quick_start" ||
  { echo "the README's quick start does not show the line scripts/setup prints without sudo"; fail=1; }
grep -qiE 'minimal system needs git|install git' <<< "$quick_start" ||
  { echo "the README's quick start does not say that a minimal system needs git"; fail=1; }
exit $fail
