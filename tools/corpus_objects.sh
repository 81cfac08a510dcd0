#!/usr/bin/env bash
# Converts every entry of parameter files with --3d and renders each
# NAME_object it declares alone in a plain lit scene, timing POV-Ray: how
# many render, how long they take, and the slowest.
#
# Usage: tools/corpus_objects.sh VINTAREX OUT_DIR CORPUS_DIR [FILE.par...]
#   e.g. tools/corpus_objects.sh build/vintarex /tmp/objects ../shared/corpus
# Without FILE.par, every CORPUS_DIR/par/*.par. Landscapes and pictures are
# sampled at 320x240 (IMAGE_SIZE), rendered at 160x120 (RENDER_SIZE);
# JOBS renders run at once (nproc), each ended after TIMEOUT seconds (300).
set -euo pipefail
[ $# -ge 3 ] || { sed -n 2,11p "$0"; exit 2; }
vintarex=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
corpus=$(realpath "$3")
shift 3
files=("$@")
[ ${#files[@]} -gt 0 ] || files=("$corpus"/par/*.par)
size=${IMAGE_SIZE:-320x240}
render=${RENDER_SIZE:-160x120}
jobs=${JOBS:-$(nproc)}
timeout=${TIMEOUT:-300}

library="$out/.library"
rm -rf "$library"
mkdir -p "$library"
for kind in map frm ifs lsystem par; do
  [ -d "$corpus/$kind" ] || continue
  for file in "$corpus/$kind"/*; do ln -sf "$file" "$library/"; done
done

convert_one() {
  local file=$1 dir
  dir="$out/$(basename "$file" .par)"
  mkdir -p "$dir"
  (cd "$dir" && SOURCE_DATE_EPOCH=0 timeout 600 "$vintarex" --3d -q \
     --image-size "$size" -o . "fp=../.library" "$library/$(basename "$file")" \
     >stdout.txt 2>stderr.txt; echo "status $?" >>stdout.txt)
}

# One line per object: file, entry, kind, render status, seconds, whether
# the picture shows anything.
render_one() {
  local inc=$1 dir name scene kind start status seconds shown
  dir=$(dirname "$inc")
  name=$(sed -n 's/^#declare \(.*\)_object =$/\1/p' "$inc" | head -1)
  [ -n "$name" ] || return 0
  kind=$(grep -m1 -o 'height_field\|julia_fractal\|union' "$inc" | head -1)
  scene="$dir/$name.scene.pov"
  cat >"$scene" <<EOF
#version 3.7;
global_settings { assumed_gamma 1 }
#include "$(basename "$inc")"
camera { location <0, 2.2, -2.6> look_at <0, -0.1, 0> angle 45 }
light_source { <3, 6, -4> rgb 1 }
background { rgb 0 }
object { ${name}_object }
EOF
  start=$(date +%s.%N)
  status=0
  (cd "$dir" && timeout -k 10 "$timeout" povray -D -A +WT1 +FP "+W${render%x*}" \
     "+H${render#*x}" "+I$(basename "$scene")" "+O$name.object.ppm" \
     >"$name.render.log" 2>&1) || status=$?
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  shown=blank
  if [ -f "$dir/$name.object.ppm" ] &&
     tail -c +16 "$dir/$name.object.ppm" | tr -d '\000' | head -c 1 | grep -q .; then
    shown=shows
  fi
  rm -f "$dir/$name.object.ppm"
  printf '%s\t%s\t%s\t%s\t%.2f\t%s\n' "$(basename "$dir")" "$name" "$kind" \
    "$status" "$seconds" "$shown"
}
export -f convert_one render_one
export vintarex out size render timeout library
printf '%s\0' "${files[@]}" |
  xargs -0 -P "$jobs" -n 1 bash -c 'convert_one "$1"' _
find "$out" -path "$library" -prune -o -name '*.inc' ! -name vintarex.inc \
  -print0 | xargs -0 -P "$jobs" -n 1 bash -c 'render_one "$1"' _ \
  >"$out/renders.tsv"
total=$(wc -l <"$out/renders.tsv")
ok=$(awk -F'\t' '$4 == 0' "$out/renders.tsv" | wc -l)
shows=$(awk -F'\t' '$4 == 0 && $6 == "shows"' "$out/renders.tsv" | wc -l)
echo "$total objects, $ok rendered ($shows not blank); by kind:"
awk -F'\t' '{n[$3]++; if ($4 == 0) r[$3]++; t[$3] += $5}
  END {for (k in n) printf "  %s: %d, %d rendered, %.1f s in all\n", k, n[k], r[k], t[k]}' \
  "$out/renders.tsv"
echo "the slowest:"
sort -t$'\t' -k5 -g -r "$out/renders.tsv" | head -5 | sed 's/^/  /'
