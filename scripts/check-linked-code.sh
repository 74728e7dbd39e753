#!/usr/bin/env bash
# Checks that a program holds no code of the given static libraries: prints
# each function or variable that a library defines and the program holds as
# "PROGRAM holds SYMBOL of LIBRARY" and exits 1 when there is one; 0 when the
# program holds none of them. kelvo-sim runs the world without the drawing,
# so it must hold nothing of the overlay's library.
#
#   scripts/check-linked-code.sh build/bin/kelvo-sim build/src/overlay/libkelvo_overlay.a
#
# Only the strong definitions of a library count (functions, initialised,
# zeroed and read-only data): inline functions and inline variables from
# headers are defined weakly in every object file that uses them.
set -euo pipefail
nm="${NM:-nm}"
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM LIBRARY..." >&2; exit 2; }
program="$1"
shift

held="$(mktemp)"
trap 'rm -f "$held"' EXIT
"$nm" --defined-only "$program" | awk 'NF == 3 { print $3 }' | sort -u >"$held"

status=0
for library in "$@"; do
  while read -r symbol; do
    command -v c++filt >/dev/null && symbol="$(c++filt "$symbol")"
    echo "$program holds $symbol of $library"
    status=1
  done < <("$nm" --defined-only "$library" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u |
           comm -12 - "$held")
done
[ $status -eq 0 ] && echo "$program holds no code of $*"
exit $status
