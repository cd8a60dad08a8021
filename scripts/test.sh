#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${LUMENO_CMAKE_ARGS:-}
cmake --build build
cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
