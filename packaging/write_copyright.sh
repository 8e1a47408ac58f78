#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the package's copyright file in Debian's machine-readable format
# from LICENSE: its copyright line, and its licence text as the body of
# the License field (Expat is the name that format gives the MIT licence).
#   write_copyright.sh LICENSE OUTPUT
set -euo pipefail
license=$1 output=$2
holder=$(sed -n 's/^Copyright (c) //p' "$license")
[ -n "$holder" ] || { echo "$license: no copyright line" >&2; exit 1; }
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: Corvane"
    echo
    echo "Files: *"
    echo "Copyright: $holder"
    echo "License: Expat"
    # The text after the copyright line, each line indented, empty ones as " .".
    sed -n '/^Permission is hereby granted/,$p' "$license" | sed 's/^$/./; s/^/ /'
} >"$output"
