#!/usr/bin/env bash
# The baker on a copy of the checkout where installing fails part-way: a cached file that it may not read. The bake
# fails, names the file and the reason, and leaves the installation and its ledger as they were, with no draft beside
# them; once the fault is gone the next bake installs the new files.
#
# usage: failing_install.sh <bake program> <checkout> <case>
# A case that needs what this machine does not allow (dropped capabilities) is skipped (77).
set -euo pipefail
export LC_ALL=C
bake=$1 checkout=$2 case_name=$3

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
skip() {
  echo "skipped: $*"
  exit 77
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The data, the baker's sources, which its cache keys on, and the program's, which declare the entity classes.
copy=$work/checkout
mkdir -p "$copy/tools"
cp -a "$checkout/data" "$checkout/engine" "$checkout/game" "$copy/"
cp -a "$checkout/tools/bake" "$checkout/tools/editor" "$copy/tools/"
data=$copy/data
# One recipe beside the text sources, with a cache of its own: quick, and what other bakes share is not touched.
export FERNHOLLOW_BAKE_CHECKOUT=$copy FERNHOLLOW_BAKE_CACHE=$work/cache

# run_bake [prefix command]...
# The status of the bake; what it says is in $work/out and $work/err.
run_bake() {
  local status=0
  timeout 600 "$@" "$bake" EnglishStrings > "$work/out" 2> "$work/err" || status=$?
  return $status
}
# Every installed file, drafts too, by its size, time and inode, the folders by name (a draft written and removed
# again changes the time of its folder), and the ledger.
listing() {
  (cd "$FERNHOLLOW_BAKE_INSTALLATION" && find . -type d -printf '%p/\n' -o -printf '%p %s %T@ %i\n' | sort)
  cat "$FERNHOLLOW_BAKE_LEDGER"
}
# The installed copy of a file is lost, and the cached one, from which it would come back, may not be read.
unreadable_cache() {
  local plain=()
  if ((EUID == 0)); then
    plain=(setpriv --inh-caps=-all --bounding-set=-all)
    "${plain[@]}" true 2> /dev/null || skip "capabilities cannot be dropped here"
  fi
  export FERNHOLLOW_BAKE_INSTALLATION=$work/install FERNHOLLOW_BAKE_LEDGER=$work/installed.txt
  run_bake || fail "the data does not bake: $(cat "$work/err")"
  local digest cached
  digest=$(awk '$2 == "Data/Startup.lua" { print $1 }' "$FERNHOLLOW_BAKE_LEDGER")
  cached=$work/cache/contents/$digest
  [[ -n $digest && -f $cached ]] || fail "no cached copy of Startup.lua"
  rm "$work/install/Data/Startup.lua"
  chmod 000 "$cached"
  "${plain[@]}" cat "$cached" > /dev/null 2>&1 && skip "a process without capabilities reads anything"
  local before
  before=$(listing)
  run_bake "${plain[@]}" && fail "the bake succeeded without the cached copy"
  grep -qF "error: cannot install Data/Startup.lua: cannot read $cached: Permission denied" "$work/err" ||
    fail "not said: $(cat "$work/err")"
  [[ $(listing) == "$before" ]] || fail "the failed bake changed the installation"
  chmod 644 "$cached"
  run_bake "${plain[@]}" || fail "the bake with the cached copy fails: $(cat "$work/err")"
  cmp -s "$data/Startup.lua" "$work/install/Data/Startup.lua" || fail "Startup.lua was not installed again"
}

case $case_name in
  unreadable_cache) unreadable_cache ;;
  *) fail "no case $case_name" ;;
esac
echo "The failed install left the installation as it was ($case_name)."
