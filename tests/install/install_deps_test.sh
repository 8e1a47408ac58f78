#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/install-deps on a system without apt-get: with no dpkg at all, and
# with a dpkg that knows none of the packages, it names what is needed and
# ends well, so that make goes on to the configure step.
set -euo pipefail
install_deps=$1/tools/install-deps
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A PATH with the few programs the script itself runs, and no apt-get.
mkdir "$scratch/bin"
for program in bash grep id; do ln -s "$(command -v "$program")" "$scratch/bin/$program"; done

check() {
    local case=$1 expected=$2 output
    output=$(PATH=$scratch/bin "$install_deps" build 2>&1) || { echo "$case: failed: $output" >&2; exit 1; }
    [[ $output == *"$expected"* ]] || { echo "$case: '$expected' not said: $output" >&2; exit 1; }
    [[ $output == *"cmake"*"nasm"* ]] || { echo "$case: the packages are not named: $output" >&2; exit 1; }
}
check "no dpkg" "no dpkg to ask"
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/dpkg-query"
chmod 755 "$scratch/bin/dpkg-query"
check "no apt-get" "no apt-get to install"
