#!/usr/bin/env bash
# Times our conversion of drawn entries against Fractint's drawing of the
# same entries, in one run: the three orbit pictures of id-orbits.par and a
# 3-D icon, an IFS and a bifurcation, each at 1024x768. Each side runs
# ROUNDS times (2 unless set), taking turns; the best round counts. Ours is
# the whole process (reading, drawing, PNG, files); Fractint's is the
# drawing time the drawer prints, and the whole process beside it.
#
# Usage: tools/drawing_speed.sh VINTAREX CORPUS_DIR [DRAWER]
#   e.g. tools/drawing_speed.sh build/vintarex ../shared/corpus \
#          ../shared/fractint/drawer/fractint-draw
# Without DRAWER only our times are printed. FRACTINT_TIMEOUT (60 s) ends
# a drawing the drawer takes longer over; it is shown as "> 60".
set -euo pipefail
[ $# -ge 2 ] || { sed -n 2,14p "$0"; exit 2; }
vintarex=$(realpath "$1")
corpus=$(realpath "$2")
drawer=${3:+$(realpath "$3")}
rounds=${ROUNDS:-2}
size=1024x768
timeout=${FRACTINT_TIMEOUT:-60}
export FRACTINT_TIMEOUT=$timeout
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

entries=(
  "id-orbits.par demonic_moose"
  "id-orbits.par space_debris"
  "id-orbits.par solar_flares"
  "fractint-icons.par Sand_Dollar_3d"
  "fractint-fractint.par Autumn"
  "fractint-fract18.par bifurclambdafn"
)

now() { date +%s.%N; }
elapsed() { awk "BEGIN { printf \"%.2f\", $2 - $1 }"; }
smaller() { awk "BEGIN { exit !($1 < $2) }"; }

ours_once() {
  local file=$1 entry=$2 start end
  rm -rf "$work/ours" && mkdir -p "$work/ours"
  start=$(now)
  "$vintarex" -q -o "$work/ours" "fp=$corpus/map" --image-size "$size" \
    "$corpus/par/$file" "$entry" >/dev/null
  end=$(now)
  elapsed "$start" "$end"
}

# Prints the drawer's own seconds and the process's, or "> TIMEOUT" twice.
theirs_once() {
  local file=$1 entry=$2 start end line status=0
  start=$(now)
  line=$("$drawer" "$corpus/par/$file" "$entry" "$work/theirs.gif" \
           --size "$size" 2>/dev/null | tail -1) || status=$?
  end=$(now)
  if [ "$status" -ne 0 ]; then
    echo "> $timeout > $timeout"
    return
  fi
  echo "$(awk '{ print $2 }' <<<"$line") $(elapsed "$start" "$end")"
}

printf '%-36s %10s %12s %14s\n' "entry at $size" "ours (s)" "Fractint (s)" \
  "Fractint, whole"
for listed in "${entries[@]}"; do
  read -r file entry <<<"$listed"
  best_ours= best_draw= best_whole=
  for ((r = 0; r < rounds; r++)); do
    t=$(ours_once "$file" "$entry")
    if [ -z "$best_ours" ] || smaller "$t" "$best_ours"; then best_ours=$t; fi
    [ -n "$drawer" ] || continue
    read -r draw whole <<<"$(theirs_once "$file" "$entry")"
    if [ "$draw" = ">" ]; then
      best_draw=${best_draw:-"> $timeout"}
      best_whole=${best_whole:-"> $timeout"}
      continue
    fi
    if [ -z "$best_draw" ] || [ "${best_draw:0:1}" = ">" ] ||
      smaller "$draw" "$best_draw"; then
      best_draw=$draw
      best_whole=$whole
    fi
  done
  printf '%-36s %10s %12s %14s\n' "$file $entry" "$best_ours" \
    "${best_draw:--}" "${best_whole:--}"
done
