#!/usr/bin/env bash
# The installed game loses its display while a player is signed in: the X server goes away. The game must save the
# profile, end with a failure exit code, and end cleanly (a sanitized build reports nothing).
#
# usage: lost_display.sh <installation folder> <local server program>
# Without Xvfb or xdotool the test is skipped (77).
set -euo pipefail

installation=$1
server_program=$2
for tool in Xvfb xdotool python3; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is missing"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  # A sanitizer's report begins with what it found and where.
  grep -E -A40 "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/game.log" >&2 || tail -40 "$work/game.log" >&2 || true
  exit 1
}

# A display of our own.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
pids+=("$xvfb_pid")
exec 3>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break || sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(< "$work/display")

# A server of our own, on a free loopback port.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$work/site"
"$server_program" --port "$port" --database "$work/accounts.db" --site "$work/site" > "$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q listens "$work/server.log" && break || sleep 0.1; done
grep -q listens "$work/server.log" || fail "the server did not start: $(cat "$work/server.log")"

cp -r "$installation" "$work/game"
sed -i "s/127\.0\.0\.1:[0-9]*/127.0.0.1:$port/g" "$work/game/Services.ini"
export HOME=$work/home ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER XDG_DOCUMENTS_DIR
user_folder=$HOME/Documents/Fernhollow
mkdir -p "$user_folder"
printf '[Vornic Config]\nrunHwConfig=FALSE\nwindowed=TRUE\n' > "$user_folder/Config.ini"

(cd "$work/game" && exec ./Kvt1.exe) > "$work/game.log" 2>&1 &
game_pid=$!
running() { kill -0 "$game_pid" 2> /dev/null; }
window=
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --name Fernhollow 2> /dev/null | head -1) && [[ -n $window ]] && break
  running || fail "the game ended before its window opened"
  sleep 0.5
done
[[ -n $window ]] || fail "no window opened"
xdotool windowactivate --sync "$window" 2> /dev/null || true

key() {
  xdotool key --delay 150 "$@"
  sleep 1
}
sleep 6 # the title cards, and the world behind the menus
key space
sleep 8
# The password line has the focus, and the name line lies before it.
key shift+Tab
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

grep -q "The connection to the display was lost" "$work/game.log" || fail "the loss was not logged"
[[ $status != 0 ]] || fail "the game ended with exit code 0"
[[ -f ${saves[0]} ]] || fail "the profile was not saved"
if grep -E -q "AddressSanitizer|LeakSanitizer|runtime error:" "$work/game.log"; then
  fail "the sanitizers found a fault"
fi
echo "The game saved ${saves[0]##*/} and ended with exit code $status."
