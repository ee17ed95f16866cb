#!/usr/bin/env bash
# The floors of the code point down only: platform <- common <- linkage <- the four
# linkage programs; the engine and cam programs stand on common and platform alone, and
# no program includes another program's folder. Reads every quoted include of the
# source folders and fails on one that points up or sideways.
# Usage: floors_check.sh SOURCE_DIR        checks the tree
#        floors_check.sh --self-test        plants each kind of bad include in a scratch
#                                           tree and fails unless every one is caught
set -u

# The folders a file in FOLDER may include from, besides its own.
allowed_below() {
  case $1 in
    platform) echo "" ;;
    common) echo "platform" ;;
    linkage) echo "platform common" ;;
    quadrik | torvalex | pentrik | hexrik) echo "platform common linkage" ;;
    engine | lobriks) echo "platform common" ;;
  esac
}

floors="platform common linkage quadrik torvalex pentrik hexrik engine lobriks"

check_tree() {
  local src=$1 bad=0 folder file line target top
  for folder in $floors; do
    [ -d "$src/$folder" ] || continue
    while IFS=: read -r file line target; do
      case $target in
        */*) top=${target%%/*} ;;
        *) top=$folder ;;  # a header beside the file
      esac
      if [[ $target == *..* ]]; then
        echo "$file:$line: \"$target\" climbs out of its folder"; bad=1
      elif [ "$top" != "$folder" ] && [[ " $(allowed_below "$folder") " != *" $top "* ]]; then
        echo "$file:$line: $folder/ includes \"$target\", which is not below it"; bad=1
      fi
    done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$src/$folder" \
               --include='*.cpp' --include='*.h' | sed -E 's/#[[:space:]]*include[[:space:]]*"([^"]+)"/\1/;
               s/:[[:space:]]*/:/2')
  done
  return $bad
}

self_test() {
  local scratch fail=0 planted
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' RETURN
  # A clean tree passes.
  mkdir -p "$scratch/ok/quadrik" "$scratch/ok/common"
  printf '#include "linkage/geometry.h"\n#include "design.h"\n' > "$scratch/ok/quadrik/a.cpp"
  printf '#include "platform/machine.h"\n' > "$scratch/ok/common/b.cpp"
  if ! check_tree "$scratch/ok" > /dev/null; then echo "a clean tree was refused"; fail=1; fi
  # Each planted include is caught.
  for planted in "engine/x.cpp:quadrik/design.h" "quadrik/x.cpp:torvalex/design.h" \
                 "common/x.h:linkage/geometry.h" "engine/x.cpp:linkage/geometry.h" \
                 "lobriks/x.cpp:linkage/banner.h" "platform/x.cpp:common/shared.h" \
                 "linkage/x.cpp:hexrik/design.h" "hexrik/x.cpp:../quadrik/design.h"; do
    rm -rf "$scratch/bad"; mkdir -p "$scratch/bad/$(dirname "${planted%%:*}")"
    printf '#include <vector>\n  #include "%s"\n' "${planted#*:}" > "$scratch/bad/${planted%%:*}"
    if check_tree "$scratch/bad" > /dev/null; then
      echo "the planted include ${planted#*:} in ${planted%%:*} was not caught"; fail=1
    fi
  done
  return $fail
}

if [ "${1:-}" = --self-test ]; then
  self_test
else
  check_tree "$(cd "$1" && pwd)"
fi
