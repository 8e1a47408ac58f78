#!/usr/bin/env bash
# Renders a manual page as man shows it in an 80-column terminal: it fails
# on any warning of the formatter and on any line wider than the terminal.
set -euo pipefail
page=$1
warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$page: $warnings" >&2
    exit 1
fi
rendered=$(LC_ALL=C MANWIDTH=80 man -l "$page")
[ -n "$rendered" ] || { echo "$page: renders empty" >&2; exit 1; }
wide=$(printf '%s\n' "$rendered" | awk 'length($0) > 80')
if [ -n "$wide" ]; then
    echo "$page: lines wider than 80 columns:" >&2
    printf '%s\n' "$wide" >&2
    exit 1
fi
