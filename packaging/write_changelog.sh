#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the Debian changelog of the package from NEWS: one entry for each
# "Version V, YYYY-MM-DD" line, with the items below it, signed by the
# maintainer on that day. Fails when the newest version is not the one
# being packaged, so that the two cannot drift apart.
#   write_changelog.sh NEWS VERSION MAINTAINER OUTPUT
set -euo pipefail
news=$1 version=$2 maintainer=$3 output=$4

newest=$(sed -n 's/^Version \([^,]*\), .*/\1/p' "$news" | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "$news: the newest version is '$newest', the package's $version" >&2
    exit 1
fi

# A Debian date for each version line; the signature closes its entry.
sign() { echo; echo " -- $maintainer  $(LC_ALL=C date -u -R -d "$1 00:00:00")"; }
{
    day=""
    while IFS= read -r line; do
        if [[ $line =~ ^Version\ ([^,]+),\ ([0-9]{4}-[0-9]{2}-[0-9]{2})$ ]]; then
            [ -z "$day" ] || { sign "$day"; echo; }
            day=${BASH_REMATCH[2]}
            echo "corvane (${BASH_REMATCH[1]}) unstable; urgency=medium"
            echo
        elif [ -n "$day" ] && [[ $line == "  "* ]]; then
            echo "$line"
        fi
    done <"$news"
    [ -z "$day" ] || sign "$day"
} >"$output"
