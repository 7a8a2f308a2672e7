# Sourced by the tests of the installed game. Each run gets a folder of its own, $work, which is removed together with
# every process listed in $pids when the test ends.

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  if declare -F shot > /dev/null; then shot failure; fi
  exit 1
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
