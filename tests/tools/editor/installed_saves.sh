#!/usr/bin/env bash
# The installed game's editor, saving the world behind the menus where the disk fails it or a file is spoiled: a folder
# that may not be written, a disk that fills, a folder in the place of a file, an elevation file, a plant file and an
# entity file cut short before the world was loaded, an entity file that the player may write but not read while he
# renames an entity of it. The save fails; a box comes up, and the log names each file that was left undone with the
# reason; the file that was there is as it was, and the log claims no save. Once the fault is gone, or the spoiled file
# has been moved away or put back whole, "Save All Changed" saves the entity, which the failure left marked, and the
# entity file lists what it did. The commands that take or make a file of their own, and the script debugger, fail the
# same way (see below).
#
# usage: installed_saves.sh <installation folder> [case]...
# Without the cases, all of them. Without Xvfb, openbox, xdotool or a mount namespace of its own, the test is skipped
# (77).
set -euo pipefail

# The mounts live in a mount namespace of the script's own, so that they go when the script ends.
if [[ ${EDITOR_SAVES_IN_OWN_NAMESPACE:-} != 1 ]]; then
  if ! unshare --mount --propagation private true 2> /dev/null; then
    echo "skipped: no mount namespace can be made here"
    exit 77
  fi
  EDITOR_SAVES_IN_OWN_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi

installation=$1
shift
source "$(dirname "$0")/../../game/installed_game.sh"
need_tools Xvfb openbox xdotool xwininfo
# case|entity|file of the stage that the save cannot write|the reason that the log gives for it
cases=(
  "read-only|ValleySign|SplashWorld.ini|Read-only file system"
  "full|Terrain|Valley Elevation.elv|No space left on device"
  "folder|Forest|ValleyForest.dat|Is a directory"
  "cut-heights|Terrain|Valley Elevation.elv|it is not 513 x 513 posts; it is kept until it is moved away"
  "cut-plants|Forest|ValleyForest.dat|it is cut short; it is kept until it is moved away"
  "cut-list|ValleySign|SplashWorld.ini|its last line has no line end, so it was cut short; it is kept until it is moved away"
  "unreadable|ValleySign|SplashWorld.ini|it could not be read (Permission denied); it is kept until it is moved away"
)
wanted=("$@")

# With $FERNHOLLOW_SHOTS set, the editor is kept there after each failed save.
shot_prefix=editor-saves
trap 'umount "$stage" 2> /dev/null || true; cleanup' EXIT

copy_installation "$installation"
# The log goes to the terminal too, with the lines of saves that went well.
printf '[Vornic Config]\nrunHwConfig=FALSE\nwindowed=TRUE\ndebug=TRUE\n' > "$user_folder/Config.ini"
start_display
unset SDL_VIDEODRIVER
stage=$work/game/Data/Maps/SplashWorld
whole_stage=$installation/Data/Maps/SplashWorld

# The player who may not read a file, as root may: the case "unreadable" plays as nobody, in an installation of his own.
player=()
as_player() {
  ((EUID == 0)) || return 0
  chmod 755 "$work"
  chown -R nobody "$HOME" "$work/game"
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -u XDG_RUNTIME_DIR)
}

# click <x> <y>: in the editor's window, at a place of its first layout.
click() {
  xdotool mousemove --window "$editor" "$1" "$2" click 1
  sleep 1
}

# open_editor: F12 over the game's window, once the world behind the menus is there. A loaded machine may take its
# time over that world, and a key that comes before it is not heard; F12 opens an open editor no second time, so it
# is pressed again every few seconds, for up to a minute and a half.
open_editor() {
  sleep 8
  editor=
  for try in $(seq 180); do
    if ((try % 6 == 1)); then
      xdotool windowactivate --sync "$window" 2> /dev/null || true
      xdotool key F12
    fi
    editor=$(xdotool search --onlyvisible --name "Editor Mode" 2> /dev/null | head -1) && [[ -n $editor ]] && break
    running || fail "the game ended before the editor opened"
    sleep 0.5
  done
  [[ -n $editor ]] || fail "the editor did not open"
  sleep 4
}

# choose <entity>: typing the start of a name above the entity list selects it.
choose() {
  click 109 137
  xdotool type --delay 80 "$1"
  sleep 1
}
# The tool bar's buttons.
save_selected() { click 224 38; }
save_all_changed() { click 330 38; }
# rename: the selected entity's name gets an X at its end, in the first row of its properties.
rename() {
  click 864 137
  xdotool key End
  xdotool type --delay 80 X
  sleep 1
}

# to_commands: the properties of the selected entity, scrolled as far as they go, where the commands of a terrain are.
to_commands() {
  xdotool mousemove --window "$editor" 800 300
  xdotool click --repeat 30 --delay 50 5
  sleep 1
}

# answer_box: the box that the failed save or command shows, answered. A sanitised build on a loaded machine may take
# many seconds over a save.
answer_box() {
  local box=
  for _ in $(seq 120); do
    box=$(xdotool search --onlyvisible --name '^Error!$' 2> /dev/null | head -1) && [[ -n $box ]] && break
    sleep 0.5
  done
  [[ -n $box ]] || fail "$case: no box said that it failed: $(tail -5 "$log")"
  shot "$case"
  xdotool windowactivate --sync "$box" 2> /dev/null || true
  xdotool key Return
  sleep 1
}

# The faults: spoil before the game starts, break_disk once the world is there, lift_fault before the second save.
spoil() {
  case $case in
    folder) rm "$stage/$file" && mkdir "$stage/$file" ;;
    cut-heights) truncate -s 526336 "$stage/$file" ;;
    cut-plants) truncate -s -5 "$stage/$file" ;;
    cut-list) truncate -s 6000 "$stage/$file" ;;
  esac
}
break_disk() {
  case $case in
    read-only) mount --bind -o ro "$stage" "$stage" ;;
    unreadable) chmod 200 "$stage/$file" ;;
    full)
      # What the terrain writes, on a disk with less room left than one mask takes.
      mkdir "$work/disk-files"
      cp "$stage"/*.ini "$stage"/*.elv "$stage"/*Mask*.dds "$work/disk-files/"
      mount -t tmpfs -o size=4M tmpfs "$stage"
      cp "$work/disk-files"/* "$stage/"
      local room
      room=$(df --output=avail -B1 "$stage" | tail -1)
      head -c $((room - 100 * 1024)) /dev/zero > "$stage/filler" 2> /dev/null || true
      ;;
  esac
}
lift_fault() {
  case $case in
    read-only | full) umount "$stage" ;;
    folder) rmdir "$stage/$file" ;;
    cut-list) cp "$whole_stage/$file" "$stage/$file" ;;
    cut-*) mv "$stage/$file" "$work/spoiled" ;;
    unreadable) chmod 644 "$stage/$file" ;;
  esac
}

for line in "${cases[@]}"; do
  IFS='|' read -r case entity file reason <<< "$line"
  if ((${#wanted[@]})) && [[ " ${wanted[*]} " != *" $case "* ]]; then continue; fi
  rm -rf "$stage"
  cp -r "$whole_stage" "$stage"
  spoil
  player=()
  [[ $case == unreadable ]] && as_player
  start_game "$case" "${player[@]}"
  log=$work/game-$case.log
  open_editor
  break_disk
  before=$(md5sum "$stage/$file" 2> /dev/null || ls -ld "$stage/$file")
  lines=$(wc -l < "$log")

  choose "$entity"
  if [[ $case == unreadable ]]; then
    # Renaming an entity rewrites the list of its file, which must not become a list of that entity alone.
    rename
    entity+=X
  fi
  save_selected
  answer_box
  running || fail "$case: the game ended: $(tail -5 "$log")"
  real=$(realpath "$stage/$file")
  grep -qF "** WARNING ** could not save $entity to $real: $reason" "$log" ||
    fail "$case: the log does not say that $real was not written: $(tail -n +"$lines" "$log" | grep -F WARN)"
  tail -n +"$lines" "$log" | grep -qF "Saved $entity to" && fail "$case: the log says that $entity was saved"
  after=$(md5sum "$stage/$file" 2> /dev/null || ls -ld "$stage/$file")
  [[ $after == "$before" ]] || fail "$case: $file is not what it was before the save"

  lift_fault
  lines=$(wc -l < "$log")
  save_all_changed
  for _ in $(seq 60); do
    tail -n +"$lines" "$log" | grep -qF "Saved $entity to" && break
    sleep 0.5
  done
  tail -n +"$lines" "$log" | grep -qF "Saved $entity to" ||
    fail "$case: $entity was not saved once the fault was gone: $(tail -n +"$lines" "$log" | grep -F WARN)"
  [[ -f $stage/$file ]] || fail "$case: $file was not written once the fault was gone"
  listed=("ValleyHut StaticObject" "Forest Foliage2")
  [[ $case == unreadable ]] && listed+=("$entity StaticObject")
  for entry in "${listed[@]}"; do
    grep -qxF "$entry" "$stage/SplashWorld.ini" || fail "$case: SplashWorld.ini does not list $entry"
  done
  kill "$game_pid"
  wait "$game_pid" 2> /dev/null || true
  echo "passed: $case"
done

# The commands of an entity that take or make a file of their own, where that file cannot be read or written: a picture
# of heights that is spoiled, a folder of grass files that may not be written. The command fails; a box comes up, and
# the log names the file with the reason. The heights are as they were.
# case|entity|command|file of the data|the reason that the log gives for it
commands=(
  "import|Terrain|Load .TGA|Maps/SplashWorld/Heights.tga|it is damaged, or a picture of a kind that is not read"
  "export|ValleyGrass|Compile|ValleyGrass.fol|Read-only file system"
)
data=$work/game/Data
for line in "${commands[@]}"; do
  IFS='|' read -r case entity command file reason <<< "$line"
  if ((${#wanted[@]})) && [[ " ${wanted[*]} " != *" $case "* ]]; then continue; fi
  rm -rf "$stage"
  cp -r "$whole_stage" "$stage"
  [[ $case == import ]] && head -c 3000 /dev/urandom > "$data/$file"
  start_game "$case"
  log=$work/game-$case.log
  open_editor
  choose "$entity"
  case $case in
    import)
      to_commands
      click 864 343
      xdotool type --delay 250 "$file"
      sleep 1
      click 864 323
      ;;
    export)
      mount --bind -o ro "$data" "$data"
      click 864 297
      ;;
  esac
  answer_box
  [[ $case == export ]] && umount "$data"
  running || fail "$case: the game ended: $(tail -5 "$log")"
  real=$(realpath -m "$data/$file")
  grep -qF "** WARNING ** $command of $entity could not use $real: $reason" "$log" ||
    fail "$case: the log does not say that $real was not used: $(grep -F WARN "$log" | tail -3)"
  case $case in
    import)
      save_selected
      sleep 2
      cmp -s "$stage/Valley Elevation.elv" "$whole_stage/Valley Elevation.elv" ||
        fail "$case: the heights changed"
      ;;
    export) [[ ! -e $data/$file ]] || fail "$case: $file was made" ;;
  esac
  kill "$game_pid"
  wait "$game_pid" 2> /dev/null || true
  echo "passed: $case"
done

# The script debugger, whose script's file has gone since the world was loaded: it names the file with the reason, in
# its window and in the log.
if ((${#wanted[@]} == 0)) || [[ " ${wanted[*]} " == *" debugger "* ]]; then
  case=debugger
  rm -rf "$stage"
  cp -r "$whole_stage" "$stage"
  start_game "$case"
  log=$work/game-$case.log
  open_editor
  rm "$stage/SplashWorld.lua"
  click 354 542 # Refresh Scripts
  shot "$case"
  running || fail "$case: the game ended: $(tail -5 "$log")"
  grep -qF "** WARNING ** the script debugger cannot show $stage/SplashWorld.lua: No such file or directory" "$log" ||
    fail "$case: the log does not say why the script is not shown: $(grep -F WARN "$log" | tail -3)"
  kill "$game_pid"
  wait "$game_pid" 2> /dev/null || true
  echo "passed: $case"
fi
