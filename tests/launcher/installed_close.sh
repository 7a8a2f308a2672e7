#!/usr/bin/env bash
# The installed launcher asked to close by Alt+F4 where no window manager turns the key into a request to close, or
# where it lets the key through to the window. The window has no frame: besides the page's own buttons, the key is the
# player's only way out, and the launcher must take it itself.
#
# usage: installed_close.sh <installation folder> <local server program> <publish program> <key file> <site folder>
# Without Xvfb or xdotool the test is skipped (77).
set -euo pipefail

installation=$1
source "$(dirname "$0")/../game/installed_game.sh"
need_tools Xvfb xdotool

copy_installation "$installation"
start_display
# The display is left without a window manager.
[[ -z ${wm_pid:-} ]] || kill "$wm_pid"
start_server "$2"
game=$work/game
serve_release "$3" "$4" "$5"

out=$work/launcher.out
(cd "$game" && exec ./QybLauncher.exe) > "$out" 2>&1 &
launcher_pid=$!
pids+=("$launcher_pid")
for _ in $(seq 120); do
  grep -q "up-to-date" "$out" && break
  launcher_alive || fail "the launcher ended: $(< "$out")"
  sleep 0.25
done
grep -q "up-to-date" "$out" || fail "the check at the start did not end: $(< "$out")"
await_launcher_window
close_launcher
echo passed
