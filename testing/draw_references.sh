#!/bin/sh
# Draws again the pictures and tables the tests compare with, from the
# views beside them, with Fractint's descendant (fractint-draw and
# gif-to-pgm, found on the PATH or in DRAWER): every entry of
# testing/testdata/views.par, testing/testdata/fractint/views.par,
# testing/testdata/colouring/colouring.par and src/drawing/testdata/drawn.par
# at 320x240, and the log map tables of src/fractint/testdata/logmap.par. Run
# it from the project's folder after changing a view; the tests never run it.
set -eu
drawer=${DRAWER:-}
draw=${drawer:+$drawer/}fractint-draw
convert=${drawer:+$drawer/}gif-to-pgm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

entries() {
  sed -n 's/^\([A-Za-z0-9_]*\) *{.*/\1/p' "$1"
}

for par in testing/testdata/views.par testing/testdata/fractint/views.par \
  testing/testdata/colouring/colouring.par \
  src/drawing/testdata/drawn.par; do
  folder=$(dirname "$par")
  for entry in $(entries "$par"); do
    "$draw" "$par" "$entry" "$work/$entry.gif"
    "$convert" "$work/$entry.gif" "$folder/$entry.pgm"
  done
done

logmap=src/fractint/testdata
# The number an item of an entry of logmap.par gives (logmap=old is -1).
item() {
  sed -n "/^$1 /,/}/s/^ .*[ ]$2=\(-*[0-9a-z][0-9a-z]*\).*/\1/p" \
    "$logmap/logmap.par" | sed 's/^old$/-1/'
}
table="$work/logmap_tables.csv"
echo "entry,maxiter,logmap,first count,last count,index" > "$table"
for entry in $(entries "$logmap/logmap.par"); do
  maxiter=$(item "$entry" maxiter)
  map=$(item "$entry" logmap)
  "$draw" "$logmap/logmap.par" "$entry" "$work/mapped.gif"
  "$draw" "$logmap/logmap.par" "$entry" "$work/counts.gif" logmap=0
  "$convert" "$work/mapped.gif" "$work/mapped.pgm"
  "$convert" "$work/counts.gif" "$work/counts.pgm"
  python3 "$logmap/logmap_table.py" "$entry" "$maxiter" "$map" \
    "$work/counts.pgm" "$work/mapped.pgm" >> "$table"
done
cp "$table" "$logmap/logmap_tables.csv"
