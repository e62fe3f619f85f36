#!/usr/bin/env bash
# The Debian package of a build: made with cpack, checked by lintian, its desktop entry, metainfo and
# icons validated, then unpacked into a throw-away root whose launcher lays out a collector's
# installation in a temporary home (with an umlaut in its name) and starts the program there, keeps
# the collection over a second start, and after an upgrade renews the program files and has the new
# catalogue merged. The program is started with "/version", which answers without a window.
# Usage: check-debian-package.sh BUILD_DIR WORK_DIR SOURCE_DIR
set -euo pipefail
# A command that fails where no check expects it still says where.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
build=$1
work=$2
source=$3
id=de.vitrino_manager.VitrinoManager

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect_file() { [ -f "$1" ] || fail "missing: $1"; }
# The settings files end their lines with CR LF.
expect_line() { tr -d '\r' <"$1" | grep -qxF -- "$2" || fail "$1 has no line \"$2\":$(printf '\n'; cat "$1")"; }

rm -rf "$work"
mkdir -p "$work"

# --- the package -----------------------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(echo "$work"/out/vitrino-manager_*.deb)
expect_file "$deb"
version=$(dpkg-deb -f "$deb" Version)
[ -n "$(dpkg-deb -f "$deb" Depends)" ] || fail "no dependencies found for the shared libraries"

# Every error and warning fails, except the tags the package overrides with its reason.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian"

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "metainfo"
for pixels in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${pixels}x$pixels/apps/$id.png
    expect_file "$icon"
    # A PNG's width and height are the big-endian numbers at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
    [ $(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4))x$(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4)) = ${pixels}x$pixels ] ||
        fail "$icon is not $pixels pixels square"
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
# The newest release named in the metainfo is this package's, and every screenshot is a committed file.
release=$(grep -o -m1 '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" | cut -d'"' -f2)
[ "$release" = "${version%-*}" ] || fail "the metainfo's newest release is $release, the package's ${version%-*}"
grep -o '<image>[^<]*</image>' "$share/metainfo/$id.metainfo.xml" | sed 's|</image>||; s|.*/||' |
    while read -r screenshot; do expect_file "$source/dist/desktop/screenshots/$screenshot"; done
[ "$(readlink "$root/usr/bin/vitrinotool")" = ../lib/vitrino-manager/vitrinotool ] || fail "/usr/bin/vitrinotool"

# --- the launcher ----------------------------------------------------------------------------------
home=$work/home-jürgen
mkdir -p "$home" "$work/quelle/release"
installation="$home/.local/share/Vitrino-Manager II"
settings="$home/.config/Vitrino/Vitrino-Manager II.conf"

# The launcher of the package unpacked at $1, with a home of its own and no display, and the
# arguments after it; its output lands in $work/started.
start() {
    local unpacked=$1
    shift
    rm -f "$work/quelle/release/vitrinover.htm"
    env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        VITRINO_SOURCE_DIR="$work/quelle/" "$unpacked/usr/bin/vitrino-manager" "$@" >"$work/started" 2>&1
}
# The program ran in the installation with the arguments given: "/version" makes it write its
# version file and name the data version.
expect_program_ran() {
    expect_line "$work/started" "Version $data_version"
    expect_file "$work/quelle/release/vitrinover.htm"
}
tool() { env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$root/usr/bin/vitrinotool" -C "$installation" "$@"; }
data_version=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/vitrinotool" version | sed -n '2s/\t.*//p')

start "$root" /version || fail "first start: $(cat "$work/started")"
expect_program_ran
cmp "$installation/vitrino3" "$root/usr/lib/vitrino-manager/vitrino3" || fail "vitrino3 not installed"
[ -x "$installation/vitrino3" ] || fail "vitrino3 cannot be run"
cmp "$installation/paket/vitrinodef.pak" "$share/vitrino-manager/paket/vitrinodef.pak" || fail "package"
diff -r "$installation/handbuch" "$share/vitrino-manager/handbuch" || fail "manual"
diff -r "$installation/bilder" "$share/vitrino-manager/bilder" >/dev/null || fail "pictures"
expect_line "$installation/paketversion" "$version"
expect_line "$settings" "Path=$installation/"
expect_line "$settings" "Update=1"
expect_line "$settings" "Version=$data_version"

# The collector's collection: the catalogue merged by the tool, as the program does at its start,
# a picture of their own and one of the catalogue's replaced by their own photo.
tool merge >/dev/null || fail "vitrinotool merge"
sed -i 's/^Update=1\r\?$/Update=0\r/' "$settings"
echo "eigenes Foto" >"$installation/bilder/eigenes.jpg"
pictures=("$installation"/bilder/*.jpg)
shipped=${pictures[0]##*/}
echo "mein Foto" >"$installation/bilder/$shipped"
collection=$(sha256sum <"$installation/daten/vitrino.dat")

start "$root" /version || fail "second start: $(cat "$work/started")"
expect_program_ran
[ "$(sha256sum <"$installation/daten/vitrino.dat")" = "$collection" ] || fail "the second start changed the data file"
expect_line "$settings" "Update=0"

# An upgrade: the same package with a higher version, its program files to be renewed.
upgrade=$work/upgrade
dpkg-deb -R "$deb" "$upgrade"
newer="${version%-*}-$((${version##*-} + 1))"
dpkg --compare-versions "$newer" gt "$version" || fail "$newer is not above $version"
sed -i "s/^Version: .*/Version: $newer/" "$upgrade/DEBIAN/control"
echo "$newer" >"$upgrade/usr/share/vitrino-manager/paketversion"
(cd "$upgrade" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$upgrade" "$work/upgrade.deb" >/dev/null
dpkg -x "$work/upgrade.deb" "$work/root-upgrade"
echo "alte Seite" >"$installation/handbuch/index.html"

start "$work/root-upgrade" /version || fail "start after the upgrade: $(cat "$work/started")"
expect_program_ran
expect_line "$installation/paketversion" "$newer"
expect_line "$settings" "Update=1"
cmp "$installation/handbuch/index.html" "$share/vitrino-manager/handbuch/index.html" || fail "manual not renewed"
[ "$(sha256sum <"$installation/daten/vitrino.dat")" = "$collection" ] || fail "the upgrade changed the data file"
expect_line "$installation/bilder/eigenes.jpg" "eigenes Foto"
expect_line "$installation/bilder/$shipped" "mein Foto"

# A file where the installation's folder should be: a German message, exit 1, the file kept.
home=$work/home-blockiert
installation="$home/.local/share/Vitrino-Manager II"
mkdir -p "$(dirname "$installation")"
echo "im Weg" >"$installation"
if start "$root"; then fail "started over a file in place of the folder"; fi
grep -qF "für Ihre Sammlung konnte nicht angelegt werden" "$work/started" || fail "message: $(cat "$work/started")"
expect_line "$installation" "im Weg"

rm -rf "$work"
echo "the package $version and its launcher work"
