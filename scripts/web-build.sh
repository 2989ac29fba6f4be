#!/usr/bin/env bash
# Builds the browser page into build/web (index.html, velandra.js, velandra.wasm,
# velandra.data): the set-up first (seconds once it has run), the baked files from the
# desktop release tree, then the web preset.
set -euo pipefail
cd "$(dirname "$0")/.."
eval "$(scripts/web-setup.sh)"

jobs="${VELANDRA_WEB_JOBS:-6}"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target bake
# The browser compiler runs without the desktop's compiler cache.
env -u CMAKE_CXX_COMPILER_LAUNCHER cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
