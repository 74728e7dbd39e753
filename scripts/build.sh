#!/usr/bin/env bash
# Installs the dependencies (Debian packages) and builds everything into
# build/ (or the folder given as the first argument). Further arguments go to
# CMake, e.g.: scripts/build.sh build-asan -DKELVO_SANITIZE=ON
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
shift || true
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$root/$build" -j"$(nproc)"
