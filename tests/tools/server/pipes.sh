#!/usr/bin/env bash
# The built server where a named pipe stands in the place of its database, or of a file that the database keeps beside
# it. SQLite would open the pipe and wait for its other end, for ever. The server must end at once, naming the pipe,
# and leave it where it is.
#
# usage: pipes.sh <local server program>
set -euo pipefail

server_program=$1
source "$(dirname "$0")/../../support/script.sh"

for pipe in accounts.db accounts.db-journal accounts.db-wal accounts.db-shm; do
  rm -f "$work"/accounts.db*
  mkfifo "$work/$pipe"
  status=0
  timeout 10 "$server_program" --database "$work/accounts.db" > "$work/out" 2> "$work/err" || status=$?
  ((status != 124)) || fail "the server still waited 10 s after its start with a pipe at $pipe"
  ((status == 1)) || fail "status $status, not 1, with a pipe at $pipe: $(< "$work/err")"
  grep -qxF "server: cannot open $work/$pipe: Is a named pipe, not a file" "$work/err" ||
    fail "the server did not name the pipe at $pipe: $(< "$work/err")"
  [[ -p $work/$pipe ]] || fail "the pipe at $pipe is gone"
  echo "passed: $pipe"
done
