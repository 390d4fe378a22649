#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test.
# Extra arguments go to ctest, e.g. ./test.sh -R e2e
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source scripts/setup.sh

zembles_install_packages "${ZEMBLES_RUN_PACKAGES[@]}" "${ZEMBLES_TEST_PACKAGES[@]}"
zembles_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
zembles_compile build
zembles_ctest build "$@"
