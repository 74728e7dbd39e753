#!/usr/bin/env bash
# Checks that every file under SRC (default: the repository's src/) includes
# only headers of its own layer or of the layers below it. Prints each upward
# include as "file:line: includes LAYER/header.h from a higher layer" and exits
# 1 when there is one; 0 when the order holds.
#
# The layers from the bottom up; a folder not named here is an error, so a new
# subsystem folder has to be placed in the order first.
set -euo pipefail
layers=(host core platform world camera behaviour conversation activities session overlay runtime app)
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
for dir in "$src"/*/; do
  own="$(basename "$dir")"
  if [ -z "${rank[$own]+x}" ]; then
    echo "$dir: folder $own has no place in the layer order (scripts/check-layers.sh)"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")"
    [ -n "${rank[$target]+x}" ] || continue  # the engine's headers, the standard library
    if [ "${rank[$target]}" -gt "${rank[$own]}" ]; then
      echo "$file:$line: includes $(sed -E 's/.*"(.*)".*/\1/' <<<"$text") from a higher layer ($target above $own)"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$dir" --include='*.h' --include='*.cpp' || true)
done
[ $status -eq 0 ] && echo "layers: every include looks down"
exit $status
