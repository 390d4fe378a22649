#!/usr/bin/env bash
# Installs what is missing, builds the game into build/ and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source scripts/setup.sh

zembles_install_packages "${ZEMBLES_RUN_PACKAGES[@]}"
zembles_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
zembles_compile build zembles
# Without a display Qt aborts and suggests reinstalling, which is no help. A
# platform set on purpose, such as offscreen or eglfs, may need neither.
case ${QT_QPA_PLATFORM:-} in
"" | xcb* | wayland*)
    [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]] ||
        zembles_die "no display found (DISPLAY and WAYLAND_DISPLAY are unset): play in a desktop session, or in a virtual one with: xvfb-run ./run.sh"
    ;;
esac
# The binary lands in build/src/ unless the top level sets an output directory.
for game in build/zembles build/src/zembles; do
    [[ -x $game ]] && exec "$game"
done
zembles_die "the build made no zembles binary"
