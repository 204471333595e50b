#!/usr/bin/env bash
# The program starts without Qt WebEngine and Qt Quick: the executable does
# not link them; the embedded browser module beside it does.
#   linked_libraries_test.sh <program> <embedded browser module>
set -euo pipefail
program=$1
module=$2
fail() { echo "FAILED: $*" >&2; exit 1; }
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

program_libraries=$(needed "$program")
echo "the program links: $(tr '\n' ' ' <<<"$program_libraries")"
grep -q 'libQt6Widgets' <<<"$program_libraries" || fail "the program does not link Qt Widgets"
if grep -E 'libQt6(WebEngine|Quick|Qml)' <<<"$program_libraries"; then
  fail "the program links the web engine's libraries"
fi
[ "$(dirname "$module")" = "$(dirname "$program")" ] || fail "the module is not beside the program"
grep -q 'libQt6WebEngineWidgets' <<<"$(needed "$module")" || fail "the module does not link Qt WebEngine"
echo "ok"
