#!/usr/bin/env bash
# The installed game started on a display without GLX, where its window cannot open. Where the window manager maps no
# windows, the box with the reason never reaches the screen: it gives way, the reason goes to the terminal, and the
# start ends with exit status 1 within seconds, leaving nothing behind. A player who sees the box reads the reason
# there; the box waits for the OK, and then the start ends with exit status 1 too.
#
# usage: installed_without_glx.sh <installation folder>
# Without Xvfb, openbox, xdotool, xwininfo or xprop the test is skipped (77).
set -euo pipefail

installation=$1
source "$(dirname "$0")/installed_game.sh"
need_tools Xvfb openbox xdotool xwininfo xprop

# With $FERNHOLLOW_SHOTS set, the screen at each step is kept there.
shot_prefix=without-glx

copy_installation "$installation"
start_display -extension GLX
unset SDL_VIDEODRIVER
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break || sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "the window manager did not start"

# The reason, as the log gives it and as the box gives it. At this point of the start the log writes to the terminal:
# its file begins only once the settings are read.
logged="** ERROR ** the window could not be opened: GLX is not supported"
boxed="[Fernhollow] The window could not be opened: GLX is not supported"

# boxes: the windows titled as the game's box, one to a line, with their state
boxes() { xwininfo -root -tree | awk '/"Fernhollow"/ { print $1 }' | while read -r box; do
  echo "$box $(xwininfo -id "$box" | awk '/Map State/ { print $3 }')"
done; }

# A window manager that hangs: nothing is mapped any more. Where its own box fails, SDL tries zenity's, which would not
# be mapped either: the stand-in only waits. The bound only keeps a box that waits for ever from holding the test.
mkdir "$work/bin"
printf '#!/bin/sh\necho $$ > "%s"\nexec sleep 600\n' "$work/zenity.pid" > "$work/bin/zenity"
chmod +x "$work/bin/zenity"
kill -STOP "$wm_pid"
status=0
(cd "$work/game" && PATH=$work/bin:$PATH exec timeout 60 ./Kvt1.exe) > "$work/out" 2> "$work/err" || status=$?
stand_in_left=false
if [[ -f $work/zenity.pid ]] && kill "$(< "$work/zenity.pid")" 2> /dev/null; then stand_in_left=true; fi
((status != 124)) || fail "the start still waited for a box that never reached the screen: $(< "$work/err")"
((status == 1)) || fail "status $status, not 1: $(< "$work/err")"
grep -qxF -- "$logged" "$work/err" || fail "the log did not give the reason: $(< "$work/err")"
grep -qxF -- "$boxed" "$work/err" || fail "the box's text did not reach the terminal: $(< "$work/err")"
kill -CONT "$wm_pid"
[[ -z $(boxes) ]] || fail "a box was left behind: $(boxes)"
! $stand_in_left || fail "zenity's box was left behind"

# A player who watches, on the same display with its window manager awake again: nothing of the last start keeps this
# one from being the first. The box stays until it is answered.
(cd "$work/game" && exec ./Kvt1.exe) > "$work/out" 2> "$work/err" &
game_pid=$!
pids+=("$game_pid")
box=
for _ in $(seq 120); do
  box=$(boxes | awk '$2 == "IsViewable" { print $1 }' | head -1) && [[ -n $box ]] && break
  running || fail "the game ended before its box showed: $(< "$work/err")"
  sleep 0.5
done
[[ -n $box ]] || fail "no box showed"
# Longer than a box that cannot be seen is given, and the box is still there.
sleep 6
shot box
running || fail "the game did not wait for the box to be answered: $(< "$work/err")"
[[ $(boxes) == "$box IsViewable" ]] || fail "the box did not stay: $(boxes)"
# Found by its title, as window tools look for it.
xdotool search --name '^Fernhollow$' | grep -qx "$((box))" || fail "no window tool finds the box by its title"
xdotool windowactivate --sync "$box"
xdotool key Return
for _ in $(seq 60); do running && sleep 0.5; done
running && fail "the game still runs after its box was answered"
status=0
wait "$game_pid" || status=$?
((status == 1)) || fail "status $status, not 1, after the box was answered: $(< "$work/err")"
grep -qxF -- "$logged" "$work/err" || fail "the log did not give the reason: $(< "$work/err")"
grep -qF -- "$boxed" "$work/err" && fail "the text of a box that was shown went to the terminal as well"
echo passed
