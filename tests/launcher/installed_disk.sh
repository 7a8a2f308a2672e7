#!/usr/bin/env bash
# The installed launcher whose check at the start cannot write or cannot find its installation: the installation is on
# a read-only mount or on a full disk, or the registry names a folder that is gone. The check must stop and say why,
# naming the file or folder, in its log and below its bar; keep the player's files; and close on request. Before, each
# of them stopped as if the player had cancelled, and said nothing. A launcher started from a terminal whose folder has
# since been removed ends at once, saying so, where before it aborted.
#
# usage: installed_disk.sh <installation folder> <local server program> <publish program> <key file> <site folder>
#        [read-only|full-disk|lost-folder|removed-start]...
# Without the cases, all. Without Xvfb, openbox, xdotool or a mount namespace of its own the test is skipped (77).
set -euo pipefail

source "$(dirname "$0")/../game/installed_game.sh"
take_arguments installation server_program publish_program key_file site_source -- "$@"
((${#cases[@]})) || cases=(read-only full-disk lost-folder removed-start)
need_tools Xvfb openbox xdotool unshare
if ! unshare --mount --propagation private mount -t tmpfs tmpfs "$work" 2> /dev/null; then
  echo "skipped: no mount namespace of our own"
  exit 77
fi

copy_installation "$installation"
start_display
start_server "$server_program"
game=$work/game
serve_release "$publish_program" "$key_file" "$site_source"
# What a player who has not updated yet has of the release.
mkdir "$work/player"
cp "$game"/{QybLauncher.exe,Launcher.ini,launch.qyb,kvversion.txt} "$work/player"
echo "an older release" > "$work/player/LastUpdate.dat"
cp -r "$work/player" "$work/kept"

shot_prefix=launcher-disk

# run_launcher <case> <log line> <command>...: the command, which ends by running the launcher, until the line is in
# the log; then the window is asked to close by Alt+F4.
run_launcher() {
  local out=$work/launcher-$1.out
  "${@:3}" > "$out" 2>&1 &
  launcher_pid=$!
  pids+=("$launcher_pid")
  for _ in $(seq 120); do
    grep -qF "$2" "$out" && break
    kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher ended: $(< "$out")"
    sleep 0.25
  done
  grep -qF "$2" "$out" || fail "no \"$2\" in the launcher's log: $(< "$out")"
  grep -q "up-to-date" "$out" && fail "the check at the start passed for up to date: $(< "$out")"

  await_launcher_window
  sleep 1
  shot "$1"
  close_launcher
}

# In a mount namespace of its own, so that nothing stays mounted whatever happens to the test.
in_namespace() { unshare --mount --propagation private bash -c "$1" _ "$work/player" "${@:2}"; }

for case in "${cases[@]}"; do
  case $case in
    read-only)
      run_launcher read-only "Cannot write $work/player/LastUpdate.datdl: Read-only file system." in_namespace \
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && cd "$1" && exec ./QybLauncher.exe'
      ;;
    full-disk)
      # The player's files are copied to a small disk, which a filler then fills; they are compared before it goes.
      run_launcher full-disk "The disk is full: $work/player/LastUpdate.datdl could not be written." in_namespace \
        'mount -t tmpfs -o size=16M tmpfs "$1" && cp -r "$2/." "$1" && { cat /dev/zero > "$1/filler" || true; } &&
         cd "$1" && ./QybLauncher.exe && rm filler && diff -r "$2" "$1"' "$work/kept"
      ;;
    lost-folder)
      # A registry entry left by an installation that has since been removed. Without KEEP=1, the launch file does
      # not ask for the folder to be chosen.
      mkdir -p "$XDG_CONFIG_HOME/halvorn"
      printf '[software\\Halvorn\\halvnet\\%s]\npath=%s\n' "$(sed -n 's/^GUID=//p' "$work/player/launch.qyb" | tr -d '\r')" \
        "$work/gone" > "$XDG_CONFIG_HOME/halvorn/registry.ini"
      sed -i '/^KEEP=1/d' "$work/player/launch.qyb" "$work/kept/launch.qyb"
      run_launcher lost-folder "There is no folder $work/gone to update." bash -c 'cd "$1" && exec ./QybLauncher.exe' \
        _ "$work/player"
      rm "$XDG_CONFIG_HOME/halvorn/registry.ini"
      ;;
    removed-start)
      out=$work/launcher-removed-start.out
      mkdir "$work/removed"
      status=0
      (cd "$work/removed" && rmdir "$work/removed" && exec timeout 20 "$work/player/QybLauncher.exe") > "$out" 2>&1 ||
        status=$?
      ((status == 1)) || fail "status $status, not 1, for a start in a removed folder: $(< "$out")"
      grep -qxF "The launcher cannot find the folder that it was started in: No such file or directory." "$out" ||
        fail "the start in a removed folder does not say why: $(< "$out")"
      ;;
    *) fail "no case $case" ;;
  esac
  diff -r "$work/kept" "$work/player" > /dev/null || fail "the player's files changed: $(diff -r "$work/kept" "$work/player")"
  echo "passed: $case"
done
