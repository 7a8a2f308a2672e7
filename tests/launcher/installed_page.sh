#!/usr/bin/env bash
# The installed launcher whose page from the server cannot be used: it never comes, it is noise, it is cut in half, its
# picture never comes, or the web view that shows it ends. The window has no frame, so a page without its buttons leaves
# the player nothing to press. The player must be able to press Play within seconds, on the launcher's own page where
# the server's cannot be used, and on the server's own where only its picture is missing; the log names the page.
#
# usage: installed_page.sh <installation folder> <local server program> <publish program> <key file> <site folder>
#        [never|noise|half|picture|ended]...
# Without the cases, all. Without Xvfb, openbox or xdotool the test is skipped (77).
set -euo pipefail

source "$(dirname "$0")/../game/installed_game.sh"
take_arguments installation server_program publish_program key_file site_source -- "$@"
((${#cases[@]})) || cases=(never noise half picture ended)
need_tools Xvfb openbox xdotool python3
# In a sanitised build, the web engine tearing down a page's script context releases its own shared objects through the
# launcher's instrumented copy of that inline library code, whose type check cannot know the engine's classes and ends
# the launcher (seen with a page of noise).
if grep -q " __asan_init" < <(nm -D "$installation/QybLauncher.exe" 2> /dev/null); then
  echo "skipped: the launcher is a sanitised build"
  exit 77
fi

copy_installation "$installation"
start_display
start_server "$server_program"
game=$work/game
page=$work/site/fhlauncher/Launcher2.htm
serve_release "$publish_program" "$key_file" "$site_source"
cp "$game/Launcher.ini" "$work/Launcher.ini"
# The game only says that it was started.
printf '#!/bin/sh\ntouch started\n' > "$game/Kvt1.exe"

# A peer that takes connections and never answers: $silent_port.
exec 4< <(exec python3 -c 'import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(64)
print(s.getsockname()[1], flush=True)
time.sleep(3600)')
pids+=($!)
read -r silent_port <&4

shot_prefix=launcher-page

# Where each page has its Play button, in the window: the server's, and the launcher's own.
server_play=(700 521)
own_play=(131 383)

# start_launcher <case>: the launcher in its folder, logging to $out.
start_launcher() {
  out=$work/launcher-$1.out
  rm -f "$game/started"
  (cd "$game" && exec ./QybLauncher.exe) > "$out" 2>&1 &
  launcher_pid=$!
  pids+=("$launcher_pid")
  started_at=$SECONDS
}

# await_log <line>
await_log() {
  for _ in $(seq 120); do
    grep -qF "$1" "$out" && return
    kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher ended: $(< "$out")"
    sleep 0.25
  done
  fail "no \"$1\" in the launcher's log: $(< "$out")"
}

# press_play <case> <x> <y>: the game must start, and the launcher end.
press_play() {
  sleep 1
  local window
  window=$(xdotool search --onlyvisible --name '^(Fernhollow Launcher|Application)$' 2> /dev/null | head -1) || true
  [[ -n $window ]] || fail "no launcher window: $(< "$out")"
  shot "$1"
  xdotool mousemove --window "$window" "$2" "$3" click 1
  for _ in $(seq 40); do [[ -e $game/started ]] && break || sleep 0.25; done
  [[ -e $game/started ]] || fail "Play did not start the game ($1): $(< "$out")"
  for _ in $(seq 40); do kill -0 "$launcher_pid" 2> /dev/null && sleep 0.25; done
  kill -0 "$launcher_pid" 2> /dev/null && fail "the launcher still runs 10 s after it started the game"
  wait "$launcher_pid" || fail "the launcher ended with status $?"
}

for case in "${cases[@]}"; do
  cp "$site_source/fhlauncher/Launcher2.htm" "$page"
  cp "$work/Launcher.ini" "$game/Launcher.ini"
  case $case in
    never) echo "LauncherPageUrl=http://127.0.0.1:$silent_port/fhlauncher/Launcher2.htm" >> "$game/Launcher.ini" ;;
    noise) head -c "$(stat -c %s "$page")" /dev/urandom > "$page" ;;
    half) head -c "$(($(stat -c %s "$page") / 2))" "$site_source/fhlauncher/Launcher2.htm" > "$page" ;;
    picture)
      sed -i "s|src=\"valley.svg\"|src=\"http://127.0.0.1:$silent_port/valley.svg\"|" "$page"
      grep -qF "127.0.0.1:$silent_port" "$page" || fail "the page has no picture to take away"
      ;;
    ended) ;;
    *) fail "no case $case" ;;
  esac
  start_launcher "$case"
  # Play is offered once the check at the start has ended, and the launcher waits 10 s for its page.
  await_log "up-to-date"
  if [[ $case == ended ]]; then
    # The web view's own process, which the launcher started.
    for child in $(ps -o pid= --ppid "$launcher_pid"); do
      [[ $(ps -o args= -p "$child") == *WebProcess* ]] && kill -KILL "$child"
    done
  fi
  while ((SECONDS - started_at < 12)); do sleep 0.25; done
  if [[ $case == picture ]]; then press_play "$case" "${server_play[@]}"; else press_play "$case" "${own_play[@]}"; fi
  case $case in
    never) expected="Launcher2.htm cannot be shown: it has not come in time" ;;
    noise | half) expected="Launcher2.htm cannot be shown: it lacks the launcher's buttons" ;;
    ended) expected="Launcher2.htm cannot be shown: the web view ended" ;;
    picture) expected= ;;
  esac
  if [[ -n $expected ]]; then
    grep -qF "$expected" "$out" || fail "the log does not say why the page was not used: $(< "$out")"
  else
    grep -q "cannot be shown" "$out" && fail "the page whose picture is missing was replaced: $(< "$out")"
  fi
  echo "passed: $case"
done
