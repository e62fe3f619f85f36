#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
# VITRINO_SANITIZE=1 builds with address and undefined-behaviour sanitizers into build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build
options=()
if [ "${VITRINO_SANITIZE:-0}" = 1 ]; then
    build=build-asan
    options+=(-DVITRINO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DVITRINO_BUILD_BENCH=OFF)
fi

jobs=$(nproc)
cmake -S . -B "$build" "${options[@]}"
cmake --build "$build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
