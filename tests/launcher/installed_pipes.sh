#!/usr/bin/env bash
# The installed launcher where a named pipe stands in the place of a file that its check at the start writes: the
# download of LastUpdate.dat, the download log of an installation that lacks its version marker, and the copy by which
# a new launcher that has started after its self-update takes the old one's place. Opening a pipe for writing waits for
# a reader, for ever. The launcher must name the pipe, never open it nor remove it, and close on request within seconds.
#
# usage: installed_pipes.sh <installation folder> <local server program> <publish program> <key file>
#        [last-update|download-log|self-update]...
# Without the cases, both. Without Xvfb, openbox or xdotool the test is skipped (77).
set -euo pipefail

source "$(dirname "$0")/../game/installed_game.sh"
take_arguments installation server_program publish_program key_file -- "$@"
((${#cases[@]})) || cases=(last-update download-log self-update)
need_tools Xvfb openbox xdotool

copy_installation "$installation"
start_display
start_server "$server_program"
game=$work/game
# The release on the server is the installation's own.
serve_release "$publish_program" "$key_file"

# run_launcher <case> <pipe> [program [argument]]: the launcher (./QybLauncher.exe) on its own until it names the pipe,
# then asked to close by Alt+F4.
run_launcher() {
  local out=$work/launcher-$1.out program=${3:-./QybLauncher.exe} arguments=("${@:4}")
  (cd "$game" && exec "$program" "${arguments[@]}") > "$out" 2>&1 &
  launcher_pid=$!
  pids+=("$launcher_pid")
  for _ in $(seq 120); do
    grep -qF "$2: Is a named pipe, not a file" "$out" && break
    kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher ended: $(< "$out")"
    sleep 0.25
  done
  grep -qF "$2: Is a named pipe, not a file" "$out" || fail "the launcher did not name the pipe at $2: $(< "$out")"

  await_launcher_window
  close_launcher
}

for case in "${cases[@]}"; do
  case $case in
    last-update)
      mkfifo "$game/LastUpdate.datdl"
      run_launcher last-update "$game/LastUpdate.datdl"
      [[ -p $game/LastUpdate.datdl ]] || fail "the pipe at the download of LastUpdate.dat is gone"
      rm "$game/LastUpdate.datdl"
      ;;
    download-log)
      # Without the marker, the check at the start downloads it, and logs the download.
      mv "$game/kvversion.txt" "$work/kvversion.txt"
      mkfifo "$game/dlfiles.log"
      run_launcher download-log "$game/dlfiles.log"
      [[ -p $game/dlfiles.log ]] || fail "the pipe at the download log is gone"
      rm "$game/dlfiles.log"
      mv "$work/kvversion.txt" "$game/kvversion.txt"
      ;;
    self-update)
      # As the old launcher leaves it once the new one has arrived, which it then starts.
      cp "$game/QybLauncher.exe" "$game/QybLauncher2.exe"
      mkfifo "$game/QybLauncher.exe.copy"
      run_launcher self-update "$game/QybLauncher.exe.copy" ./QybLauncher2.exe UPDATEDSELF
      [[ -p $game/QybLauncher.exe.copy ]] || fail "the pipe at the launcher's copy is gone"
      grep -q "Unknown Error" "$work/launcher-self-update.out" && fail "an error was told by its number alone"
      cmp -s "$game/QybLauncher.exe" "$installation/QybLauncher.exe" || fail "the launcher was changed"
      rm "$game/QybLauncher.exe.copy" "$game/QybLauncher2.exe"
      ;;
    *) fail "no case $case" ;;
  esac
  echo "passed: $case"
done
