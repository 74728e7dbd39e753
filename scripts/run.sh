#!/usr/bin/env bash
# Builds everything and starts the program on the demo world in build/game.
# Arguments are passed to the program (e.g. "debug", "/s").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" build
cd "$root/build/game"
exec "$root/build/bin/kelvo" "$@"
