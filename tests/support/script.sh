# Sourced by the small tests of one program: a folder of their own in $work, removed when the test ends, and fail.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
