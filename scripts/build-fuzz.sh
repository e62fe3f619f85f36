#!/usr/bin/env bash
# Installs clang with libFuzzer's runtime and builds the fuzz targets into build-fuzz/ (they are not run).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang libclang-rt-14-dev ninja-build

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVITRINO_FUZZ=ON \
      -DVITRINO_BUILD_GUI=OFF -DVITRINO_BUILD_TESTS=OFF -DVITRINO_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)"
