#!/usr/bin/env bash
# The installed game started as a player starts it, where it cannot start: each failure says why, in its box and by
# its exit status. A start that works keeps the terminal quiet unless the settings ask for debug output.
#
# usage: installed_starts.sh <installation folder>
set -euo pipefail
source "$(dirname "$0")/installed_game.sh"
copy_installation "$1"
game=$work/game
settings=$(< "$user_folder/Config.ini")

# run <expected status> <what stderr must hold, or "" for nothing at all> [variables for the game]...
# With the invisible driver unless a variable says otherwise; the run ends by itself at the sign-in screen.
run() {
  local expected=$1 said=$2 status=0
  shift 2
  (cd "$game" && exec env SDL_VIDEODRIVER=offscreen VORNIC_END_AFTER_SCREEN=MenuLogin env "$@" timeout 120 ./Kvt1.exe) \
    > "$work/out" 2> "$work/err" || status=$?
  ran_status=$status
  case $expected in
    0) ((status == 0)) || fail "status $status, not 0: $(< "$work/err")" ;;
    *) ((status != 0 && status != 124)) || fail "status $status where the start fails: $(< "$work/err")" ;;
  esac
  if [[ -z $said ]]; then
    [[ $(< "$work/err") == "The unattended run ends after drawing MenuLogin." ]] ||
      fail "the terminal got more than the end of the run: $(head -c 2000 "$work/err")"
  else
    grep -qF -- "$said" "$work/err" || fail "no \"$said\" in: $(< "$work/err")"
  fi
}
settings() { printf '%s\n' "$settings" "$@" > "$user_folder/Config.ini"; }

# Debugger output is for debug runs; the log file keeps its lines in them.
run 0 ""
settings debug=TRUE
run 0 "ENTTYPICAL::gDp.SetPath("
grep -qF "EntCreateClass(MenuLogin)... ok." "$game/Debug.txt" || fail "Debug.txt lacks the class lines"
settings

# No display at all, and a window too tall for any back buffer.
run 1 "The window could not be opened: no display was found" -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY
settings winHeight=99999999
run 1 "A back buffer of 1280 x 99999999 is not available"
settings
# A graphics driver without OpenGL 3.3, met by the display dialog before the game's window.
printf '[Vornic Config]\nwindowed=TRUE\n' > "$user_folder/Config.ini"
run 1 "On this system, that means OpenGL 3.3." MESA_GL_VERSION_OVERRIDE=2.1
settings

# The data: missing, a file in the data folder's place, a folder in the first script's place, a script that cannot
# compile. A box that an unattended run shows fails it at once instead of leaving a black window.
data=$game/Data
mv "$data" "$work/Data"
run 1 "$data/Startup.lua: No such file or directory"
touch "$data"
run 1 "$data/Startup.lua: Not a directory"
rm "$data"
mv "$work/Data" "$data"
mv "$data/Startup.lua" "$work/Startup.lua"
mkdir "$data/Startup.lua"
run 1 "$data/Startup.lua: Is a directory"
rmdir "$data/Startup.lua"
echo 'Game.CreateEntityTree(' > "$data/Startup.lua"
run 1 "$data/Startup.lua:2: unexpected symbol near '<eof>'"
mv "$work/Startup.lua" "$data/Startup.lua"
run 0 ""

# The start's scripts, each missing, cut short at the end of a statement, with a syntax error and failing as it runs:
# one box names the file and sends the player to the launcher, and the start ends with exit status 1 within seconds.
source "$(dirname "$0")/start_scripts.sh"
for case in "${start_script_cases[@]}"; do
  IFS='|' read -r file damage named <<< "$case"
  cp "$data/$file" "$work/whole"
  spoil_start_script "$data/$file" "$damage"
  began=$SECONDS
  run 1 "$(named_problem "$data" "$named")"
  ((ran_status == 1)) || fail "$file $damage: status $ran_status, not 1"
  ((SECONDS - began <= 20)) || fail "$file $damage: the start took $((SECONDS - began)) s to end"
  grep -qF "The installation is damaged. The launcher repairs it" "$work/err" || fail "$file $damage: $(< "$work/err")"
  (($(grep -c "^\[Fernhollow\] " "$work/err") == 1)) || fail "$file $damage: not one box: $(< "$work/err")"
  cp "$work/whole" "$data/$file"
done
run 0 ""

# A library's complaint lets a start script go on: its own box shows, as anywhere, and it is no damaged installation.
for file in Menu/FirstMenu.lua Menu/TitleCard.lua; do
  cp "$data/$file" "$work/whole"
  sed -i '1i Entity.Command(nil, "Start")' "$data/$file"
  run 1 "[Entity Does Not Exist] "
  ! grep -qF "The installation is damaged" "$work/err" || fail "$file: a complaint ends the start: $(< "$work/err")"
  cp "$work/whole" "$data/$file"
done

# System.DoFile of a start script that is not there stops the start as dofile does: one box names the file.
cp "$data/Startup.lua" "$work/Startup.lua"
sed -i 's/^dofile(dataPath/System.DoFile(dataPath/' "$data/Startup.lua"
grep -qF 'System.DoFile(dataPath' "$data/Startup.lua" || fail "Startup.lua does not end with the first menu's dofile"
mv "$data/Menu/FirstMenu.lua" "$work/FirstMenu.lua"
run 1 "$(named_problem "$data" "cannot open DATA/Menu/FirstMenu.lua: No such file or directory")"
((ran_status == 1)) || fail "System.DoFile: status $ran_status, not 1"
(($(grep -c "^\[" "$work/err") == 1)) || fail "System.DoFile: not one box: $(< "$work/err")"
mv "$work/FirstMenu.lua" "$data/Menu/FirstMenu.lua"
cp "$work/Startup.lua" "$data/Startup.lua"

# The first menu names the screen after the title card once it has started the card: the card leads on.
cp "$data/Menu/FirstMenu.lua" "$work/FirstMenu.lua"
cp "$data/Menu/TitleCard.lua" "$work/TitleCard.lua"
sed -i '/"nextClass"/d' "$data/Menu/TitleCard.lua"
echo 'Entity.SetString(card, "nextClass", "MenuLoading")' >> "$data/Menu/FirstMenu.lua"
run 0 ""
cp "$work/FirstMenu.lua" "$work/TitleCard.lua" "$data/Menu/"
echo passed
