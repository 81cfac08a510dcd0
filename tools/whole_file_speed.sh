#!/usr/bin/env bash
# Times converting every entry of parameter files two ways: one
# `vintarex --all` per file, and one vintarex process per entry, as it takes
# without --all (the entry names come from --list). What --all saves is
# mostly the start of a process, and the settings, parameter file and
# palette files read again each time, so whole processes are timed.
#
# Usage: tools/whole_file_speed.sh VINTAREX PALETTE_DIR FILE.par...
#   e.g. tools/whole_file_speed.sh build/vintarex corpus/map corpus/par/*.par
# Each way runs ROUNDS times (3 unless set); the best round counts.
set -euo pipefail
[ $# -ge 3 ] || { sed -n 2,11p "$0"; exit 2; }
vintarex=$(realpath "$1")
maps=$(realpath "$2")
shift 2
files=()
for file; do files+=("$(realpath "$file")"); done
rounds=${ROUNDS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export SOURCE_DATE_EPOCH=0  # the same bytes in both ways

# The entry names of each file, one per line, for the single runs.
entries=0
for k in "${!files[@]}"; do
  "$vintarex" --list fp="$maps" pf="${files[$k]}" 2>/dev/null |
    awk 'NR > 1 { print $1 }' >"names.$k"
  entries=$((entries + $(wc -l <"names.$k")))
done

per_file() {
  for file in "${files[@]}"; do
    "$vintarex" --all ab=n fp="$maps" pf="$file" pp=all >/dev/null || true
  done
}

per_entry() {
  for k in "${!files[@]}"; do
    while IFS= read -r name; do
      "$vintarex" ab=n do=n fp="$maps" pf="${files[$k]}" "pn=$name" \
        pp=single >/dev/null || true
    done <"names.$k"
  done
}

# The best wall-clock time of `rounds` runs of $1, and its user + system time.
best() {
  local best_real= best_cpu= times real user sys
  for ((r = 0; r < rounds; r++)); do
    rm -rf all single && mkdir all single
    times=$( { TIMEFORMAT='%R %U %S'; time "$1"; } 2>&1 >/dev/null )
    read -r real user sys <<<"$times"
    if [ -z "$best_real" ] || awk "BEGIN { exit !($real < $best_real) }"; then
      best_real=$real
      best_cpu=$(awk "BEGIN { printf \"%.3f\", $user + $sys }")
    fi
  done
  echo "$best_real s (user + system $best_cpu s)"
}

echo "${#files[@]} parameter files, $entries entries; best of $rounds rounds"
echo "  --all, one process per file: $(best per_file)"
echo "  one process per entry:       $(best per_entry)"
