#!/usr/bin/env bash
# The built local server where its own work fails: no memory for a password's hash, a spoiled hash in the file, the
# file replaced under it, a full disk, a site that it may not read, a database that it cannot use at the start. Each
# request that fails is answered with status 500 and a log line naming it, never with an answer that the game takes for
# a wrong password or an unknown player, or the launcher for a missing file; what the player's data decides stays a
# refusal, and a balance at its limit is said on the page. A server that cannot use its database does not start, and
# one that no longer listens ends.
#
# usage: failing_server.sh <local server program> <case>
# A case that needs what this machine does not allow (a mount namespace, dropped capabilities, destroying a socket,
# tracing) is skipped (77).
set -euo pipefail

server_program=$1
case_name=$2
for tool in curl prlimit sqlite3 setpriv unshare nsenter; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is missing"
    exit 77
  fi
done

work=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n $server_pid ]]; then
    kill "$server_pid" 2> /dev/null || true
    wait "$server_pid" 2> /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  echo "--- the server's log:" >&2
  tail -40 "$work/server.log" >&2 || true
  exit 1
}

skip() {
  echo "skipped: $*"
  exit 77
}

readonly failure_page="The server could not answer this request."

# start_server [prefix command]... -- [server options]...
# The server on a free loopback port: $server_pid, $port, its log in $work/server.log.
start_server() {
  local prefix=()
  while [[ $1 != -- ]]; do
    prefix+=("$1")
    shift
  done
  shift
  # Emptied here, not only by the new server's redirection, which may come late: the line of a server started before
  # would give its port.
  : > "$work/server.out"
  "${prefix[@]}" "$server_program" "$@" > "$work/server.out" 2> "$work/server.log" &
  server_pid=$!
  for _ in $(seq 100); do grep -q listens "$work/server.out" && break || sleep 0.1; done
  port=$(sed -n 's/.*listens on 127\.0\.0\.1:\([0-9]*\)\..*/\1/p' "$work/server.out")
  [[ -n $port ]] || fail "the server did not start: $(cat "$work/server.out" "$work/server.log")"
}

# request <target>
# $status (000 when no reply came whole) and $body, without its carriage returns.
request() {
  status=$(curl -s -o "$work/body" -w '%{http_code}' --max-time 15 "http://127.0.0.1:$port$1") || status=000
  body=$(tr -d '\r\000' < "$work/body" 2> /dev/null || true)
}

# expect <target> <status> <body, or the start of a page>
expect() {
  request "$1"
  [[ $status == "$2" && $body == "$3"* ]] || fail "$1 answered $status \"$body\", not $2 \"$3\""
}

# expect_failure <target>
# Status 500 with the plain page, and one more log line that names the request's path.
expect_failure() {
  local path=${1%%\?*} before after
  before=$(grep -cF "server: GET $path failed: " "$work/server.log" || true)
  request "$1"
  after=$(grep -cF "server: GET $path failed: " "$work/server.log" || true)
  [[ $status == 500 && $body == "$failure_page" ]] || fail "$1 answered $status \"$body\", not the failure"
  ((after == before + 1)) || fail "$1 failed without its line in the log"
}

# expect_log <text>
expect_log() {
  grep -qF -- "$1" "$work/server.log" || fail "the log lacks \"$1\""
}

sign_in() { echo "/user_login.php?u=%27$1%27&p=%27$2%27"; }

# cap_address_space
# Caps the server's address space just above what it uses, so that a plain request is still answered but no password
# can be hashed: each hash takes 64 MiB. The threads are already there. The hard limit stays, so that the cap can be
# lifted again.
cap_address_space() {
  local margin used
  for margin in 8 16 24 32 40 48; do
    used=$(awk '/^VmSize:/ { print $2 }' "/proc/$server_pid/status")
    prlimit --pid "$server_pid" --as=$(((used + margin * 1024) * 1024)):
    request "/get_player_dollars.php?pid=1"
    [[ $status == 200 && $body == "+++50" ]] && return
    prlimit --pid "$server_pid" --as=unlimited:
  done
  fail "no cap on the address space let the server answer a plain request"
}

capped_address_space() {
  start_server -- --database "$work/accounts.db"
  expect "$(sign_in ann quiver7)" 200 "+++1"

  cap_address_space
  expect_failure "$(sign_in ann quiver7)"
  expect_failure "$(sign_in bob arrow)"
  expect_failure "/fh/buy_zelcoins_handle.php?name=ann&password=quiver7"
  expect "/get_player_dollars.php?pid=1" 200 "+++50"
  expect_log "server: GET /user_login.php failed: the password could not be"
  if grep -qE "quiver7|arrow" "$work/server.log"; then fail "the log holds a password"; fi

  prlimit --pid "$server_pid" --as=unlimited:
  expect "$(sign_in ann quiver7)" 200 "+++1"
  expect "$(sign_in bob arrow)" 200 "+++2"
  expect "$(sign_in ann wrong)" 200 "+++-1"
  expect "/fh/buy_zelcoins_handle.php?name=ann&password=quiver7" 200 "<!doctype html>"
  expect "/get_player_dollars.php?pid=1" 200 "+++150"
}

# A hash in the file that is not one that the server makes: the password cannot be checked, which is no wrong password.
spoiled_password_hash() {
  start_server -- --database "$work/accounts.db"
  expect "$(sign_in ann x)" 200 "+++1"
  expect "$(sign_in bob y)" 200 "+++2"
  local spoiled
  for spoiled in "" "hunter2" '$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA' \
    '$argon2id$v=19$m=65536,t=2,p=1$qErN7X5PGA6XH/LowlMCLQ$' '$argon2id$v=16$m=65536,t=2,p=1$qErN7X5PGA6XH/LowlMCLQ$L2VRbGjqJuFZiXuxNymf58cPkcvwhoJRL0YPji70XsI' \
    '$2y$10$abcdefghijklmnopqrstuuKQ7lUiT0dq1z8uR5n1p3Q9nB8X6e2a'; do
    sqlite3 "$work/accounts.db" "UPDATE players SET password_hash = '$spoiled' WHERE login = 'ann'"
    expect_failure "$(sign_in ann x)"
    expect_failure "/fh/buy_zelcoins_handle.php?name=ann&password=x"
  done
  expect_log "server: GET /user_login.php failed: the password of player 1 could not be checked: its stored hash is not one"
  # Another player's hash is whole: a wrong password is still refused, a right one signs in.
  expect "$(sign_in bob wrong)" 200 "+++-1"
  expect "$(sign_in bob y)" 200 "+++2"
}

# Another program moves the file away, or puts a copy in its place: what the server then writes would be lost.
replaced_database() {
  local how
  for how in replaced removed; do
    start_server -- --database "$work/accounts.db"
    expect "$(sign_in ann x)" 200 "+++1"
    cp "$work/accounts.db" "$work/copy.db"
    if [[ $how == replaced ]]; then mv "$work/copy.db" "$work/accounts.db"; else rm "$work/accounts.db"; fi
    expect_failure "$(sign_in ann x)"
    expect_failure "$(sign_in carol z)"
    expect_failure "/get_player_dollars.php?pid=1"
    expect_failure "/add_player_credits.php?pid=1&c=5"
    expect_log "server: GET /add_player_credits.php failed: the database file was moved, removed or replaced"
    kill "$server_pid"
    wait "$server_pid" || true
    server_pid=
    rm -f "$work"/accounts.db* "$work/copy.db"
  done
}

# The server's own small disk fills up while a player plays. What needs no room is answered, what needs it fails, and
# once there is room again it works.
full_disk() {
  mkdir "$work/disk"
  # The disk lives in a mount namespace of the server's own, so that it goes when the server ends.
  unshare --mount --propagation private true 2> /dev/null || skip "no mount namespace can be made here"
  start_server unshare --mount --propagation private sh -c 'mount -t tmpfs -o size=2m fernhollow "$0" && exec "$@"' \
    "$work/disk" -- --database "$work/disk/accounts.db"
  expect "$(sign_in ann x)" 200 "+++1"
  expect "/add_player_inventory.php?pid=1&i=4158&q=1&e=1" 200 "+++1"
  nsenter --target "$server_pid" --mount -- sh -c "cat /dev/zero > '$work/disk/fill'" 2> /dev/null || true
  nsenter --target "$server_pid" --mount -- df "$work/disk" | grep -q " 100% " || fail "the disk did not fill"

  local target
  for target in "$(sign_in bob y)" "/add_player_credits.php?pid=1&c=5" "/subtract_player_zelcoins.php?pid=1&d=5" \
    "/add_player_exp.php?pid=1&e=5&t=1" "/add_player_score.php?pid=1&t=1&e=10000&s=90" \
    "/add_player_inventory.php?pid=1&i=8100&q=12&e=0" "/update_player_inventory.php?id=1&pid=1&i=4158&q=3&e=1" \
    "/fh/buy_zelcoins_handle.php?name=ann&password=x"; do
    expect_failure "$target"
  done
  expect_log "failed: database or disk is full"
  expect "$(sign_in ann x)" 200 "+++1"
  expect "$(sign_in ann wrong)" 200 "+++-1"
  expect "/get_player_dollars.php?pid=1" 200 "+++50"
  expect "/get_player_credits.php?pid=1" 200 "+++500"
  expect "/get_player_inventory.php?pid=1" 200 "+++1|1|4158|1|1000"

  nsenter --target "$server_pid" --mount -- rm "$work/disk/fill"
  expect "$(sign_in bob y)" 200 "+++2"
  expect "/add_player_credits.php?pid=1&c=5" 200 "+++1|505"
  expect "/fh/buy_zelcoins_handle.php?name=ann&password=x" 200 "<!doctype html>"
  expect "/get_player_dollars.php?pid=1" 200 "+++150"
}

# Files of the site that exist but cannot be read, by a server without root's right to read everything: the launcher
# must not hear that they are missing, nor get a part of one.
unreadable_site() {
  mkdir -p "$work/site/locked"
  echo "open" > "$work/site/open.txt"
  echo "inside" > "$work/site/locked/inside.txt"
  head -c 100000 /dev/urandom > "$work/site/release.zip"
  chmod 000 "$work/site/locked" "$work/site/release.zip"
  local plain=(setpriv --inh-caps=-all --bounding-set=-all)
  "${plain[@]}" true 2> /dev/null || skip "capabilities cannot be dropped here"
  "${plain[@]}" cat "$work/site/release.zip" > /dev/null 2>&1 && skip "a process without capabilities reads anything"
  start_server "${plain[@]}" -- --database "$work/accounts.db" --site "$work/site"

  expect "/open.txt" 200 "open"
  expect "/missing.txt" 404 ""
  expect "/locked" 404 ""
  expect_failure "/locked/inside.txt"
  expect_failure "/release.zip"
  expect_log "server: GET /release.zip failed: "
  grep -qF "GET /missing.txt" "$work/server.log" && fail "a missing file was logged as a failure"
  chmod 755 "$work/site/locked"
  chmod 644 "$work/site/release.zip"
  expect "/locked/inside.txt" 200 "inside"
  request "/release.zip"
  [[ $status == 200 ]] && cmp -s "$work/body" "$work/site/release.zip" || fail "the readable file was not served whole"
}

# A balance at its limit is the player's, not a failure of the server's: the page says that nothing was added, with
# status 200 and no line in the log, and the balance stays.
coin_limit() {
  start_server -- --database "$work/accounts.db"
  expect "$(sign_in ann x)" 200 "+++1"
  local zelcoins="/fh/buy_zelcoins_handle.php?name=ann&password=x"
  # One visit short of the limit, which the next visit then reaches exactly.
  sqlite3 "$work/accounts.db" "UPDATE players SET zelcoins = 2147483547 WHERE login = 'ann'"
  request "$zelcoins"
  [[ $status == 200 && $body == *"You now have 2147483647 Zelcoins."* ]] || fail "the last visit answered $status \"$body\""
  for _ in 1 2; do
    request "$zelcoins"
    [[ $status == 200 && $body == *"No Zelcoins were added: your balance is at its limit."* ]] ||
      fail "a visit at the limit answered $status \"$body\""
  done
  sqlite3 "$work/accounts.db" "UPDATE players SET zelcoins = 2147483600 WHERE login = 'ann'"
  request "$zelcoins"
  [[ $status == 200 && $body == *"at its limit"* ]] || fail "a visit past the limit answered $status \"$body\""
  expect "/get_player_dollars.php?pid=1" 200 "+++2147483600"
  request "/fh/buy_zelcoins_handle.php?name=ann&password=wrong"
  [[ $status == 200 && $body == *"That name and password open no account."* ]] || fail "a wrong password: $status"
  if grep -q "failed\|could not" "$work/server.log"; then fail "the limit was logged as a failure"; fi
  return 0
}

# expect_no_start <what stderr must hold> [server options]...
expect_no_start() {
  local said=$1 status=0
  shift
  timeout 20 "$server_program" "$@" > "$work/start.out" 2> "$work/start.err" || status=$?
  ((status != 0 && status != 124)) || fail "the server started, or hung, with $* (status $status)"
  grep -qF -- "$said" "$work/start.err" || fail "no \"$said\" in: $(cat "$work/start.err")"
  grep -q listens "$work/start.out" && fail "the server said that it listens, with $*"
  return 0
}

# A server that cannot use its database ends at once, saying which file, and never serves.
unusable_database() {
  expect_no_start "$work/no/such/folder/accounts.db" --database "$work/no/such/folder/accounts.db"
  echo "a page of notes, not a database" > "$work/notes.db"
  expect_no_start "$work/notes.db: file is not a database" --database "$work/notes.db"
  cmp -s "$work/notes.db" <(echo "a page of notes, not a database") || fail "the notes were changed"
  expect_no_start "--port takes a number from 0 to 65535, not 80x" --port 80x
  expect_no_start "--port takes a number from 0 to 65535, not 70000" --port 70000

  # A database on a disk that has become read-only: it can neither keep its journal nor take an account.
  unshare --mount --propagation private true 2> /dev/null || skip "no mount namespace can be made here"
  mkdir "$work/disk"
  local status=0
  unshare --mount --propagation private sh -c '
    mount -t tmpfs -o size=2m fernhollow "$1" || exit 90
    timeout 2 "$0" --database "$1/accounts.db" > /dev/null 2>&1
    test -s "$1/accounts.db" || exit 91
    mount -o remount,ro "$1" || exit 92
    exec timeout 20 "$0" --database "$1/accounts.db"' \
    "$server_program" "$work/disk" > "$work/start.out" 2> "$work/start.err" || status=$?
  ((status == 90)) && skip "no disk can be mounted here"
  ((status == 91 || status == 92)) && fail "the read-only disk could not be made (status $status)"
  ((status != 0 && status != 124)) || fail "the server started on a read-only disk (status $status)"
  grep -qF "$work/disk/accounts.db: it cannot be written" "$work/start.err" || fail "not said: $(cat "$work/start.err")"
}

# ended_within <seconds>: whether the server has ended by then. $status is its exit status.
ended_within() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$server_pid" 2> /dev/null || break
    sleep 0.1
  done
  kill -0 "$server_pid" 2> /dev/null && return 1
  status=0
  wait "$server_pid" || status=$?
  server_pid=
}

# The system takes the listening socket away, here by destroying it from outside, or every accept fails. A server that
# no longer listens ends with status 1, saying so, instead of living on for nobody; one whose listener ends before it
# has been seen running does not start.
lost_listener() {
  command -v ss > /dev/null || skip "ss is missing"
  # The leak checker of a sanitised build cannot run under the tracer, and ends the traced server on its own terms.
  if grep -q " __asan_init" < <(nm -D "$server_program" 2> /dev/null); then skip "the server is a sanitised build"; fi
  command -v strace > /dev/null || skip "strace is missing"
  start_server -- --database "$work/accounts.db"
  expect "$(sign_in ann x)" 200 "+++1"
  ss -K -t -l "src 127.0.0.1 and sport = :$port" > /dev/null 2>&1 || true
  [[ -z $(ss -H -t -l "src 127.0.0.1 and sport = :$port") ]] || skip "sockets cannot be destroyed here"
  ended_within 5 || fail "the server lives on without listening"
  ((status == 1)) || fail "the server that no longer listens ended with status $status, not 1"
  expect_log "server: it no longer listens on 127.0.0.1:$port"

  # Each accept fails at once, and the start waits a second at each look: its listener has ended by the second look.
  local trace=(strace -f -o /dev/null -e "trace=accept,accept4,sched_yield" -e "inject=accept,accept4:error=EPERM"
    -e "inject=sched_yield:delay_enter=1000000")
  "${trace[@]}" true 2> /dev/null || skip "strace cannot trace here"
  # The tracer ends with the server, and gives its status.
  "${trace[@]}" "$server_program" --database "$work/start.db" > "$work/start.out" 2> "$work/start.err" &
  server_pid=$!
  if ! ended_within 20; then
    # A traced program lives on without its tracer.
    local traced=()
    read -ra traced < <(cat /proc/"$server_pid"/task/*/children 2> /dev/null) || true
    ((${#traced[@]} == 0)) || kill -KILL "${traced[@]}" 2> /dev/null || true
    fail "the start of a server whose listener ended at once hangs"
  fi
  ((status == 1)) || fail "a server whose listener ended at once ended with status $status, not 1"
  grep -qE "^server: cannot listen on port [0-9]+$" "$work/start.err" || fail "not said: $(cat "$work/start.err")"
  grep -q listens "$work/start.out" && fail "the server said that it listens"
  return 0
}

case $case_name in
  capped) capped_address_space ;;
  spoiled_hash) spoiled_password_hash ;;
  replaced) replaced_database ;;
  full_disk) full_disk ;;
  unreadable_site) unreadable_site ;;
  unusable_database) unusable_database ;;
  coin_limit) coin_limit ;;
  lost_listener) lost_listener ;;
  *) fail "no case $case_name" ;;
esac
echo "The server answered its own failures as failures ($case_name)."
