#!/usr/bin/env bash
# The installed game started on a real display with one of the scripts of its start spoiled. A player who watches sees
# one box that names the file and sends him to the launcher; it waits for the OK, and then the start ends with exit
# status 1, never leaving a black window. Where the window manager maps no windows, the box gives way, its text goes
# to the terminal, and the start ends with exit status 1 within seconds.
#
# usage: installed_damaged_start.sh <installation folder>
# Without Xvfb, openbox, xdotool, xwininfo or xprop the test is skipped (77).
set -euo pipefail

installation=$1
source "$(dirname "$0")/installed_game.sh"
source "$(dirname "$0")/start_scripts.sh"
need_tools Xvfb openbox xdotool xwininfo xprop

# With $FERNHOLLOW_SHOTS set, the box of the first case is kept there.
shot_prefix=damaged-start

copy_installation "$installation"
start_display
unset SDL_VIDEODRIVER
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break || sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "the window manager did not start"
data=$work/game/Data
boxed="[Fernhollow] Some of the game's files are damaged or missing, so it cannot go on:"
repair="The installation is damaged. The launcher repairs it: start the launcher and press Update."

# boxes: the game's message boxes, which are dialogs titled as the game, one to a line, with their state
boxes() { xwininfo -root -tree | awk '/"Fernhollow"/ { print $1 }' | while read -r box; do
  xprop -id "$box" _NET_WM_WINDOW_TYPE 2> /dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
  echo "$box $(xwininfo -id "$box" | awk '/Map State/ { print $3 }')"
done; }

# Where the window manager's own box fails, SDL tries zenity's, which would not be mapped either: the stand-in only
# waits. The bound only keeps a box that waits for ever from holding the test.
mkdir "$work/bin"
printf '#!/bin/sh\necho $$ > "%s"\nexec sleep 600\n' "$work/zenity.pid" > "$work/bin/zenity"
chmod +x "$work/bin/zenity"

# unseen <case>: a window manager that hangs maps nothing any more.
unseen() {
  kill -STOP "$wm_pid"
  local status=0 began=$SECONDS
  (cd "$work/game" && PATH=$work/bin:$PATH exec timeout 60 ./Kvt1.exe) > "$work/out" 2> "$work/err" || status=$?
  if [[ -f $work/zenity.pid ]]; then kill "$(< "$work/zenity.pid")" 2> /dev/null || true; fi
  rm -f "$work/zenity.pid"
  kill -CONT "$wm_pid"
  ((status != 124)) || fail "$1: the start still waited for a box that never reached the screen: $(< "$work/err")"
  ((status == 1)) || fail "$1: status $status, not 1: $(< "$work/err")"
  ((SECONDS - began <= 30)) || fail "$1: the start took $((SECONDS - began)) s to end"
  grep -qxF -- "$boxed" "$work/err" || fail "$1: the box's text did not reach the terminal: $(< "$work/err")"
  grep -qF -- "$named" "$work/err" || fail "$1: the terminal does not name the file: $(< "$work/err")"
  grep -qxF -- "$repair" "$work/err" || fail "$1: the terminal does not send the player to the launcher"
  (($(grep -cF -- "$boxed" "$work/err") == 1)) || fail "$1: more than one box: $(< "$work/err")"
  for _ in $(seq 20); do [[ -z $(boxes) ]] && break || sleep 0.2; done
  [[ -z $(boxes) ]] || fail "$1: a box was left behind: $(boxes)"
}

# seen <case>: a player who watches. The box stays until it is answered, and then the start ends.
seen() {
  (cd "$work/game" && exec ./Kvt1.exe) > "$work/out" 2> "$work/err" &
  game_pid=$!
  pids+=("$game_pid")
  local box= status=0
  for _ in $(seq 60); do
    box=$(boxes | awk '$2 == "IsViewable" { print $1 }' | head -1) && [[ -n $box ]] && break
    running || fail "$1: the game ended before its box showed: $(< "$work/err")"
    sleep 0.5
  done
  [[ -n $box ]] || fail "$1: no box showed: $(< "$work/err")"
  # Longer than a box that cannot be seen is given, and the box is still there.
  sleep 6
  [[ -n $first_shot ]] && shot "$first_shot" && first_shot=
  running || fail "$1: the game did not wait for the box to be answered: $(< "$work/err")"
  [[ $(boxes) == "$box IsViewable" ]] || fail "$1: not one box that stays: $(boxes)"
  xdotool windowactivate --sync "$box"
  xdotool key Return
  for _ in $(seq 20); do running && sleep 0.5; done
  running && fail "$1: the game still runs after its box was answered: $(boxes)"
  wait "$game_pid" || status=$?
  ((status == 1)) || fail "$1: status $status, not 1, after the box was answered: $(< "$work/err")"
  # The log names the file; the box that was shown did not go to the terminal as well.
  grep -qF -- "$named" "$work/err" || fail "$1: the log does not name the file: $(< "$work/err")"
  grep -qF -- "$boxed" "$work/err" && fail "$1: the text of a box that was shown went to the terminal as well"
  [[ -z $(boxes) ]] || fail "$1: a box was left behind: $(boxes)"
}

first_shot=box
for case in "${start_script_cases[@]}"; do
  IFS='|' read -r file damage named <<< "$case"
  named=$(named_problem "$data" "$named")
  cp "$data/$file" "$work/whole"
  spoil_start_script "$data/$file" "$damage"
  unseen "$file $damage"
  seen "$file $damage"
  cp "$work/whole" "$data/$file"
done
echo passed
