#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, made under umask 077: lintian finds nothing in it; its
# control fields, its files and their modes, and an install into a scratch
# root with dpkg, where the packaged cvmake converts a text, and the removal,
# which leaves none of its files.
set -euo pipefail
build_dir=$1
version=$2
here=$(dirname "$0")
. "$here/installed_checks.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset MAKEFLAGS MFLAGS MAKELEVEL
umask 077

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" >/dev/null
deb=$(echo "$scratch"/package/corvane_*.deb)
[ -f "$deb" ] || { echo "no package was written" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
fail() { echo "$1" >&2; exit 1; }
[ "$(field Package)" = corvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
[ -n "$(field Description)" ] || fail "no Description field"
# dpkg-shlibdeps finds the C library cvmake links.
[[ $(field Depends) == *libc6* ]] || fail "Depends: '$(field Depends)'"

# Every tag lintian knows, pedantic ones too; it warns about running as
# root, which says nothing about the package.
findings=$(lintian -EvIL +pedantic "$deb" 2>&1 | grep -v '^running with root privileges is not recommended!$' || true)
[ -z "$findings" ] || fail "lintian: $findings"

root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The scratch database knows no other package, so the dependencies are not
# there; --path-include undoes any path-exclude of this machine's dpkg.cfg;
# the log stays out of the machine's own.
dpkg_in_root() {
    dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --path-include='*' "$@" >/dev/null
}
dpkg_in_root --install "$deb"
check_delivered "$root/usr"
convert_and_compare "$root/usr/bin/cvmake" "$build_dir/cvmake" "$scratch/converted"

dpkg_in_root --remove corvane
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o ! -type d -print)
[ -z "$left" ] || fail "left after removal: $left"
