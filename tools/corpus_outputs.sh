#!/usr/bin/env bash
# Converts every entry of parameter files with `--all`, with and without
# Fractint's colours, into one folder per file and setting, so that two
# builds can be compared file by file (diff -r, the "updated:" lines aside).
# The palette, formula, IFS and L-system files are taken from one folder
# that holds them all, as a user keeps them beside the parameter files.
#
# Usage: tools/corpus_outputs.sh VINTAREX OUT_DIR CORPUS_DIR [FILE.par...]
#   e.g. tools/corpus_outputs.sh build/vintarex /tmp/before ../shared/corpus
# Without FILE.par, every CORPUS_DIR/par/*.par. Pictures are drawn at
# 320x240 (IMAGE_SIZE to change); JOBS files are converted at once (nproc).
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
jobs=${JOBS:-$(nproc)}

# One folder of every file a parameter file may name, as links, named by
# the same relative path in every run, so that what two runs print can be
# compared too.
library="$out/.library"
rm -rf "$library"
mkdir -p "$library"
for kind in map frm ifs lsystem par; do
  [ -d "$corpus/$kind" ] || continue
  for file in "$corpus/$kind"/*; do ln -sf "$file" "$library/"; done
done

convert_one() {
  local file=$1 name fc dir
  name=$(basename "$file" .par)
  for fc in y n; do
    dir="$out/fc-$fc/$name"
    mkdir -p "$dir"
    (cd "$dir" && SOURCE_DATE_EPOCH=0 timeout 600 "$vintarex" --all ab=n \
       "fp=../../.library" "pf=$(basename "$file")" "fc=$fc" "is=$size" pp=. \
       >stdout.txt 2>stderr.txt; echo "status $?" >>stdout.txt)
  done
}
export -f convert_one
export vintarex out size
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} bash -c 'convert_one "$@"' _ {}
echo "$out: ${#files[@]} files converted with fc=y and fc=n"
