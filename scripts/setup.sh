# Shared by run.sh, test.sh and .ci/run (sourced, not run): Debian packages and
# the CMake build, so the scripts work on a fresh machine.

ZEMBLES_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# qt6-base-dev brings the xcb platform plugin (libqt6gui6) and qt6-qpa-plugins.
ZEMBLES_RUN_PACKAGES=(cmake make g++ qt6-base-dev fonts-liberation2)
ZEMBLES_TEST_PACKAGES=(xvfb xauth xdotool x11-utils openbox imagemagick)
# The sanitizer runtimes are only a recommendation of clang; libclang-rt-dev
# follows the distribution's default clang, as clang itself does.
ZEMBLES_SANITIZER_PACKAGES=(clang libclang-rt-dev)

zembles_die() {
    echo "error: $*" >&2
    exit 1
}

# zembles_install_packages PKG...: installs only those not installed yet.
# Elsewhere it only names them: the build then says what is really missing.
zembles_install_packages() {
    local pkg status
    local -a missing=() as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "No dpkg and apt-get here, so this installs nothing; on Debian it would install: $*" >&2
        echo "Building with what is already installed." >&2
        return 0
    fi
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null) || status=
        [[ $status == *" ok installed" ]] || missing+=("$pkg")
    done
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            zembles_die "missing packages (${missing[*]}) and neither root nor sudo to install them"
        as_root=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        zembles_die "apt-get update failed"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        zembles_die "could not install: ${missing[*]}"
}

# zembles_configure DIR [CMAKE_ARGS...]: every time, so CMake stops a build
# directory that was copied or moved here from another checkout. CMAKE_ARGS
# only go to a new DIR: a developer's own settings there stay.
zembles_configure() {
    local dir=$1
    shift
    if [[ -f $dir/CMakeCache.txt ]]; then
        cmake -S "$ZEMBLES_ROOT" -B "$dir" ||
            zembles_die "configuring $dir failed; if it came from another checkout, remove it and run again"
    else
        cmake -S "$ZEMBLES_ROOT" -B "$dir" -G "Unix Makefiles" "$@" || zembles_die "configuring $dir failed"
    fi
}

# zembles_compile DIR [TARGET...]: all targets when none is named.
zembles_compile() {
    local dir=$1 target
    shift
    local -a targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build "$dir" -j "$(nproc)" "${targets[@]}" || zembles_die "building $dir failed"
}

# zembles_ctest DIR [CTEST_ARGS...]: the end-to-end tests each run their own
# X server, so the whole suite can run in parallel. No test found is a failure.
zembles_ctest() {
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
}
