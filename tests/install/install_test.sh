#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `make install` with PREFIX and DESTDIR under umask 077, the installed
# cvmake converting a text, the same under CMake's install/strip, and
# `make uninstall`; the GNU directory variables moving each kind of file.
set -euo pipefail
source_dir=$1
build_dir=$2
here=$(dirname "$0")
. "$here/installed_checks.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The make that runs the test suite must not hand its job server down.
unset MAKEFLAGS MFLAGS MAKELEVEL
# What a builder's umask would take away must not reach the install.
umask 077

prefix=/opt/corvane
root=$scratch/root
run_make() { make -s -C "$source_dir" BUILD_DIR="$build_dir" PREFIX="$prefix" DESTDIR="$root" "$@" >/dev/null; }

run_make install
check_delivered "$root$prefix"
[ -x "$root$prefix/bin/cvmake" ] || { echo "cvmake is not executable" >&2; exit 1; }
convert_and_compare "$root$prefix/bin/cvmake" "$build_dir/cvmake" "$scratch/converted"

# A packager's strip keeps the TemplateBlock: CMake's install/strip,
# install -s and strip itself.
DESTDIR=$scratch/stripped cmake --install "$build_dir" --prefix "$prefix" --strip >/dev/null
convert_and_compare "$scratch/stripped$prefix/bin/cvmake" "$build_dir/cvmake" "$scratch/converted-strip"
install -s "$build_dir/cvmake" "$scratch/cvmake-install-s"
convert_and_compare "$scratch/cvmake-install-s" "$build_dir/cvmake" "$scratch/converted-install-s"
strip --strip-all -o "$scratch/cvmake-strip-all" "$build_dir/cvmake"
convert_and_compare "$scratch/cvmake-strip-all" "$build_dir/cvmake" "$scratch/converted-strip-all"

# The installed pages are what man reads.
for page in man1/cvmake.1.gz man5/corvane.5.gz; do
    "$here/check_man_page.sh" "$root$prefix/share/man/$page"
done

run_make uninstall
left=$(find "$root" ! -type d)
if [ -n "$left" ]; then
    echo "left after make uninstall:" >&2
    echo "$left" >&2
    exit 1
fi
[ ! -e "$root$prefix/share/doc/corvane" ] || { echo "share/doc/corvane is left" >&2; exit 1; }

# bindir outside the prefix, the others inside it under other names; the
# uninstall with the same variables takes every file away again.
gnu=$scratch/gnu
folders=(bindir=/usr/games mandir=$prefix/manuals docdir=$prefix/documents datadir=$prefix/data)
run_gnu_make() { make -s -C "$source_dir" BUILD_DIR="$build_dir" PREFIX="$prefix" DESTDIR="$gnu" "${folders[@]}" "$@" >/dev/null; }
run_gnu_make install
for file in /usr/games/cvmake $prefix/manuals/man1/cvmake.1.gz $prefix/manuals/man5/corvane.5.gz \
            $prefix/documents/copyright $prefix/documents/changelog.gz $prefix/data/corvane/dos/CVMAKE.EXE; do
    [ -f "$gnu$file" ] || { echo "not installed by the GNU directory variables: $file" >&2; exit 1; }
done
[ ! -e "$gnu$prefix/bin" ] && [ ! -e "$gnu$prefix/share" ] || { echo "installed under the default folders too" >&2; exit 1; }
run_gnu_make uninstall
left=$(find "$gnu" ! -type d)
[ -z "$left" ] || { echo "left after make uninstall with the GNU directory variables: $left" >&2; exit 1; }
