#!/usr/bin/env bash
# Installs what is missing, builds the game into build/ and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source scripts/setup.sh

zembles_install_packages "${ZEMBLES_RUN_PACKAGES[@]}"
zembles_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
zembles_compile build zembles
# The binary lands in build/src/ unless the top level sets an output directory.
for game in build/zembles build/src/zembles; do
    [[ -x $game ]] && exec "$game"
done
zembles_die "the build made no zembles binary"
