#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: a window where there is a display, text mode otherwise.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
hy_install_deps
hy_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/hatchlingyard "$@"
