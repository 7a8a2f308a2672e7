#!/usr/bin/env bash
# The installed game in a real window, signed in, against an account service that fails: the built server behind a
# proxy that answers chosen requests with the service's refusal ("+++-1"), with somebody else's page, or with a
# server's error. Whatever the reply, the player never takes a failure for an answer: no emptied locker after a
# purchase, no starter items for a player who has some, no balance of -1, no leaderboard that nobody is on, no score
# that counts as stored, no player -1. The player is told, the profile on disk and the coins are kept, and the window
# still closes.
#
# usage: installed_failing_service.sh <installation folder> <local server program> [purchase|balance|leaderboard|score|
#                                                                                    loading]...
# Without the cases, all of them, in that order.
# Pictures of each step land in $FERNHOLLOW_SHOTS when that is set. Without Xvfb or xdotool the test is skipped (77).
set -euo pipefail

source "$(dirname "$0")/installed_game.sh"
take_arguments installation server_program -- "$@"
((${#cases[@]})) || cases=(purchase balance leaderboard score loading)
fail() {
  echo "FAILED: $*" >&2
  shot failure
  tail -n 5 "$work"/game-*.log >&2 || true
  exit 1
}
need_tools Xvfb xdotool xwininfo sqlite3 import convert python3

copy_installation "$installation"
start_display
start_server "$server_program"
# The game asks the proxy, which asks the server.
faults=$work/faults
asked=$work/requests
: > "$faults"
: > "$asked"
: > "$work/proxy.log"
python3 "$(dirname "$0")/failing_service.py" "$port" "$faults" "$asked" > "$work/proxy.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q listens "$work/proxy.log" && break || sleep 0.1; done
proxy_port=$(sed -n 's/^listens on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/proxy.log")
[[ -n $proxy_port ]] || fail "the proxy did not start: $(cat "$work/proxy.log")"
sed -i "s/127\.0\.0\.1:[0-9]*/127.0.0.1:$proxy_port/g" "$work/game/Services.ini"
# The tests' own drawing goes off the screen; the game must use the display.
unset SDL_VIDEODRIVER

shot_prefix=failing-service shot_window_only=1
database() { sqlite3 "file:$work/accounts.db?mode=ro" "$1"; }

# answer <path ending> <fault>...: from now on; heal: every request passes again.
answer() { printf '%s %s\n' "$@" > "$faults"; }
heal() { : > "$faults"; }
# asked_since <mark> <pattern>: how many requests since the mark (a line count of the log) match, as "<path> <fault>"
# or "<path> pass".
mark() { wc -l < "$asked"; }
asked_since() { tail -n +$(($1 + 1)) "$asked" | grep -c -- "$2" || true; }
# was_answered <mark> <path ending> <fault>: the fault did meet a request, or the case proves nothing.
was_answered() {
  (($(asked_since "$1" "$2[^ ]* $3\$") > 0)) || fail "no request for $2 was answered $3"
}

# The saved profile of the player, as its file lays it out: Zelcoins at byte 2536, then 1000 items of 20 bytes from
# byte 3008, each starting with the item's id (-1 where there is none).
saved() {
  python3 - "$user_folder/robin/save01.sav" "$1" << 'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
if sys.argv[2] == "zelcoins":
    print(struct.unpack_from("<i", data, 2536)[0])
else:
    print(sum(1 for i in range(1000) if struct.unpack_from("<i", data, 3008 + 20 * i)[0] > 0))
EOF
}

# pixels <x> <y> <width> <height> <awk test of r, g and b>: how many pixels of that part of the window pass.
pixels() {
  # None of a game that has ended: import would wait for a click in place of its window.
  if ! running || ! timeout 20 import -window "$window" "$work/screen.png" 2> /dev/null; then
    echo 0
    return
  fi
  convert "$work/screen.png" -crop "$3x$4+$1+$2" -depth 8 txt:- |
    sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk "{ r = \$1; g = \$2; b = \$3; if ($5) n++ } END { print n + 0 }"
}
# The network-error page: the gold of its warning sign, on both sides of the mark.
error_page_shown() { (($(pixels 624 296 8 8 "r > 180 && g > 130 && b < 110") > 50)); }
# The leaderboard's "The scores could not be loaded.", in red above the places.
scores_failure_shown() { (($(pixels 790 182 240 16 "r > 150 && g < 150 && b < 130") > 100)); }
# The sign-in form's gold button.
sign_in_form_shown() { (($(pixels 700 503 90 16 "r > 180 && g > 130 && b < 110") > 300)); }

sign_in() {
  sign_in_form_shown || fail "no sign-in form"
  # One who comes back finds the name filled in.
  if [[ $1 == newcomer ]]; then
    click 640 296
    xdotool type --delay 80 robin
  fi
  # A window that opens after another has closed may not have the keyboard yet: the password's dots show whether the
  # keys came. A loaded machine may draw them late, and a try that follows one whose keys did come clears them first.
  local attempt wait
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus "$window" 2> /dev/null || true
    click 640 371
    xdotool key --delay 40 End $(printf 'BackSpace %.0s' {1..12})
    xdotool type --delay 80 quiver
    for wait in $(seq 10); do
      (($(pixels 448 360 200 22 "r > 170 && g > 170 && b > 170") > 10)) && break 2
      sleep 0.5
    done
  done
  key Return
  sleep 8
  running || fail "the game ended while signing in"
}
# After the error page: its OK leads to the sign-in, and the player comes back.
sign_in_again() {
  error_page_shown || fail "no error page to leave"
  click 640 488 2
  heal
  local since
  since=$(mark)
  sign_in returning
  was_answered "$since" get_player_inventory.php pass
  ! sign_in_form_shown && ! error_page_shown || fail "the sign-in after the error page failed"
}
to_quivers() {
  key Return # sports
  sleep 1
  key Return # stages
  sleep 1
  key Up Return # the first stage
  sleep 1
  key Return # the bow, to the pro shop
  sleep 1
  click 1090 390 3
  key Down
}
to_stages() {
  key Return
  sleep 1
  key Return
  sleep 2
  key Up
  sleep 2
}

# Each case starts and ends on the main menu.

# A quiver bought, and the inventory that follows it refused: the purchase is not told as complete, and the locker on
# disk is not emptied.
purchase() {
  to_quivers
  shot quiver
  local since
  since=$(mark)
  answer get_player_inventory.php refused
  click 1066 592 6
  was_answered "$since" get_player_inventory.php refused
  shot quiver-bought-inventory-refused
  error_page_shown || fail "a refused inventory after a purchase did not end on the error page"
  (($(saved items) == locker)) || fail "the saved locker went from $locker to $(saved items) items"
  [[ $(database "SELECT COUNT(*) FROM inventory WHERE item = 5000") == 1 ]] || fail "the quiver was not bought"
  sign_in_again
}

# A conversion that fails, and the balance asked for after it refused: the Zelcoins are still there to convert.
balance() {
  local since
  since=$(mark)
  answer subtract_player_zelcoins.php 500 get_player_dollars.php refused
  click 1184 63 3
  click 638 324 0.5
  click 904 558 6
  shot conversion-failed-balance-refused
  was_answered "$since" get_player_dollars.php refused
  heal
  click 376 558 3
  click 1184 63 3
  click 638 324 0.5
  click 904 558 6
  shot converted
  [[ $(database "SELECT zelcoins FROM players") == 0 ]] ||
    fail "after a refused balance the 50 Zelcoins could not be converted"
  click 376 558 3
}

# A leaderboard answered with nonsense or with a refusal says so, and does not show a board that nobody is on.
leaderboard() {
  sqlite3 "$work/accounts.db" "INSERT OR REPLACE INTO best_scores VALUES (1, 1, 10000, 250, DATE())"
  to_stages
  local fault since
  for fault in rubbish refused; do
    since=$(mark)
    answer get_top_n_player_scores.php "$fault"
    click 1096 582 4
    shot "leaderboard-$fault"
    was_answered "$since" get_top_n_player_scores.php "$fault"
    scores_failure_shown || fail "a leaderboard answered $fault did not say that the scores could not be loaded"
    click 144 686 3
  done
  heal
  click 1096 582 4
  shot leaderboard
  ! scores_failure_shown || fail "the leaderboard that the service gave was said not to be loaded"
  click 144 686 3
  click 144 686 2 # the sports
  click 144 686 2 # the main menu
}

# A round whose score the service refuses: the player hears that it was not stored.
score() {
  local since
  since=$(mark)
  answer add_player_score.php refused
  to_stages
  key Return # the stage
  sleep 1
  key Return # the bow, to the pro shop
  sleep 1
  click 1136 684 20
  key space
  sleep 3
  shoot_stations
  sleep 6
  key space # the totals
  sleep 4
  shot round-leaderboard
  click 306 558 8
  shot round-saved
  was_answered "$since" add_player_score.php refused
  error_page_shown || fail "a refused score ended the round as if it had been stored"
  sign_in_again
}

# The window closes; the next start signs in while the loading that follows the sign-in is refused. A player who holds
# items gets no starter items, and nothing is asked about player -1.
loading() {
  close_window
  sqlite3 "$work/accounts.db" "UPDATE inventory SET quantity = 5 WHERE item = 8100"
  start_game again
  sleep 6
  key space
  sleep 8
  local request since
  for request in get_player_inventory.php get_player_list.php; do
    answer "$request" refused
    since=$(mark)
    sign_in returning
    shot "loading-$request-refused"
    heal
    was_answered "$since" "$request" refused
    (($(asked_since "$since" "add_player_inventory.php") == 0)) || fail "a refused $request sent starter items"
    (($(asked_since "$since" "id=-1\\|x=-1") == 0)) || fail "a refused $request asked about player -1"
    [[ $(database "SELECT quantity FROM inventory WHERE item = 8100") == 5 ]] ||
      fail "a refused $request gave the player arrows"
    sign_in_form_shown || fail "a refused $request did not lead back to the sign-in"
  done
  since=$(mark)
  sign_in returning
  was_answered "$since" get_player_inventory.php pass
  ! sign_in_form_shown || fail "the sign-in after a refused loading failed"
}

# As a player closes it: the window in front, and Alt+F4 for the window manager, which closes windows here. Keys sent
# to the window behind the window manager's back now and then failed to close it, or closed the next start of the game
# as soon as it began.
close_window() {
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus "$window" 2> /dev/null || true
  key alt+F4
  for _ in $(seq 60); do running && sleep 0.5; done
  running && fail "the game still runs 30 s after its window was asked to close"
  wait "$game_pid" || true
}

start_game first
sleep 6 # the title cards, and the world behind the menus
key space
sleep 8
sign_in newcomer
[[ $(database "SELECT COUNT(*) FROM inventory") == 50 ]] || fail "the newcomer got no starter items"
key Return
shot main-menu
locker=$(saved items)
((locker >= 50)) || fail "the first save holds $locker items"
for case in "${cases[@]}"; do
  "$case"
  shot "$case-done"
  echo "passed: $case"
done
close_window
(($(saved items) >= locker)) || fail "the locker on disk holds $(saved items) items after the end"
[[ $(saved zelcoins) == "$(database "SELECT zelcoins FROM players")" ]] || fail "the saved Zelcoins are $(saved zelcoins)"
