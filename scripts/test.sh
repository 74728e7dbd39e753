#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the same tests
# under AddressSanitizer + UndefinedBehaviorSanitizer, then the format check.
# Starts a virtual X display (Xvfb) for tests that want a real window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

# Each stage prints its time, and the run ends with a table of them.
times=()
stage() {
  local name="$1"; shift
  local start=$SECONDS
  echo "== $name"
  "$@"
  times+=("$(printf '%-24s %5d s' "$name" $((SECONDS - start)))")
}

stage "dependencies" "$root/scripts/install-deps.sh"

# ccache (when installed) keeps the objects of earlier runs; paths are taken
# relative to the checkout, so a fresh clone elsewhere still finds them.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  if [ ${#times[@]} -gt 0 ] && [ "$finished" != yes ]; then
    echo "stage times so far:"
    printf '%s\n' "${times[@]}"
  fi
  true
}
finished=no
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  for n in $(seq 91 99); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
      break
    fi
  done
fi
export SDL_AUDIODRIVER=dummy

build_tree() {
  local dir="$1"; shift
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$root/$dir" -j"$jobs"
}
test_tree() {
  ctest --test-dir "$root/$1" -j"$jobs" --output-on-failure --timeout 300
}
run_suite() {
  local dir="$1"; shift
  stage "build $dir" build_tree "$dir" "$@"
  stage "test $dir" test_tree "$dir"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON -DKELVO_BUILD_BENCH=OFF

stage "format check" "$root/scripts/check-format.sh"

echo "== stage times"
printf '%s\n' "${times[@]}"
echo "total                    $(printf '%5d' "$SECONDS") s"
if command -v ccache >/dev/null; then ccache --show-stats 2>/dev/null | grep -iE '^ *(hits|misses):' || true; fi
finished=yes
echo "all tests passed"
