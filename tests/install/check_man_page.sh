#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A manual page as its readers meet it: mandoc's lint finds nothing, and
# man renders it without a warning of the formatter and without a line
# wider than the terminal, in 80 columns and in 60.
set -euo pipefail
page=$1
lint=$(mandoc -T lint -W style "$page" 2>&1) || true
if [ -n "$lint" ]; then
    echo "$page: mandoc -T lint:" >&2
    echo "$lint" >&2
    exit 1
fi
for width in 80 60; do
    warnings=$(LC_ALL=C MANWIDTH=$width man --warnings -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "$page at $width columns: $warnings" >&2
        exit 1
    fi
    rendered=$(LC_ALL=C MANWIDTH=$width man -l "$page")
    [ -n "$rendered" ] || { echo "$page: renders empty" >&2; exit 1; }
    wide=$(printf '%s\n' "$rendered" | awk -v width="$width" 'length($0) > width')
    if [ -n "$wide" ]; then
        echo "$page: lines wider than $width columns:" >&2
        printf '%s\n' "$wide" >&2
        exit 1
    fi
done
