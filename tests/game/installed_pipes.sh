#!/usr/bin/env bash
# The installed game where a named pipe stands in the place of a file that it writes. Opening a pipe for writing waits
# for a reader, for ever: the game must name the pipe and never open it. The reply log: the player signs in, and the
# window closes on request within seconds. The debug log, which each start begins anew: in the player's own
# installation the pipe stays and is named once, and the player signs in; in one that the player cannot change the
# game starts and closes the same way. The lock against a second start: the start ends, naming it.
#
# usage: installed_pipes.sh <installation folder> <local server program> [reply-log|debug-log|lock]...
# Without the cases, all of them. Without Xvfb, openbox or xdotool the test is skipped (77).
set -euo pipefail

source "$(dirname "$0")/installed_game.sh"
take_arguments installation server_program -- "$@"
((${#cases[@]})) || cases=(lock reply-log debug-log)
need_tools Xvfb openbox xdotool xwininfo
# A folder that the player could not change is still removed.
trap 'chmod -R u+w "$work" 2> /dev/null; cleanup' EXIT

copy_installation "$installation"
start_display
start_server "$server_program"
# The tests' own drawing goes off the screen; the game must use the display.
unset SDL_VIDEODRIVER
game=$work/game
settings=$(< "$user_folder/Config.ini")


# sign_in <name>: a newcomer signs in; the profile is saved once the service has answered.
sign_in() {
  sleep 6 # the title cards, and the world behind the menus
  key space
  sleep 8
  xdotool type --delay 80 "$1"
  key Tab
  xdotool type --delay 80 quiver
  key Return
  for _ in $(seq 60); do
    compgen -G "$user_folder/$1/save*.sav" > /dev/null && return 0
    running || fail "the game ended while signing in"
    sleep 0.5
  done
  fail "the sign-in of $1 did not finish"
}

# close_window <log name>: Alt+F4, by which the window manager asks the window to close. The game must have ended
# within seconds, with every request that it waited for.
close_window() {
  xdotool windowactivate --sync "$window" 2> /dev/null || true
  key alt+F4
  for _ in $(seq 40); do running && sleep 0.25; done
  running && fail "the game still runs 10 s after its window was asked to close: $(tail -5 "$work/game-$1.log")"
  wait "$game_pid" || true
}

# named <log name> <file>: the log tells that a pipe stands there.
named() {
  grep -qF "$2: Is a named pipe, not a file" "$work/game-$1.log" ||
    fail "the log does not name the pipe at $2: $(tail -5 "$work/game-$1.log")"
}

for case in "${cases[@]}"; do
  case $case in
    lock)
      lock=$user_folder/.instance
      mkfifo "$lock"
      status=0
      (cd "$game" && exec env SDL_VIDEODRIVER=offscreen VORNIC_END_AFTER_SCREEN=MenuLogin timeout 60 ./Kvt1.exe) \
        > /dev/null 2> "$work/game-lock.log" || status=$?
      ((status == 1)) || fail "status $status, not 1, with a pipe at the lock: $(tail -5 "$work/game-lock.log")"
      named lock "$lock"
      grep -qF "The lock against a second start cannot be taken" "$work/game-lock.log" || fail "no box said why"
      [[ -p $lock ]] || fail "the pipe at the lock is gone"
      rm "$lock"
      ;;
    reply-log)
      mkfifo "$game/httpquery3.out"
      start_game reply-log
      sign_in robin
      named reply-log httpquery3.out
      close_window reply-log
      [[ -p $game/httpquery3.out ]] || fail "the pipe at the reply log is gone"
      rm "$game/httpquery3.out"
      ;;
    debug-log)
      # Writable by the player, as a pipe is that somebody means the game to write to.
      mkfifo -m 666 "$game/Debug.txt"
      printf '%s\n' "$settings" debug=TRUE > "$user_folder/Config.ini"
      # The player's own installation, where the game could remove the pipe.
      start_game debug-log
      sign_in wren
      named debug-log Debug.txt
      close_window debug-log
      [[ -p $game/Debug.txt ]] || fail "the pipe at the debug log of the player's own installation is gone"
      told=$(grep -cF "Debug.txt: Is a named pipe, not a file" "$work/game-debug-log.log" || true)
      ((told == 1)) || fail "the pipe at the debug log was named $told times, not once"

      # A shared installation: root, who may delete anything, plays as nobody.
      player=()
      if ((EUID == 0)); then
        chmod 755 "$work"
        chown -R nobody "$HOME"
        player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -u XDG_RUNTIME_DIR)
      fi
      chmod a-w "$game"
      start_game debug-log-shared "${player[@]}"
      sleep 4
      named debug-log-shared Debug.txt
      close_window debug-log-shared
      [[ -p $game/Debug.txt ]] || fail "the pipe at the debug log of the shared installation is gone"
      chmod u+w "$game"
      ;;
    *) fail "no case $case" ;;
  esac
  echo "passed: $case"
done
