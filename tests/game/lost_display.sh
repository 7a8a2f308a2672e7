#!/usr/bin/env bash
# The installed game loses its display while a player is signed in: the X server goes away. The game must save the
# profile, end with a failure exit code, and end cleanly (a sanitized build reports nothing).
#
# usage: lost_display.sh <installation folder> <local server program>
# Without Xvfb or xdotool the test is skipped (77).
set -euo pipefail

installation=$1
server_program=$2
for tool in Xvfb xdotool xwininfo python3; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is missing"
    exit 77
  fi
done

source "$(dirname "$0")/installed_game.sh"

fail() {
  echo "FAILED: $*" >&2
  # A sanitizer's report begins with what it found and where.
  grep -E -A40 "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/game-lost.log" >&2 ||
    tail -40 "$work/game-lost.log" >&2 || true
  exit 1
}

copy_installation "$installation"
start_display
start_server "$server_program"
unset SDL_VIDEODRIVER
start_game lost

sleep 6 # the title cards, and the world behind the menus
key space
sleep 8
# A newcomer starts in the name line.
xdotool type --delay 80 robin
key Tab
xdotool type --delay 80 quiver
key Return
for _ in $(seq 60); do compgen -G "$user_folder/robin/save*.sav" > /dev/null && break || sleep 0.5; done
saves=("$user_folder"/robin/save*.sav)
[[ -f ${saves[0]} ]] || fail "signing in saved no profile"

# Only the end of the game can bring it back.
rm "${saves[0]}"
kill "$xvfb_pid"
for _ in $(seq 120); do running && sleep 0.5; done
running && fail "the game still runs without a display"
status=0
wait "$game_pid" || status=$?

grep -q "The connection to the display was lost" "$work/game-lost.log" || fail "the loss was not logged"
[[ $status != 0 ]] || fail "the game ended with exit code 0"
[[ -f ${saves[0]} ]] || fail "the profile was not saved"
if grep -E -q "AddressSanitizer|LeakSanitizer|runtime error:" "$work/game-lost.log"; then
  fail "the sanitizers found a fault"
fi
echo "The game saved ${saves[0]##*/} and ended with exit code $status."
