#!/usr/bin/env bash
# Checks that every C++ file git tracks is laid out as .clang-format says;
# lists the files that are not. Exit 77 (skipped) outside a git checkout.
# To lay a file out: clang-format -i <file>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing checked"; exit 77; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# One clang-format a batch of files, one batch after another (the reports of
# batches run side by side would interleave); each file it finds out of
# layout is named in a "file:line:column: error:" report. A run that fails
# without naming a file (clang-format missing, say) fails the check.
status=0
report=$(printf '%s\0' "${files[@]}" | xargs -0 -n 64 clang-format --dry-run --Werror 2>&1 >/dev/null) ||
  status=$?
mapfile -t unformatted < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' <<<"$report" | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  printf 'clang-format failed:\n%s\n' "$report"
  exit 1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'not laid out as .clang-format says (clang-format -i <file>):\n'
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
