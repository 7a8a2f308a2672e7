#!/usr/bin/env bash
# The baker on a copy of the checkout on a disk that fails it: a folder of sources that it may not list, a cached file
# that it may not read, a disk that fills while the new files are written. The bake fails, names the file or folder and
# the reason, and leaves the installation and its ledger as they were, with no draft beside them; once the fault is gone
# the next bake installs the new files.
#
# usage: failing_disk.sh <bake program> <checkout> <case>
# A case that needs what this machine does not allow (a mount namespace, dropped capabilities) is skipped (77).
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

# The disk of its own lives in a mount namespace of the script's own, so that it goes when the script ends.
if [[ $case_name == full_disk && ${4:-} != in_own_namespace ]]; then
  unshare --mount --propagation private true 2> /dev/null || skip "no mount namespace can be made here"
  exec unshare --mount --propagation private "$0" "$bake" "$checkout" "$case_name" in_own_namespace
fi

work=$(mktemp -d)
cleanup() {
  umount "$work/disk" 2> /dev/null || true
  chmod -R u+rwX "$work"
  rm -rf "$work"
}
trap cleanup EXIT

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
# Each of the scripts of the stages gets a long comment, so that the bake has new files to install.
scripts=$(cd "$data" && find Maps -name '*.lua' | sort)
grow_scripts() {
  local script
  for script in $scripts; do printf -- '-- %08000d\n' 0 >> "$data/$script"; done
}
expect_new_scripts() {
  local script
  for script in $scripts; do
    cmp -s "$data/$script" "$FERNHOLLOW_BAKE_INSTALLATION/Data/$script" || fail "Data/$script is not the new one"
  done
}

# $plain: the prefix that runs a command without root's right to read everything.
plain=()
drop_capabilities() {
  if ((EUID == 0)); then
    plain=(setpriv --inh-caps=-all --bounding-set=-all)
    "${plain[@]}" true 2> /dev/null || skip "capabilities cannot be dropped here"
  fi
}

# A folder of worlds may not be listed: none of its files, nor the scripts that the same bake has grown, is installed
# or removed.
unlisted_folder() {
  drop_capabilities
  export FERNHOLLOW_BAKE_INSTALLATION=$work/install FERNHOLLOW_BAKE_LEDGER=$work/installed.txt
  run_bake || fail "the data does not bake: $(cat "$work/err")"
  grow_scripts
  chmod 000 "$data/Maps/Weather"
  "${plain[@]}" ls "$data/Maps/Weather" > /dev/null 2>&1 && skip "a process without capabilities reads anything"
  local before
  before=$(listing)
  run_bake "${plain[@]}" && fail "the bake succeeded without the folder"
  grep -qF "error: data/Maps/Weather: it cannot be listed: Permission denied" "$work/err" ||
    fail "not said: $(cat "$work/err")"
  [[ $(listing) == "$before" ]] || fail "the failed bake changed the installation"
  chmod 755 "$data/Maps/Weather"
  run_bake "${plain[@]}" || fail "the bake with the folder fails: $(cat "$work/err")"
  expect_new_scripts
}

# The installed copy of a script is lost, and the cached one, from which it would come back, may not be read: the
# scripts that the same bake has grown are not installed either.
unreadable_cache() {
  drop_capabilities
  export FERNHOLLOW_BAKE_INSTALLATION=$work/install FERNHOLLOW_BAKE_LEDGER=$work/installed.txt
  run_bake || fail "the data does not bake: $(cat "$work/err")"
  local digest cached
  digest=$(awk '$2 == "Data/Startup.lua" { print $1 }' "$FERNHOLLOW_BAKE_LEDGER")
  cached=$work/cache/contents/$digest
  [[ -n $digest && -f $cached ]] || fail "no cached copy of Startup.lua"
  rm "$work/install/Data/Startup.lua"
  chmod 000 "$cached"
  "${plain[@]}" cat "$cached" > /dev/null 2>&1 && skip "a process without capabilities reads anything"
  grow_scripts
  local before
  before=$(listing)
  run_bake "${plain[@]}" && fail "the bake succeeded without the cached copy"
  grep -qF "error: cannot install Data/Startup.lua: cannot read $cached: Permission denied" "$work/err" ||
    fail "not said: $(cat "$work/err")"
  [[ $(listing) == "$before" ]] || fail "the failed bake changed the installation"
  chmod 644 "$cached"
  run_bake "${plain[@]}" || fail "the bake with the cached copy fails: $(cat "$work/err")"
  cmp -s "$data/Startup.lua" "$work/install/Data/Startup.lua" || fail "Startup.lua was not installed again"
  expect_new_scripts
}

# All but a little of the disk is taken. A new script in a folder of its own does not fit; then the grown scripts fit
# one at a time in the place of the old ones, but not all beside them.
full_disk() {
  mkdir "$work/disk"
  mount -t tmpfs -o size=8m fernhollow "$work/disk" || skip "no disk can be mounted here"
  export FERNHOLLOW_BAKE_INSTALLATION=$work/disk/install FERNHOLLOW_BAKE_LEDGER=$work/disk/installed.txt
  run_bake || fail "the data does not bake: $(cat "$work/err")"
  cat /dev/zero > "$work/disk/fill" 2> /dev/null || true
  truncate -s -$((64 * 1024)) "$work/disk/fill"
  local before
  before=$(listing)
  mkdir "$data/Maps/Added"
  printf -- '-- %0200000d\n' 0 > "$data/Maps/Added/Added.lua"
  scripts+=$'\nMaps/Added/Added.lua'
  run_bake && fail "the bake of a new script succeeded on a full disk"
  grep -qE "^error: .*/Data/Maps/Added/Added\.lua: No space left on device" "$work/err" ||
    fail "not said: $(cat "$work/err")"
  [[ $(listing) == "$before" ]] || fail "the bake of a new script on a full disk changed the installation"
  grow_scripts
  run_bake && fail "the bake of the grown scripts succeeded on a full disk"
  grep -qE "^error: .*/Data/Maps/.*\.lua: No space left on device" "$work/err" ||
    fail "not said: $(cat "$work/err")"
  [[ $(listing) == "$before" ]] || fail "the bake of the grown scripts on a full disk changed the installation"
  rm "$work/disk/fill"
  run_bake || fail "the bake with room fails: $(cat "$work/err")"
  expect_new_scripts
}

case $case_name in
  unlisted_folder) unlisted_folder ;;
  unreadable_cache) unreadable_cache ;;
  full_disk) full_disk ;;
  *) fail "no case $case_name" ;;
esac
echo "The failed bake left the installation as it was ($case_name)."
