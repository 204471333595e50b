#!/usr/bin/env bash
# Installs what is missing, builds Orlenta and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-packages.sh"
bash "$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${ORLENTA_BUILD_DIR:-$root/build}"
# Most tests wait on windows, timers and child processes rather than compute:
# twice as many at once as there are cores (each X test starts a display of
# its own; the two that install from the build tree hold a lock).
ctest --output-on-failure --timeout 600 --parallel "$(( 2 * $(nproc) ))"
