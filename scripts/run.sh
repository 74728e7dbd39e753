#!/usr/bin/env bash
# Builds what running needs (the program, its engine library and the demo
# world) and starts the program on the demo world in build/game. The tests and
# benchmarks are left to scripts/test.sh.
# Arguments are passed to the program (e.g. "debug", "/s").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target game
cd "$root/build/game"
exec "$root/build/bin/kelvo" "$@"
