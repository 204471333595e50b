#!/usr/bin/env bash
# The program starts without Qt WebEngine and Qt Quick: the executable does
# not link them; the embedded browser module beside it does. The browser host
# program, beside them, gets the engine from the module too. Nor does it link
# Qt Network or Qt Print Support: the reachability and printing modules
# beside it do.
#   linked_libraries_test.sh <program> <embedded browser module> <browser host> <reachability module>
#                            <printing module>
set -euo pipefail
program=$1
module=$2
host=$3
reachability=$4
printing=$5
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
[ "$(dirname "$host")" = "$(dirname "$program")" ] || fail "the browser host is not beside the program"
if grep -E 'libQt6(WebEngine|Quick|Qml)' <<<"$(needed "$host")"; then
  fail "the browser host links the web engine's libraries instead of loading the module"
fi
if grep -E 'libQt6(Network|PrintSupport)' <<<"$program_libraries"; then
  fail "the program links Qt Network or Qt Print Support instead of loading its modules"
fi
[ "$(dirname "$reachability")" = "$(dirname "$program")" ] || fail "the reachability module is not beside the program"
grep -q 'libQt6Network' <<<"$(needed "$reachability")" || fail "the reachability module does not link Qt Network"
[ "$(dirname "$printing")" = "$(dirname "$program")" ] || fail "the printing module is not beside the program"
grep -q 'libQt6PrintSupport' <<<"$(needed "$printing")" || fail "the printing module does not link Qt Print Support"
echo "ok"
