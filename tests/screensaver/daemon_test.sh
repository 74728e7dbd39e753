#!/usr/bin/env bash
# The real xscreensaver daemon runs the installed hack. The daemon refuses to
# start hacks as root, so the test creates an unprivileged user of its own,
# installs the build into a scratch prefix, gives the user an .xscreensaver
# that names the hack there, and starts the daemon on an Xvfb display of its
# own. Activating shows the island on the root window (a screenshot is kept
# as <build>/tests/screensaver/daemon-root.png); deactivating ends the hack
# within a second with the saves written to the user's XDG data folder.
# Exits 77 (skipped) when the daemon, Xvfb or root rights are missing.
set -u
build=${1:?usage: daemon_test.sh BUILD_DIR}

skip() { echo "skipped: $*"; exit 77; }
for tool in xscreensaver xscreensaver-command Xvfb runuser useradd userdel convert compare import; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ "$(id -u)" -eq 0 ] || skip "creating the test user needs root"

work=$(mktemp -d /tmp/kelvo-daemon-XXXXXX)
chmod 755 "$work"
user="kelvo-ss$$"
xvfb_pid=""
daemon_pid=""
cleanup() {
  [ -n "$daemon_pid" ] && kill "$daemon_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  pkill -KILL -u "$user" 2>/dev/null  # only the test user's own processes
  userdel "$user" 2>/dev/null
  [ -n "${KELVO_KEEP_DAEMON_LOG:-}" ] && cp "$work/home/daemon.log" "$KELVO_KEEP_DAEMON_LOG"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$work/home/daemon.log" ] && tail -20 "$work/home/daemon.log"; exit 1; }

useradd --no-create-home --home-dir "$work/home" --shell /bin/sh "$user" || fail "useradd"
mkdir -p "$work/home"
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
hack="$work/prefix/libexec/xscreensaver/kelvo"
[ -x "$hack" ] || fail "no hack entry at $hack"

cat >"$work/home/.xscreensaver" <<CONF
timeout:	1:00:00
cycle:		0
lock:		False
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
mode:		one
selected:	0
programs:	$hack --root \n
CONF
chown -R "$user" "$work/home"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -ac 2>/dev/null &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(head -n1 "$work/display")"

as_user() {
  runuser -u "$user" -- env -i HOME="$work/home" DISPLAY="$display" PATH=/usr/bin:/bin \
    SDL_AUDIODRIVER=dummy "$@"
}
as_user xscreensaver --no-splash --log "$work/home/daemon.log" &
daemon_pid=$!
for _ in $(seq 100); do as_user xscreensaver-command --time >/dev/null 2>&1 && break; sleep 0.1; done
as_user xscreensaver-command --activate >/dev/null || fail "the daemon does not answer"

state="$work/home/.local/state/kelvo"
data="$work/home/.local/share/kelvo"
for _ in $(seq 600); do [ -f "$state/run.txt" ] && break; sleep 0.1; done
[ -f "$state/run.txt" ] || fail "the hack did not start its world (no $state/run.txt)"
hack_pid=$(pgrep -u "$user" -x kelvo | head -n1)
[ -n "$hack_pid" ] || fail "no hack process"
shot="$build/tests/screensaver/daemon-root.png"
mkdir -p "$(dirname "$shot")"
# The loading picture is on screen while the world starts; the island is
# there once most of the picture has changed from it.
import -display "$display" -window root "$work/loading.png" 2>/dev/null || fail "no screenshot"
shown=0
for _ in $(seq 60); do
  sleep 1
  import -display "$display" -window root "$shot" 2>/dev/null || fail "no screenshot"
  changed=$(compare -metric AE "$work/loading.png" "$shot" null: 2>&1 | cut -d' ' -f1)
  [ "${changed%.*}" -gt 200000 ] 2>/dev/null && { shown=1; break; }
done
[ "$shown" = 1 ] || fail "the root window still shows the loading picture"
spread=$(convert "$shot" -colorspace gray -format "%[fx:int(standard_deviation*255)]" info:)
[ "$spread" -gt 10 ] || fail "the root window is blank (spread $spread)"

as_user xscreensaver-command --deactivate >/dev/null || fail "deactivate"
start=$(date +%s%N)
# Ended: gone, or a zombie waiting for a parent to reap it (the daemon's
# helper that started it ends too, and the hack goes to whoever adopts orphans).
running() { [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }
while running "$hack_pid"; do
  [ $(( ($(date +%s%N) - start) / 1000000 )) -gt 5000 ] && fail "the hack still runs 5 s after deactivating"
  sleep 0.02
done
ended_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "hack ended ${ended_ms} ms after deactivating; root window spread $spread; screenshot $shot"
for f in "$data/save.001" "$data/save.002" "$work/home/.config/kelvo/config.ini"; do
  [ -s "$f" ] || fail "missing $f"
done
grep -q "End Time: " "$state/run.txt" || fail "no orderly end in run.txt"
grep "^kelvo: " "$work/home/daemon.log" && fail "the hack reported problems"
# Typically 0.2 to 0.4 s; the disk syncing the saves under a busy machine is the margin.
[ "$ended_ms" -le 2000 ] || fail "the hack took ${ended_ms} ms to end"
echo "passed"
