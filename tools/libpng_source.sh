#!/usr/bin/env bash
# Fetches Debian's source of libpng, with Debian's patches applied, into the
# folder DIR for the Windows build (-DVINTAREX_LIBPNG_SOURCE=DIR): Debian
# builds libpng for Linux alone. The version is the one of the installed
# libpng-dev when the archive still has it, so that both builds write the
# same bytes; else the newest. DIR is kept when it holds a source already.
#
#   tools/libpng_source.sh DIR
#
# apt-get reads the source indexes of this machine's own Debian archives
# into a scratch folder: the machine's apt configuration and lists are left
# as they are. Needs dpkg-dev (dpkg-source).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
dir=$1
if [ -f "$dir/png.h" ]; then
  echo "$dir holds libpng $(sed -n 's/^#define PNG_LIBPNG_VER_STRING "\(.*\)"/\1/p' "$dir/png.h") already"
  exit 0
fi
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A deb-src line for each of the machine's Debian archives: the suites of
# its release, from the one-line and the deb822 lists alike.
{
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && awk '$1 == "deb" { $1 = "deb-src"; print }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'function flush() {
           if (types ~ /(^| )deb( |$)/)
             for (u in uris) for (s in suites) print "deb-src", uris[u], suites[s], comps
           types = ""; comps = ""; delete uris; delete suites
         }
         /^[ \t]*$/ { flush(); next }
         /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
         /^URIs:/ { sub(/^URIs:[ \t]*/, ""); split($0, uris, /[ \t]+/) }
         /^Suites:/ { sub(/^Suites:[ \t]*/, ""); split($0, suites, /[ \t]+/) }
         /^Components:/ { sub(/^Components:[ \t]*/, ""); comps = $0 }
         END { flush() }' "$file"
  done
} | awk -v c="$codename" '$3 == c || $3 == c "-updates" || $3 == c "-security"' \
  >"$scratch/sources.list"
[ -s "$scratch/sources.list" ] ||
  { echo "no Debian archive of $codename in this machine's apt lists" >&2; exit 1; }

mkdir -p "$scratch/lists/partial" "$scratch/cache/archives/partial" "$scratch/parts"
apt=(-q -o Dir::Etc::SourceList="$scratch/sources.list"
     -o Dir::Etc::SourceParts="$scratch/parts" -o Dir::State::Lists="$scratch/lists"
     -o Dir::Cache="$scratch/cache" -o APT::Sandbox::User=root)
apt-get "${apt[@]}" update >"$scratch/update.log" 2>&1 ||
  { cat "$scratch/update.log" >&2; exit 1; }

version=$(dpkg-query -W -f='${source:Version}' libpng-dev 2>/dev/null || true)
mkdir "$scratch/src"
(
  cd "$scratch/src"
  if [ -z "$version" ] ||
     ! apt-get "${apt[@]}" source "libpng1.6=$version" >../source.log 2>&1; then
    apt-get "${apt[@]}" source libpng1.6 >../source.log 2>&1 ||
      { cat ../source.log >&2; exit 1; }
  fi
)
tree=$(ls -d "$scratch"/src/libpng1.6-*/)
mkdir -p "$(dirname "$dir")"
rm -rf "$dir"
mv "$tree" "$dir"
echo "$dir: Debian's libpng $(ls "$scratch"/src/*.dsc | sed 's/.*_\(.*\)\.dsc/\1/')" \
  "(installed libpng-dev: ${version:-none})"
