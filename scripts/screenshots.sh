#!/usr/bin/env bash
# Builds the tests and writes a picture of every window in both languages into
# docs/screenshots/ (offscreen, no display needed), each as a user sees it: from the
# program folder the build fills (build/bin), under the window's title bar.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${LUMENO_CMAKE_ARGS:-}
cmake --build build --target lumeno_tests_app_ui
rm -f docs/screenshots/*.png
QT_QPA_PLATFORM=offscreen LUMENO_SCREENSHOTS="$PWD/docs/screenshots" build/tests/lumeno_tests_app_ui \
  --gtest_also_run_disabled_tests --gtest_filter='Screenshots.*'
