#!/usr/bin/env bash
# Times POV-Ray's renders of the views of tools/render_speed/views.par: each
# converted with Fractint's colours (fc=y), rendered at 320x240 by one
# worker thread, and its trace time (the best of ROUNDS renders, 5 unless
# set) printed beside that of its yardstick, a view POV-Ray's own pattern
# draws: the same view with the usual bailout (the entry named NAME_p), or
# else the whole Mandelbrot set at the same maxiter.
#
# Usage: tools/render_speed.sh VINTAREX [VIEW...]
#   e.g. tools/render_speed.sh build/vintarex whole1000 inside1000
set -euo pipefail
[ $# -ge 1 ] || { sed -n 2,10p "$0"; exit 2; }
vintarex=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
views="$here/render_speed/views.par"
scene="$here/../examples/vtxscn1.pov"
rounds=${ROUNDS:-5}
povray=$(command -v povray) || { echo "povray is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The written-out views, each with its yardstick.
if [ $# -eq 0 ]; then
  set -- whole150 whole1000 inside1000 julia256 quartic1000 manowar1000 \
    mandelfrm1000 ship1000 shipwhole1000 phoenix150 barnsleyj1_150 newton150 \
    lambda150 mandelfn150 manzzpwr150
fi
yardstick() {
  case $1 in
    inside1000 | manowar1000 | mandelfrm1000 | ship1000 | shipwhole1000)
      echo whole1000_p ;;
    phoenix150 | barnsleyj1_150 | newton150 | lambda150 | mandelfn150 | \
      manzzpwr150) echo whole150_p ;;
    *) echo "$1"_p ;;
  esac
}

# Converts entry $1 into its own folder, with the scene beside it.
convert() {
  [ -d "$work/$1" ] && return
  mkdir -p "$work/$1"
  SOURCE_DATE_EPOCH=0 "$vintarex" -o "$work/$1" "$views" "$1" >/dev/null 2>&1 ||
    { echo "vintarex could not convert $1" >&2; exit 1; }
  cp "$scene" "$work/$1/scene.pov"
}

# The trace time of one render of entry $1, in seconds.
trace_time() {
  (cd "$work/$1" &&
    "$povray" +WT1 +W320 +H240 -D -F -V +Iscene.pov 2>&1 >/dev/null) |
    sed -n 's/^ *Trace Time:.*(\([0-9.]*\) seconds).*/\1/p'
}

smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }

printf '%-14s %10s %-14s %10s %7s\n' view "written s" yardstick "pattern s" ratio
for view in "$@"; do
  pattern=$(yardstick "$view")
  convert "$view"
  convert "$pattern"
  best_view='' best_pattern=''
  # In turn, so that a change in the machine's speed meets both.
  for ((r = 0; r < rounds; r++)); do
    best_view=$(smaller "$(trace_time "$view")" "$best_view")
    best_pattern=$(smaller "$(trace_time "$pattern")" "$best_pattern")
  done
  awk -v v="$view" -v p="$pattern" -v a="$best_view" -v b="$best_pattern" \
    'BEGIN { printf "%-14s %10.3f %-14s %10.3f %7.1f\n", v, a, p, b, a / b }'
done
