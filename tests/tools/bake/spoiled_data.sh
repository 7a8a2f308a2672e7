#!/usr/bin/env bash
# The baker on a copy of the checkout, whose data files are spoiled one at a time, as a failing disk or a slip of the
# hand spoils them. Each bake fails, names the file (with its line where it has one), and leaves every installed file
# as it was; it fails again when it is run again, and once the file is whole the next bake is whole too. Files changed
# in ways that the programs which read them take are baked and installed as they are.
#
# usage: spoiled_data.sh <bake program> <checkout> <bake cache>
set -euo pipefail
export LC_ALL=C
bake=$1 checkout=$2 cache=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The data, the baker's sources, which its cache keys on, and the program's, which declare the entity classes. The
# cache is the build's, so only the recipes whose sources are spoiled run.
copy=$work/checkout
mkdir -p "$copy/tools"
cp -a "$checkout/data" "$checkout/engine" "$checkout/game" "$copy/"
cp -a "$checkout/tools/bake" "$checkout/tools/editor" "$copy/tools/"
data=$copy/data
export FERNHOLLOW_BAKE_CHECKOUT=$copy FERNHOLLOW_BAKE_INSTALLATION=$work/install FERNHOLLOW_BAKE_CACHE=$cache \
  FERNHOLLOW_BAKE_LEDGER=$work/installed.txt

# The status of the bake; what it says is in $work/out and $work/err.
run_bake() {
  local status=0
  timeout 600 "$bake" > "$work/out" 2> "$work/err" || status=$?
  return $status
}
# Every installed file by its size, time and inode, so that a file written again shows even with the same bytes.
listing() {
  (cd "$work/install" && find . -printf '%p %s %T@ %i\n' | sort)
  cat "$work/installed.txt"
}
checksums() { (cd "$work/install" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

start=$SECONDS
run_bake || { echo "FAILED: the whole data does not bake: $(< "$work/err")" >&2; exit 1; }
whole=$(checksums)

# Spoilers: each takes the file.
random_bytes() { awk -v n="$(stat -c %s "$1")" 'BEGIN { srand(7); for (i = 0; i < n; ++i) printf "%c", int(rand() * 256) }' > "$1.new" && mv "$1.new" "$1"; }
zeroed() { head -c "$(stat -c %s "$1")" /dev/zero > "$1.new" && mv "$1.new" "$1"; }
cut_in_half() { truncate -s $(($(stat -c %s "$1") / 2)) "$1"; }
emptied() { : > "$1"; }
removed() { rm "$1"; }
no_texts() { sed -i '/^[0-9]/d' "$1"; }
no_number_cell() { sed -i '40s/^9001,-0.35,/9001,minus,/' "$1"; }
count_out_of_range() { sed -i 's/^numXp=10$/numXp=99999/' "$1"; }
section_missing() { sed -i 's/^\[Achievement001\]$/[Achievement1]/' "$1"; }
syntax_error() { sed -i '9s/^local Stage = /local Stage == /' "$1"; }
entity_without_section() { sed -i 's/^\[InfoPanel\]$/[Info Panel]/' "$1"; }
unknown_class() { sed -i 's/^Stars StarDome1 First$/Stars StarDomeOne First/' "$1"; }
row_removed() { sed -i '/^9001,/d' "$1"; }
script_missing() { sed -i '19s/^scriptFile=Maps\\Meadow\\MeadowRange.lua$/scriptFile=Maps\\Meadow\\Gone.lua/' "$1"; }
bad_parameter() { sed -i 's/^mat4 world$/matrix world/' "$1"; }
piped() { rm "$1" && mkfifo "$1"; }
dangling_link() { rm "$1" && ln -s "$(basename "$1").gone" "$1"; }
linked_folder() { mv "$1" "$work/elsewhere" && ln -s "$work/elsewhere" "$1"; }
last_line_unended() { truncate -s -1 "$1"; }

# file | spoiler | what the error must say (an extended regular expression)
cases=(
  "tables/StageData.ini|random_bytes|data/tables/StageData\.ini:1: byte [0-9]+ is 0x[0-9A-F]{2}, which is not text"
  "tables/StageData.ini|script_missing|data/tables/StageData\.ini:19: the script Maps.Meadow.Gone\.lua cannot be read"
  "tables/ItemsData.csv|row_removed|data/tables/ItemsData\.csv: no row has 9001 in its cell 1"
  "tables/ItemsData.csv|cut_in_half|data/tables/ItemsData\.csv:[0-9]+: its last line has no line end"
  "tables/EquipmentData.csv|no_number_cell|data/tables/EquipmentData\.csv:40: cell 2 is \"minus\", not a number"
  "tables/WeaponData.csv|zeroed|data/tables/WeaponData\.csv:1: byte 1 is 0x00"
  "tables/ExperienceData.ini|count_out_of_range|data/tables/ExperienceData\.ini:6: numXp=99999 is more than 4096"
  "tables/AchievementData.ini|section_missing|data/tables/AchievementData\.ini:4: .*no section \[Achievement001\]"
  "tables/AnimalData.ini|removed|DesignTables: cannot read tables/AnimalData\.ini"
  "tables/ScoringIBO.ini|emptied|data/tables/ScoringIBO\.ini: it is empty"
  "strings/English.txt|cut_in_half|data/strings/English\.txt:4: its last line has no line end"
  "strings/English.txt|no_texts|data/strings/English\.txt: it has no texts"
  "Maps/Shared/Stage.lua|syntax_error|data/Maps/Shared/Stage\.lua:9: "
  "Editor/RestartWorld.lua|random_bytes|data/Editor/RestartWorld\.lua:[0-9]+: "
  "Menu/Kvt1MenuHelp.ini|entity_without_section|data/Menu/Kvt1MenuHelp\.ini:4: .*InfoPanel.*no section"
  "Menu/MenuLogin.ini|cut_in_half|data/Menu/MenuLogin\.ini:[0-9]+: its last line has no line end"
  "Maps/Weather/Stars.ini|unknown_class|data/Maps/Weather/Stars\.ini:4: .*StarDomeOne.*does not exist"
  "Maps/Shared/Cameras.ini|emptied|data/Maps/Shared/Cameras\.ini: it is empty"
  "Shaders/TexturedTrans.fx|bad_parameter|data/Shaders/TexturedTrans\.fx: line 5 is not understood"
  "root/Services.ini|zeroed|data/root/Services\.ini:1: byte 1 is 0x00"
  "Startup.lua|piped|data/Startup\.lua: Is a named pipe, not a file"
  "Startup.lua|dangling_link|data/Startup\.lua: Is a link to a file that is not there"
  "Maps/Weather|linked_folder|data/Maps/Weather: Is a link to a folder"
)
# file | change: the programs that read these take a last line without its end.
accepted=(
  "root/Services.ini|last_line_unended"
  "root/launch.qyb|last_line_unended"
  "root/AutoRun.inf|last_line_unended"
  "Shaders/TexturedTrans.fx|last_line_unended"
)

# Where a source of data/ is installed.
installed_path() {
  case $1 in
    root/*) echo "${1#root/}" ;;
    *) echo "Data/$1" ;;
  esac
}
# Puts back what a spoiler took; a pipe or a link in its place is never opened.
restore() {
  rm -rf "${data:?}/$1" "$work/elsewhere"
  cp -a "$work/whole" "$data/$1"
  rm -rf "$work/whole"
}

for entry in "${cases[@]}"; do
  IFS='|' read -r file spoiler said <<< "$entry"
  what="$file $spoiler"
  before=$(listing)
  cp -a "$data/$file" "$work/whole"
  "$spoiler" "$data/$file"
  if [[ -f $data/$file && ! -L $data/$file ]] && cmp -s "$data/$file" "$work/whole"; then
    fail "$what: the spoiler changed nothing"
  fi
  for attempt in first again; do
    if run_bake; then
      fail "$what: the $attempt bake succeeded"
    elif ! grep -qE -- "$said" "$work/err"; then
      fail "$what: the $attempt bake does not say /$said/: $(head -c 2000 "$work/err")"
    fi
    [[ $(listing) == "$before" ]] || fail "$what: the $attempt bake changed the installation"
  done
  restore "$file"
  run_bake || fail "$what: the bake of the whole file fails: $(head -c 2000 "$work/err")"
  [[ $(listing) == "$before" ]] || fail "$what: the bake of the whole file changed the installation"
done

for entry in "${accepted[@]}"; do
  IFS='|' read -r file change <<< "$entry"
  what="$file $change"
  cp -a "$data/$file" "$work/whole"
  "$change" "$data/$file"
  cmp -s "$data/$file" "$work/whole" && fail "$what: the change changed nothing"
  if ! run_bake; then
    fail "$what: the bake fails: $(head -c 2000 "$work/err")"
  elif ! cmp -s "$data/$file" "$work/install/$(installed_path "$file")"; then
    fail "$what: the bake does not install it as it is"
  fi
  restore "$file"
  run_bake || fail "$what: the bake of the file as it was fails: $(head -c 2000 "$work/err")"
  [[ $(checksums) == "$whole" ]] || fail "$what: the bake of the file as it was does not install the whole data"
done

[[ $(checksums) == "$whole" ]] || fail "the installation at the end is not the whole data's"
echo "$((${#cases[@]})) spoiled and ${#accepted[@]} changed files in $((SECONDS - start)) s"
((failures == 0)) || { echo "$failures failures" >&2; exit 1; }
