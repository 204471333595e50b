#!/usr/bin/env bash
# Installs what is missing, builds Orlenta and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-packages.sh"
bash "$root/tools/build.sh"
exec "${ORLENTA_BUILD_DIR:-$root/build}/orlenta"
