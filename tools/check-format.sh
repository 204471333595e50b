#!/usr/bin/env bash
# Checks that every C++ file git tracks is laid out as .clang-format says;
# lists the files that are not. Exit 77 (skipped) outside a git checkout.
# To lay a file out: clang-format -i <file>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing checked"; exit 77; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'not laid out as .clang-format says (clang-format -i <file>):\n'
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
