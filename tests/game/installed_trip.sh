#!/usr/bin/env bash
# The installed game in a real window, played as a new player would: sign in, a round of archery with its results,
# leaderboard and rank-up, a sight bought and fitted, coins converted, an option changed, a stage paused and left,
# signing out and quitting. A second start must find all of it again.
#
# usage: installed_trip.sh <installation folder> <local server program>
# Pictures of each step land in $FERNHOLLOW_SHOTS when that is set. Without Xvfb or xdotool the test is skipped (77).
set -euo pipefail

installation=$1
server_program=$2
for tool in Xvfb xdotool xwininfo sqlite3 import; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is missing"
    exit 77
  fi
done

source "$(dirname "$0")/installed_game.sh"

copy_installation "$installation"
start_display
start_server "$server_program"
# The tests' own drawing goes off the screen; the game must use the display.
unset SDL_VIDEODRIVER

shot_prefix=trip shot_window_only=1
type_text() { xdotool type --delay 80 "$1"; }

database() { sqlite3 "file:$work/accounts.db?mode=ro" "$1"; }

sign_in() {
  sleep 6 # the title cards, and the world behind the menus
  key space
  sleep 8
  shot sign-in
  # A newcomer starts in the name line; one who comes back, whose name is filled in, in the password line after it.
  [[ $1 == newcomer ]] || key shift+Tab
  type_text robin
  key Tab
  type_text quiver
  key Return
  sleep 6
  running || fail "the game ended while signing in"
}

# The first start

start_game first
sign_in newcomer
[[ $(database "SELECT COUNT(*) FROM players WHERE login = 'robin'") == 1 ]] || fail "no account was made"
shot welcome
key Return
shot main-menu

# Developer experience, so that the round ends in a rank-up.
key ctrl+e
shot quick-debug
click 790 378
click 640 494
sleep 1
[[ $(database "SELECT MAX(points) FROM experience") == 1000 ]] || fail "the experience did not reach the server"

# Choose event, archery, the first stage, the bow, the pro shop, play. The stages open on the second card, which
# asks for rank 2.
key Return
shot sports
key Return
shot stages
key Up Return
shot weapons
key Return
shot pro-shop
click 1136 684 20
shot stage-start
key space
sleep 3
shot stage

# Every station, until the stage is over.
shoot_stations
sleep 6
shot round-totals
key space
sleep 4
shot round-leaderboard
click 306 558 6
shot rank-up
click 640 640 3
shot main-menu-again
# The station awards alone come to more than nothing.
(($(database "SELECT MAX(points) FROM experience") > 1000)) || fail "the round's experience was not stored"

# Convert one step of fifty Zelcoins.
click 1184 63 3
shot convert
click 638 324 0.5
click 904 558 6
shot converted
click 376 558 3
[[ $(database "SELECT zelcoins FROM players") == 0 ]] || fail "no Zelcoins were converted"

# Buy the five-pin sight, fit it and play again. Each key opens a screen, which must be up before the next key comes.
open_next() {
  key Return
  sleep 1
}
open_next # sports
open_next # stages
open_next # weapons
open_next # pro shop
shot pro-shop-again
click 188 216 3
shot sights
key Down
shot five-pin-sight
click 1066 592 6
shot bought
click 944 496 3
key Return
shot fitted
[[ $(database "SELECT COUNT(*) FROM inventory WHERE item = 4200") == 1 ]] ||
  fail "the sight was not bought; the player has $(database "SELECT zelcoins || ' Z, ' || glintcoins || ' G' FROM players")"
# The first round took every arrow.
click 1136 684 3
shot ammunition-warning
click 496 484 20
key space
sleep 3

# Pause, leave the event.
key Escape
shot pause
key Down Down Down
shot pause-leave
key Return
shot leave-event
click 518 442 6
shot left-the-event

# Options: the music louder, then back to the main menu and out.
shot main-menu-third
key Down Down Down Return
shot options
click 1150 406
click 1136 684 2
key Down Down Down Down Return
sleep 3
shot signed-out
click 537 531 3
for _ in $(seq 50); do running && sleep 0.2; done
running && fail "the game did not quit"

balances=$(database "SELECT zelcoins || ' ' || glintcoins FROM players")
grep -q '^volMusic=0\.5' "$user_folder/Config.ini" && fail "the music volume was not kept"

# The second start finds it all again.
start_game second
sign_in returning
shot main-menu-after-restart
[[ $(database "SELECT zelcoins || ' ' || glintcoins FROM players") == "$balances" ]] || fail "the balances changed"
key ctrl+q
kill "$game_pid"
echo "passed; balances $balances"
