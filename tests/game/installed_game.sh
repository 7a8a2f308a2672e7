# Sourced by the tests of the installed game. Each run gets a folder of its own, $work, which is removed together with
# every process listed in $pids when the test ends.

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  # A process that was waited for has given up its number, which another program may have by now: only what is still
  # this shell's own child is ended. A stopped process takes its end only once it runs again.
  for pid in "${pids[@]}"; do
    [[ $(ps -o ppid= -p "$pid" 2> /dev/null | tr -d ' ') == "$$" ]] || continue
    kill "$pid" 2> /dev/null && kill -CONT "$pid" 2> /dev/null || true
  done
  for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# need_tools <program>...
# Skips the test (77) where one of them is missing.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" > /dev/null; then
      echo "skipped: $tool is missing"
      exit 77
    fi
  done
}

fail() {
  echo "FAILED: $*" >&2
  if declare -F shot > /dev/null; then shot failure; fi
  exit 1
}

# take_arguments <name>... -- <argument>...
# The arguments in the variables of those names, in turn, and those that follow them in $cases.
take_arguments() {
  local names=() name
  while [[ $1 != -- ]]; do
    names+=("$1")
    shift
  done
  shift
  for name in "${names[@]}"; do
    printf -v "$name" '%s' "$1"
    shift
  done
  cases=("$@")
}

# copy_installation <installation folder>
# The game in $work/game, and a new home whose settings skip the display dialog: $user_folder holds them.
copy_installation() {
  cp -r "$1" "$work/game"
  export HOME=$work/home ALSOFT_DRIVERS=null
  unset XDG_DOCUMENTS_DIR
  user_folder=$HOME/Documents/Fernhollow
  mkdir -p "$user_folder"
  printf '[Vornic Config]\nrunHwConfig=FALSE\nwindowed=TRUE\n' > "$user_folder/Config.ini"
}

# start_display [Xvfb options]...
# An X display of our own, with a window manager when there is one, as a player has: $wm_pid.
start_display() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp "$@" > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  exec 3>&-
  for _ in $(seq 100); do [[ -s $work/display ]] && break || sleep 0.1; done
  [[ -s $work/display ]] || fail "Xvfb did not start"
  export DISPLAY=:$(< "$work/display")
  if command -v openbox > /dev/null; then
    openbox > "$work/openbox.log" 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
  fi
}

# start_server <local server program>
# A server of our own on a free loopback port, which the copied installation's Services.ini then names.
start_server() {
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  mkdir -p "$work/site"
  "$1" --port "$port" --database "$work/accounts.db" --site "$work/site" > "$work/server.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do grep -q listens "$work/server.log" && break || sleep 0.1; done
  grep -q listens "$work/server.log" || fail "the server did not start: $(cat "$work/server.log")"
  sed -i "s/127\.0\.0\.1:[0-9]*/127.0.0.1:$port/g" "$work/game/Services.ini"
}

# key <key>...: pressed in turn, then a second for the game to answer.
key() {
  xdotool key --delay 150 "$@"
  sleep 1
}

# click <x> <y> [seconds to wait]: at a place of the 1280 x 720 layouts, within the game's window.
click() {
  xdotool mousemove $((left + $1)) $((top + $2))
  sleep 0.2
  xdotool click 1
  sleep "${3:-1}"
}

# shot <name>: with FERNHOLLOW_SHOTS set, a picture there named "$shot_prefix-<name>.png" of the whole display; with
# shot_window_only set, a numbered one ("$shot_prefix-NN-<name>.png") of the game's window alone, once it has one.
shot_step=0
shot() {
  [[ -n ${FERNHOLLOW_SHOTS:-} ]] || return 0
  local of=root name=${shot_prefix:-shot}-$1
  if [[ -n ${shot_window_only:-} ]]; then
    [[ -n ${window:-} ]] || return 0
    of=$window
    shot_step=$((shot_step + 1))
    name=$(printf '%s-%02d-%s' "${shot_prefix:-shot}" "$shot_step" "$1")
  fi
  mkdir -p "$FERNHOLLOW_SHOTS"
  # A window that has gone would leave import waiting for a click.
  timeout 20 import -window "$of" "$FERNHOLLOW_SHOTS/$name.png" 2> /dev/null || true
}

# serve_release <publish program> <key file> [site folder]
# For the launcher: the copied installation published as the release on the server of start_server, beside the site's
# own pages when a site folder is given, and the launcher's settings of its own.
serve_release() {
  [[ -z ${3:-} ]] || cp -r "$3/." "$work/site"
  "$1" release "$work/game" "$work/site" "$2" > /dev/null
  sed -i "s/127\.0\.0\.1:[0-9]*/127.0.0.1:$port/g" "$work/game/Launcher.ini" "$work/game/launch.qyb"
  export XDG_CONFIG_HOME=$work/config
  # In a sanitised build, the web view's libraries keep what they allocate until the process ends, which the leak check
  # would take for the launcher's own leak and end it with status 1.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
}

# launcher_alive: whether the launcher of $launcher_pid still runs.
launcher_alive() { kill -0 "$launcher_pid" 2> /dev/null; }

# await_launcher_window: the launcher's window in $window, once it shows.
await_launcher_window() {
  window=
  for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name '^Fernhollow Launcher$' 2> /dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.25
  done
  [[ -n $window ]] || fail "no launcher window"
}

# close_launcher: Alt+F4 on the launcher's window; the launcher must end within 10 s, with status 0.
close_launcher() {
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window" 2> /dev/null || true
  xdotool key alt+F4
  for _ in $(seq 40); do launcher_alive && sleep 0.25; done
  launcher_alive && fail "the launcher still runs 10 s after its window was asked to close"
  wait "$launcher_pid" || fail "the launcher ended with status $?"
}

# start_game <log name> [command that runs the game]...
# The copied game in its window: $game_pid, $window, and the window's upper left in $left and $top.
start_game() {
  (cd "$work/game" && exec "${@:2}" ./Kvt1.exe) > "$work/game-$1.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  window=
  for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name Fernhollow 2> /dev/null | head -1) && [[ -n $window ]] && break
    if ! running; then
      local status=0
      wait "$game_pid" || status=$?
      fail "the game ended before its window opened, with status $status"
    fi
    sleep 0.5
  done
  [[ -n $window ]] || fail "no window opened"
  xdotool windowactivate --sync "$window" 2> /dev/null || true
  left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
  top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
}
running() { kill -0 "$game_pid" 2> /dev/null; }

# shoot: one arrow at the middle of the window. The left button is held until the bow has settled at full draw and
# looses by itself, however slowly the frames come.
shoot() {
  xdotool mousemove $((left + 640)) $((top + 360)) mousedown 3
  sleep 1.5
  xdotool mousedown 1
  sleep 2.5
  xdotool mouseup 1
  sleep 0.3
  xdotool mouseup 3
  sleep 2
}

# shoot_stations: every station of an archery stage, four arrows and then on, with a picture of each.
shoot_stations() {
  local station
  for station in 1 2 3 4 5 6; do
    for _ in 1 2 3 4; do shoot; done
    shot "station-$station"
    key space
    sleep 2
  done
}
