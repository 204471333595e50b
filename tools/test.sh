#!/usr/bin/env bash
# Installs what is missing, builds Orlenta and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-packages.sh"
bash "$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${ORLENTA_BUILD_DIR:-$root/build}"
ctest --output-on-failure --timeout 600
