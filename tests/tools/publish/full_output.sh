#!/usr/bin/env bash
# The publish program asked for the public key where its output cannot be written (a full disk): the key that the
# launcher's settings are made from never arrives, so it must end with a failure that says why, and keep the key file
# for the next try, which prints the key of that file.
#
# usage: full_output.sh <publish program>
set -euo pipefail

publish=$1
source "$(dirname "$0")/../../support/script.sh"

status=0
"$publish" key "$work/key" > /dev/full 2> "$work/err" || status=$?
((status == 1)) || fail "status $status, not 1, where the key could not be written out: $(< "$work/err")"
grep -qxF "publish: the output cannot be written: No space left on device" "$work/err" ||
  fail "the failure does not say why: $(< "$work/err")"
[[ -s $work/key ]] || fail "the key file is gone"
first=$(md5sum < "$work/key")

public=$("$publish" key "$work/key")
[[ $public =~ ^[0-9a-f]{64}$ ]] || fail "the next try printed \"$public\", not a key"
[[ $(md5sum < "$work/key") == "$first" ]] || fail "the next try made another key"
echo "passed"
