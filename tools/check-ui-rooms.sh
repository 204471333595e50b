#!/usr/bin/env bash
# Checks that each room of ui/ includes only the rooms below it, so that the
# features stay apart and their libraries link one way:
#   common ← output ← reader ← view;  output ← chart ← view;
#   common ← main ← readings (which also uses output);  view, readings ← accessibility.
# Lists every include that leans the wrong way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/ui"
declare -A allowed=(
  [common]="common"
  [chart]="chart output common"
  [output]="output common"
  [reader]="reader output common"
  [view]="view chart reader output common"
  [main]="main common"
  [readings]="readings main output common"
  [accessibility]="accessibility view chart reader output readings main common"
)
wrong=()
for room in */; do
  room=${room%/}
  [ -n "${allowed[$room]+set}" ] || { wrong+=("ui/$room: a room the check does not know"); continue; }
  while IFS= read -r line; do
    file=${line%%:*}
    used=$(sed -n 's/.*#include "ui\/\([a-z_]*\)\/.*/\1/p' <<<"$line")
    [[ " ${allowed[$room]} " == *" $used "* ]] || wrong+=("ui/$file includes ui/$used/")
  done < <(grep -rHo '#include "ui/[a-z_]*/' "$room" --include='*.cpp' --include='*.h' || true)
done
if [ ${#wrong[@]} -gt 0 ]; then
  printf 'ui rooms leaning the wrong way:\n'
  printf '  %s\n' "${wrong[@]}"
  exit 1
fi
echo "every ui room includes only the rooms below it"
