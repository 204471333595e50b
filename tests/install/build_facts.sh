# Sourced by the install tests: what they share about failing and about the
# facts the build passes them.

fail() { echo "FAILED: $*" >&2; exit 1; }

# icon_sizes_from <16/32/...>: the sizes, one per element of the array `sizes`.
icon_sizes_from() {
  IFS=/ read -r -a sizes <<<"$1"
  [ "${#sizes[@]}" -gt 0 ] || fail "no icon sizes given"
}
