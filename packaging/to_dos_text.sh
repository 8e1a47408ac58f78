#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A text as DOS reads it: UTF-8 turned into the PC character set (code
# page 437) and every line ended with CR LF.
#   to_dos_text.sh INPUT OUTPUT
set -euo pipefail
iconv -f UTF-8 -t CP437 "$1" | sed 's/$/\r/' >"$2.new"
mv "$2.new" "$2"
