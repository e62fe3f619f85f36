#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need (as root or with sudo),
# and the further packages named as arguments.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev libarchive-dev
    xvfb xauth desktop-file-utils xdg-utils fonts-dejavu-core fontconfig poppler-utils
    dpkg-dev lintian appstream
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -q "${missing[@]}" ||
    { $sudo apt-get update -q && $sudo apt-get install -y -q "${missing[@]}"; }
