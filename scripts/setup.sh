# Sourced by ./play, ./check and .ci/run, in the root of the checkout.

install_missing_packages() {
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done < <(grep -E '^[a-z0-9]' packages.txt | sort -u)
  ((${#missing[@]})) || return 0

  echo "Installing these Debian packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> <targets>...
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build "build/$preset" --parallel "$(nproc)" --target "$@"
}

# What ./play builds: the installation with its data, the local server, and the tool that publishes updates.
build_playable() {
  build release installation server publish
}

# The installation signed and put on the local server's site, where the launcher looks for its update.
publish_update() {
  mkdir -p build/server/site
  cp -r data/site/. build/server/site
  build/release/bin/publish release build/install build/server/site build/release/update.key
}

# play <program>: the local server for as long as the program of build/install runs; gives the program's status.
play() {
  # The address that Services.ini and Launcher.ini name.
  local port=8642 status=0
  mkdir -p build/server/site
  coproc server { exec build/release/bin/server --port $port --database build/server/accounts.db --site build/server/site; }
  local server_id=$server_PID
  # shellcheck disable=SC2064 # the server of this call
  trap "kill $server_id 2>/dev/null && wait $server_id" EXIT
  local listening
  read -r listening <&"${server[0]}" || { echo "The local server did not start." >&2; return 1; }
  echo "$listening"

  # The launcher ends when it has started the game, which inherits the pipe: the server stays until both have gone.
  (cd build/install && exec "./$1") | cat || status=$?
  return "$status"
}
