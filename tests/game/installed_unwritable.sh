#!/usr/bin/env bash
# The installed game where a file that it writes for the player cannot be written: the settings when the player presses
# Save Now on a full disk or in a read-only folder, the settings and the profile when a newcomer signs in on a full
# disk, the display dialog's settings where a folder stands in their place, the screenshot where a folder stands or in
# a read-only installation, and the bow's sight pins where a folder stands when the player leaves the round. Each time
# a box shows and waits for the player, the log names the file and says why, the game goes on once the box is
# answered, and what was saved before is whole.
#
# usage: installed_unwritable.sh <installation folder> <local server program> [case]...
# Without the cases, all of them. Without Xvfb, openbox, xdotool, xwininfo or xprop the test is skipped (77); the full
# disk needs root.
set -euo pipefail

installation=$1
server_program=$2
shift 2
cases=("$@")
((${#cases[@]})) || cases=(settings-full-disk settings-read-only sign-in-full-disk display-dialog screenshot-folder
  screenshot-read-only sight-pins)

# Root mounts disks of the test's own, in a mount namespace that ends with the test.
if ((EUID == 0)) && [[ -z ${FERNHOLLOW_OWN_MOUNTS:-} ]] && unshare --mount --propagation private true 2> /dev/null; then
  FERNHOLLOW_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$installation" "$server_program" "${cases[@]}"
fi

source "$(dirname "$0")/installed_game.sh"
need_tools Xvfb openbox xdotool xwininfo xprop
mounts=()
# A folder that the player could not change is still removed, and nothing stays mounted on it.
trap 'for point in "${mounts[@]}"; do umount -l "$point" 2> /dev/null; done; chmod -R u+w "$work" 2> /dev/null; cleanup' \
  EXIT

copy_installation "$installation"
start_display
start_server "$server_program"
# The tests' own drawing goes off the screen; the game must use the display, and its boxes too.
unset SDL_VIDEODRIVER
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break || sleep 0.1; done
game=$work/game
settings=$(< "$user_folder/Config.ini")

# With $FERNHOLLOW_SHOTS set, each box is kept there.
shot_prefix=unwritable

# open_sign_in, then send_sign_in <name>: a newcomer signs in.
open_sign_in() {
  sleep 6 # the title cards, and the world behind the menus
  key space
  sleep 8
}
send_sign_in() {
  xdotool type --delay 80 "$1"
  key Tab
  xdotool type --delay 80 quiver
  key Return
}

# sign_in <name>: a newcomer signs in and goes on from the welcome to the main menu.
sign_in() {
  open_sign_in
  send_sign_in "$1"
  for _ in $(seq 60); do
    compgen -G "$user_folder/$1/save*.sav" > /dev/null && break
    running || fail "the game ended while signing in"
    sleep 0.5
  done
  compgen -G "$user_folder/$1/save*.sav" > /dev/null || fail "the sign-in of $1 did not finish"
  key Return
  sleep 2
}

# boxes: the game's message boxes, which are dialogs titled as the game, one to a line, with their state.
boxes() { xwininfo -root -tree | awk '/"Fernhollow"/ { print $1 }' | while read -r box; do
  xprop -id "$box" _NET_WM_WINDOW_TYPE 2> /dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
  echo "$box $(xwininfo -id "$box" | awk '/Map State/ { print $3 }')"
done; }

# answer_the_box <case> [count]: a box shows and stays until it is answered, as many times as the count says (one
# without it); the game then goes on, with no other box.
answer_the_box() {
  local box= answered
  for ((answered = 1; answered <= ${2:-1}; answered++)); do
    for _ in $(seq 40); do
      box=$(boxes | awk '$2 == "IsViewable" { print $1 }' | head -1) && [[ -n $box ]] && break
      running || fail "$1: the game ended instead of showing box $answered: $(tail -5 "$work/game-$1.log")"
      sleep 0.5
    done
    [[ -n $box ]] || fail "$1: box $answered did not tell the player: $(tail -5 "$work/game-$1.log")"
    sleep 4
    shot "$1-$answered"
    running || fail "$1: the game did not wait for box $answered to be answered"
    [[ $(boxes) == "$box IsViewable" ]] || fail "$1: not one box that stays: $(boxes)"
    xdotool windowactivate --sync "$box"
    xdotool key Return
    for _ in $(seq 20); do
      [[ $(boxes) == "$box IsViewable" ]] || break
      sleep 0.2
    done
  done
  sleep 4
  shot "$1-answered"
  running || fail "$1: the game ended after its box was answered: $(tail -5 "$work/game-$1.log")"
  [[ -z $(boxes) ]] || fail "$1: another box showed: $(boxes)"
}

# logged <case> <text>: the game's log holds the line.
logged() {
  grep -qF -- "$2" "$work/game-$1.log" || fail "$1: the log does not say \"$2\": $(tail -5 "$work/game-$1.log")"
}

# read_only <folder>: root mounts it read-only; anyone else may not write in it.
read_only() {
  if ((EUID == 0)); then
    mount --bind -o ro "$1" "$1"
    mounts+=("$1")
  else
    chmod a-w "$1"
  fi
}
read_only_reason() { ((EUID == 0)) && echo "Read-only file system" || echo "Permission denied"; }

# small_disk: the documents on a small disk of their own, as they were; whether root could make it.
small_disk() {
  ((EUID == 0)) || return 1
  cp -r "$HOME/Documents" "$work/documents"
  mount -t tmpfs -o size=1M tmpfs "$HOME/Documents"
  mounts+=("$HOME/Documents")
  cp -r "$work/documents/." "$HOME/Documents/"
  rm -r "$work/documents"
}
fill_disk() { dd if=/dev/zero of="$user_folder/filler" bs=4k 2> /dev/null || true; }

# Each case begins with the settings of a new installation, a game that is not running, and nothing mounted.
end_case() {
  kill -KILL "$game_pid" 2> /dev/null || true
  wait "$game_pid" 2> /dev/null || true
  for point in "${mounts[@]}"; do umount "$point"; done
  mounts=()
  chmod -R u+w "$work"
  rm -rf "$game/Screenshot.tga" "$user_folder/Config.ini"
  printf '%s\n' "$settings" > "$user_folder/Config.ini"
  echo "passed: $1"
}

for case in "${cases[@]}"; do
  case $case in
    settings-full-disk | settings-read-only)
      if [[ $case == settings-full-disk ]] && ! small_disk; then
        echo "skipped: $case needs root"
        continue
      fi
      start_game "$case"
      sign_in "${case//-/}"
      cp "$user_folder/Config.ini" "$work/saved.ini"
      if [[ $case == settings-full-disk ]]; then
        fill_disk
        reason="No space left on device"
      else
        read_only "$user_folder"
        reason=$(read_only_reason)
      fi
      # Options, the music louder, Save Now.
      key Down Down Down Return
      sleep 2
      click 1150 406
      click 1100 586 0
      answer_the_box "$case"
      logged "$case" "The settings could not be written to $user_folder/Config.ini: $reason"
      cmp -s "$user_folder/Config.ini" "$work/saved.ini" || fail "$case: the settings saved before were changed"
      end_case "$case"
      ;;
    sign-in-full-disk)
      # Nothing was saved before: the boxes, of the settings and then of the profile, say that nothing is kept.
      if ! small_disk; then
        echo "skipped: $case needs root"
        continue
      fi
      start_game "$case"
      open_sign_in
      fill_disk
      send_sign_in newcomer
      answer_the_box "$case" 2
      logged "$case" "Your progress could not be saved to $user_folder/newcomer/save01.sav: No space left on device."
      grep -qF "saved before" "$work/game-$case.log" && fail "$case: a box told of a profile saved before"
      end_case "$case"
      ;;
    display-dialog)
      rm "$user_folder/Config.ini"
      mkdir "$user_folder/Config.ini"
      start_game "$case"
      xdotool key Return # Play
      answer_the_box "$case"
      logged "$case" "The settings could not be written to $user_folder/Config.ini: Is a directory"
      [[ -d $user_folder/Config.ini ]] || fail "$case: the folder in the settings' place is gone"
      end_case "$case"
      ;;
    screenshot-folder | screenshot-read-only)
      if [[ $case == screenshot-folder ]]; then
        mkdir "$game/Screenshot.tga"
        reason="Is a directory"
      else
        read_only "$game"
        reason=$(read_only_reason)
      fi
      start_game "$case"
      sleep 8
      key F11
      answer_the_box "$case"
      logged "$case" "The screenshot could not be saved to $game/Screenshot.tga: $reason"
      end_case "$case"
      ;;
    sight-pins)
      start_game "$case"
      sign_in archer
      mkdir "$user_folder/archer/PinSetup.ini"
      # Choose event, archery, the first stage, the bow, the pro shop, play.
      key Return
      key Return
      key Up Return
      key Return
      click 1136 684 20
      key space
      sleep 4
      # The first pin a little higher, then pause and leave the event.
      key 1
      xdotool keydown Up
      sleep 2
      xdotool keyup Up
      key Escape
      key Down Down Down Return
      click 518 442 0
      answer_the_box "$case"
      logged "$case" "Your sight pins could not be saved to $user_folder/archer/PinSetup.ini: Is a directory"
      end_case "$case"
      ;;
    *) fail "no case $case" ;;
  esac
done
echo passed
