#!/usr/bin/env bash
# The installed launcher whose game cannot be started (it may not be run): Play must say so in a box and keep the
# launcher, which can still update or close. Before, the launcher closed and nothing else opened.
#
# usage: installed_play.sh <installation folder> <local server program> <publish program> <key file> <site folder>
# Without Xvfb, openbox or xdotool the test is skipped (77).
set -euo pipefail

installation=$1
source "$(dirname "$0")/../game/installed_game.sh"
need_tools Xvfb openbox xdotool xwininfo

copy_installation "$installation"
start_display
start_server "$2"
game=$work/game
serve_release "$3" "$4" "$5"
chmod a-x "$game/Kvt1.exe"

out=$work/launcher.out
(cd "$game" && exec ./QybLauncher.exe) > "$out" 2>&1 &
launcher_pid=$!
pids+=("$launcher_pid")
launcher_windows() { xdotool search --onlyvisible --name '^Fernhollow Launcher$' 2> /dev/null || true; }

await_launcher_window
for _ in $(seq 120); do
  grep -q "up-to-date" "$out" && break
  sleep 0.25
done
grep -q "up-to-date" "$out" || fail "the check at the start did not end: $(< "$out")"
sleep 1

# The page's PLAY button, at its place in the window.
xdotool mousemove --window "$window" 700 521 click 1
for _ in $(seq 40); do
  (($(launcher_windows | wc -l) > 1)) && break
  launcher_alive || fail "the launcher closed, and the game did not start: $(< "$out")"
  sleep 0.25
done
(($(launcher_windows | wc -l) > 1)) || fail "no box said that the game cannot start: $(< "$out")"
grep -qF "Cannot start $game/Kvt1.exe: Permission denied" "$out" || fail "the log does not name the game: $(< "$out")"

xdotool key Return
sleep 1
launcher_alive || fail "the launcher closed once the box was answered"
close_launcher
echo passed
