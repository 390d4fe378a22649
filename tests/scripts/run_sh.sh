#!/usr/bin/env bash
# run.sh in a copy of this source tree, where PATH has no dpkg or apt-get: it
# still builds, without a display it says how to play instead of letting Qt
# abort, and a copied or moved checkout stops at CMake instead of building the
# tree its build/ came from. With no apt-get this test never installs anything.
set -Eeuo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zembles-run-sh.XXXXXX")
game_pid=
out=

cleanup() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    if [[ -n $out && -s $out ]]; then
        echo "--- output ---" >&2
        tail -n 40 "$out" >&2
    fi
    exit 1
}
ok() { echo "ok: $*"; }

# Every command on PATH but dpkg* and apt*, the first of each name winning as
# on PATH, so the build finds whatever tools it needs.
mkdir "$tmp/bin" "$tmp/home"
declare -A tools=()
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
    [[ $dir == /* ]] || continue
    for file in "$dir"/*; do
        name=${file##*/}
        [[ -z ${tools[$name]:-} && -f $file && -x $file ]] || continue
        case $name in dpkg* | apt*) continue ;; esac
        tools[$name]=$file
    done
done
ln -s -t "$tmp/bin" "${tools[@]}"
# Nothing of the caller's environment, a display least of all.
clean_env=(env -i PATH="$tmp/bin" HOME="$tmp/home")

# run_sh DIR [VAR=VALUE...]: DIR/run.sh's output goes to $out, its status to $status.
run_sh() {
    local dir=$1
    shift
    out=$tmp/$(basename "$dir").log
    status=0
    "${clean_env[@]}" "$@" bash "$dir/run.sh" >"$out" 2>&1 </dev/null || status=$?
}

expect_no_display() {
    ((status == 1)) || fail "$1: exit status $status, not 1"
    grep -q 'no display found.*xvfb-run ./run.sh' "$out" || fail "$1: no message about the display"
    ! grep -qi 'could not connect to display\|platform plugin' "$out" || fail "$1: the game was started"
    ok "$1: exits 1 with the message"
}

# The build directory as the source is cut: without build/ or build-asan/.
tar -C "$root" --exclude=./.git --exclude='./build*' -cf - . | (mkdir "$tmp/a" && tar -C "$tmp/a" -xf -)
# A developer's own build type, which run.sh must keep.
"${clean_env[@]}" cmake -S "$tmp/a" -B "$tmp/a/build" -DCMAKE_BUILD_TYPE=Debug >"$tmp/configure.log" 2>&1 ||
    { out=$tmp/configure.log; fail "configuring the copy"; }

run_sh "$tmp/a"
grep -q '^No dpkg and apt-get here.*would install: .*qt6-base-dev' "$out" ||
    fail "no word of the packages it would install"
[[ -x $tmp/a/build/src/zembles ]] || fail "no game binary built"
ok "without dpkg and apt-get it names the packages and builds"
expect_no_display "no DISPLAY or WAYLAND_DISPLAY"
grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$tmp/a/build/CMakeCache.txt" ||
    fail "the configured build type was replaced"
ok "the build type configured in build/ stays"

# A platform that needs a display server gets the message; one set on purpose
# that needs none is left to Qt.
run_sh "$tmp/a" QT_QPA_PLATFORM=xcb
expect_no_display "QT_QPA_PLATFORM=xcb without a display"

game=$(readlink -f "$tmp/a/build/src/zembles")
out=$tmp/offscreen.log
"${clean_env[@]}" QT_QPA_PLATFORM=offscreen bash "$tmp/a/run.sh" >"$out" 2>&1 </dev/null &
game_pid=$!
# run.sh ends in exec, so the game takes over its process.
deadline=$((SECONDS + 120))
until [[ $(readlink "/proc/$game_pid/exe" 2>/dev/null) == "$game" ]]; do
    kill -0 "$game_pid" 2>/dev/null || fail "QT_QPA_PLATFORM=offscreen: run.sh ended without starting the game"
    ((SECONDS < deadline)) || fail "QT_QPA_PLATFORM=offscreen: the game did not start within 120s"
    sleep 0.2
done
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
ok "QT_QPA_PLATFORM=offscreen starts the game"

# expect_stale DIR: DIR holds a build/ whose cache names the tree at a/.
expect_stale() {
    local what="${1##*/} checkout"
    run_sh "$1"
    ((status != 0)) || fail "$what: run.sh succeeded"
    grep -q 'does not match the source' "$out" || fail "$what: no CMake error about the source"
    grep -q 'remove it and run again' "$out" || fail "$what: no word on what to do"
    ! grep -q 'Built target' "$out" || fail "$what: it built"
    ok "$what: stops at CMake's source mismatch"
}
# While a/ is still there its tree is the one that would be built.
cp -a "$tmp/a" "$tmp/copied"
expect_stale "$tmp/copied"
mv "$tmp/a" "$tmp/moved"
expect_stale "$tmp/moved"
