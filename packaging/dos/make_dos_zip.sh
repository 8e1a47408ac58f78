#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the DOS package, a zip in the layout of a FreeDOS package:
#   BIN\CVMAKE.EXE, DOC\CORVANE\README.TXT and LICENSE.TXT, APPINFO\CORVANE.LSM
# Every entry carries the release day as its time, and the entries come in
# one order, so that the zip's bytes depend on its contents alone.
#   make_dos_zip.sh CVMAKE.EXE README.TXT LICENSE.TXT CORVANE.LSM YYYY-MM-DD ZIP
set -euo pipefail
cvmake=$1 readme=$2 license=$3 lsm=$4 day=$5 zip=$6
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
umask 022
mkdir -p "$tree/BIN" "$tree/DOC/CORVANE" "$tree/APPINFO"
cp "$cvmake" "$tree/BIN/CVMAKE.EXE"
cp "$readme" "$tree/DOC/CORVANE/README.TXT"
cp "$license" "$tree/DOC/CORVANE/LICENSE.TXT"
cp "$lsm" "$tree/APPINFO/CORVANE.LSM"
export TZ=UTC
find "$tree" -exec touch -d "$day 00:00:00" {} +
rm -f "$zip"
(cd "$tree" && zip -q -X "$zip.new" APPINFO/ APPINFO/CORVANE.LSM BIN/ BIN/CVMAKE.EXE \
    DOC/ DOC/CORVANE/ DOC/CORVANE/LICENSE.TXT DOC/CORVANE/README.TXT)
mv "$zip.new" "$zip"
