#!/usr/bin/env bash
# Installs what is needed, builds a Release, installs it for this user and starts Vitrino-Manager II.
# The first run enters the installation ("Path", and "Update" = 1 so that the program takes over its
# catalogue at the first start); later runs update the installation and keep the collection.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

installation="${XDG_DATA_HOME:-$HOME/.local/share}/Vitrino-Manager II"
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DVITRINO_BUILD_GUI=ON
cmake --build build-rel -j "$(nproc)" --target installation vitrinotool
cmake --install build-rel --prefix "$installation" >/dev/null
build-rel/src/tool/vitrinotool register "$installation"

cd "$installation"
exec ./vitrino3 "$@"
