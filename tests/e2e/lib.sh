# End-to-end harness: the real game binary on its own Xvfb with openbox,
# driven by real X input events (XTEST). Source it from a test script:
#   source "$(dirname "$0")/lib.sh"; e2e_launch "$1"
# Every wait is bounded; everything started here is killed on exit.

set -Eeuo pipefail

E2E_NAME=$(basename "$0" .sh)
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zembles-e2e.XXXXXX")
E2E_XVFB_PID=
E2E_WM_PID=
E2E_GAME_PID=
E2E_GAME_STATUS=
E2E_WIN=
E2E_TITLE_RE='^Zembles around the Vorran'
# ImageMagick by full path: another `convert` may come first on PATH.
E2E_CONVERT=/usr/bin/convert
E2E_IMPORT=/usr/bin/import

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*"; }

e2e_dump_logs() {
    local f
    for f in "$E2E_TMP"/*.log; do
        [[ -s $f ]] || continue
        printf -- '--- %s ---\n' "$(basename "$f")"
        tail -n 60 "$f"
    done
}

e2e_fail() {
    printf '[%s] FAIL: %s\n' "$E2E_NAME" "$*" >&2
    e2e_dump_logs >&2
    exit 1
}

e2e_alive() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
    [[ -n $state && $state != Z ]]
}

e2e_stop() {
    local pid=$1 i
    [[ -n $pid ]] || return 0
    if e2e_alive "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        for ((i = 0; i < 30; i++)); do
            e2e_alive "$pid" || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

e2e_cleanup() {
    local status=$?
    trap - EXIT
    set +e
    e2e_stop "$E2E_GAME_PID"
    e2e_stop "$E2E_WM_PID"
    e2e_stop "$E2E_XVFB_PID"
    rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'printf "[%s] FAIL: line %s: %s\n" "$E2E_NAME" "$LINENO" "$BASH_COMMAND" >&2' ERR

# e2e_wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds.
e2e_wait_until() {
    local seconds=$1 what=$2 deadline
    shift 2
    deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || e2e_fail "timed out after ${seconds}s waiting for $what"
        sleep 0.1
    done
}

e2e_start_x() {
    local fd
    # A wildcard cookie: the display number is only known once Xvfb has picked it.
    export XAUTHORITY=$E2E_TMP/Xauthority
    : >"$XAUTHORITY"
    echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" |
        xauth -q -f "$XAUTHORITY" nmerge -
    : >"$E2E_TMP/display"
    exec {fd}>"$E2E_TMP/display"
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -auth "$XAUTHORITY" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    exec {fd}>&-
    _e2e_x_ready() {
        e2e_alive "$E2E_XVFB_PID" || e2e_fail "Xvfb exited"
        (($(wc -l <"$E2E_TMP/display") > 0))
    }
    e2e_wait_until 20 "Xvfb" _e2e_x_ready
    export DISPLAY=:$(head -n1 "$E2E_TMP/display")
    _e2e_x_answers() { timeout 5 xprop -root -len 0 _NET_SUPPORTED >/dev/null 2>&1; }
    e2e_wait_until 10 "a client connection to $DISPLAY" _e2e_x_answers
    e2e_log "Xvfb on $DISPLAY"
}

e2e_start_wm() {
    # Without a window manager focus does not return to the game after a dialog closes.
    XDG_CONFIG_HOME=$E2E_TMP/config openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    _e2e_wm_ready() {
        e2e_alive "$E2E_WM_PID" || e2e_fail "openbox exited"
        timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    }
    e2e_wait_until 20 "openbox" _e2e_wm_ready
}

# e2e_start_game BINARY [ARGS...]: a whitelisted environment keeps the
# caller's Qt scaling, theme, style and settings out of the picture.
e2e_start_game() {
    local bin=$1 var
    shift
    [[ -x $bin ]] || e2e_fail "no game binary at '$bin'"
    mkdir -p "$E2E_TMP/home" "$E2E_TMP/runtime"
    chmod 700 "$E2E_TMP/runtime"
    local -a envs=(
        PATH="$PATH" HOME="$E2E_TMP/home" DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY"
        LANG=C.UTF-8 LC_ALL=C.UTF-8
        XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
        XDG_DATA_HOME="$E2E_TMP/home/.local/share" XDG_CACHE_HOME="$E2E_TMP/home/.cache"
        QT_QPA_PLATFORM=xcb
    )
    # Sanitizer settings come from the CI run and must reach the game.
    for var in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [[ -z ${!var:-} ]] || envs+=("$var=${!var}")
    done
    env -i "${envs[@]}" "$bin" "$@" >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
}

# e2e_find_window [SECONDS]: sets E2E_WIN to the game's visible main window.
e2e_find_window() {
    local seconds=${1:-30} ids= deadline
    deadline=$((SECONDS + ${1:-30}))
    # Short searches, so a game that died at start fails at once.
    until ids=$(timeout 1 xdotool search --sync --onlyvisible --name "$E2E_TITLE_RE" 2>/dev/null); do
        e2e_alive "$E2E_GAME_PID" || e2e_fail "the game ended before its window showed"
        ((SECONDS < deadline)) || e2e_fail "no visible window titled /$E2E_TITLE_RE/ within ${seconds}s"
    done
    [[ $(wc -l <<<"$ids") -eq 1 ]] || e2e_fail "more than one game window: $ids"
    E2E_WIN=$ids
}

# e2e_launch BINARY [ARGS...]: X server, window manager, game, window.
e2e_launch() {
    e2e_start_x
    e2e_start_wm
    e2e_start_game "$@"
    e2e_find_window
    e2e_wait_focused
}

# Typing goes nowhere until the window manager has focused the game.
e2e_wait_focused() {
    _e2e_focused() { [[ $(timeout 5 xdotool getwindowfocus 2>/dev/null) == "$E2E_WIN" ]]; }
    e2e_wait_until 10 "keyboard focus on the game window" _e2e_focused
}

# e2e_geometry [WINDOW]: prints "X Y WIDTH HEIGHT" of the client area on screen.
e2e_geometry() {
    timeout 5 xwininfo -id "${1:-$E2E_WIN}" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Real key events through XTEST go to whatever has the focus, as a user's would.
e2e_type() { timeout 10 xdotool type --delay 40 -- "$1"; }
e2e_key() { timeout 10 xdotool key --delay 40 -- "$@"; }

# e2e_screenshot NAME [WINDOW]: NAME.png in the working directory; prints the path.
e2e_screenshot() {
    local path=$PWD/$1.png
    timeout 15 "$E2E_IMPORT" -window "${2:-$E2E_WIN}" "$path" || e2e_fail "screenshot $1 failed"
    printf '%s\n' "$path"
}

# e2e_mean SHOT X Y W H: mean intensity of the rectangle, 0 (black) .. 1 (white).
e2e_mean() {
    "$E2E_CONVERT" "$1" -crop "${4}x${5}+${2}+${3}" +repage -format '%[fx:mean]' info:
}

# e2e_changed_pixels SHOT1 SHOT2 X Y W H: how many pixels of the rectangle differ.
e2e_changed_pixels() {
    "$E2E_CONVERT" \( "$1" -crop "${5}x${6}+${3}+${4}" +repage \) \
        \( "$2" -crop "${5}x${6}+${3}+${4}" +repage \) \
        -compose difference -composite -colorspace gray -threshold 10% \
        -format '%[fx:int(mean*w*h+.5)]' info:
}

# e2e_changed_columns SHOT1 SHOT2 X Y W H: how many columns of the rectangle
# have a changed pixel; a blinking caret changes only one or two.
e2e_changed_columns() {
    "$E2E_CONVERT" \( "$1" -crop "${5}x${6}+${3}+${4}" +repage \) \
        \( "$2" -crop "${5}x${6}+${3}+${4}" +repage \) \
        -compose difference -composite -colorspace gray -threshold 10% \
        -scale "${5}x1!" -threshold 0 -format '%[fx:int(mean*w+.5)]' info:
}

# e2e_menu_bar_height SHOT: rows from the top, at the right edge where the bar
# is empty, that have the bar's colour, plus the bar's one-row bottom line.
e2e_menu_bar_height() {
    local width
    width=$("$E2E_CONVERT" "$1" -format '%w' info:)
    "$E2E_CONVERT" "$1" -crop "1x80+$((width - 4))+0" +repage -depth 8 txt:- | awk '
        NR > 1 { c[n++] = $3 }
        END {
            y = 0
            while (y < n && c[y] == c[0]) y++
            if (y + 1 < n && c[y + 1] != c[y]) y++
            print y
        }'
}

# e2e_wait_exit SECONDS: waits for the game to end; sets E2E_GAME_STATUS.
e2e_wait_exit() {
    local seconds=$1 deadline=$((SECONDS + $1))
    while e2e_alive "$E2E_GAME_PID"; do
        ((SECONDS < deadline)) || e2e_fail "the game still runs ${seconds}s later"
        sleep 0.1
    done
    E2E_GAME_STATUS=0
    wait "$E2E_GAME_PID" || E2E_GAME_STATUS=$?
    E2E_GAME_PID=
}

# e2e_check WHAT COMMAND...: fails the test with WHAT unless COMMAND succeeds.
e2e_check() {
    local what=$1
    shift
    "$@" || e2e_fail "$what"
    e2e_log "ok: $what"
}
# e2e_float_lt A B: for comparing e2e_mean values, which bash cannot.
e2e_float_lt() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# e2e_dark_fraction SHOT X Y W H: the share of the rectangle's pixels darker
# than a quarter of white, which a die's black pips are and its slot's
# green-grey is not.
e2e_dark_fraction() {
    "$E2E_CONVERT" "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -threshold 25% \
        -format '%[fx:1-mean]' info:
}

# e2e_now_ms: a clock in milliseconds; SECONDS is too coarse to time the game's pauses.
e2e_now_ms() { printf '%s\n' $((${EPOCHREALTIME/[.,]/} / 1000)); }

# e2e_wait_box TITLE_RE: prints the id of the one visible box whose whole title
# matches TITLE_RE.
e2e_wait_box() {
    local id
    id=$(timeout 15 xdotool search --sync --onlyvisible --name "^$1\$") ||
        e2e_fail "no box titled '$1' came"
    [[ $(wc -l <<<"$id") -eq 1 ]] || e2e_fail "more than one box titled '$1'"
    printf '%s\n' "$id"
}

# e2e_box_gone TITLE_RE: no visible window has that whole title.
e2e_box_gone() { ! timeout 5 xdotool search --onlyvisible --name "^$1\$" >/dev/null; }

# e2e_wait_changed NAME BEFORE MIN X Y W H: screenshots NAME until more than MIN
# pixels of the rectangle differ from BEFORE (a slow repaint is no failure);
# prints the last count.
e2e_wait_changed() {
    local name=$1 before=$2 min=$3 deadline=$((SECONDS + 10)) shot changed
    shift 3
    while :; do
        shot=$(e2e_screenshot "$name")
        changed=$(e2e_changed_pixels "$before" "$shot" "$@")
        ((changed <= min && SECONDS < deadline)) || break
        sleep 0.2
    done
    printf '%s\n' "$changed"
}

# e2e_wait_restored NAME REFERENCE SECONDS X Y W H: screenshots NAME until the
# rectangle is the same as in REFERENCE again, for at most SECONDS; prints how
# many pixels still differ (0 once it is restored).
e2e_wait_restored() {
    local name=$1 reference=$2 deadline=$(($(e2e_now_ms) + $3 * 1000)) shot changed
    shift 3
    while :; do
        shot=$(e2e_screenshot "$name")
        changed=$(e2e_changed_pixels "$reference" "$shot" "$@")
        ((changed > 0 && $(e2e_now_ms) < deadline)) || break
        sleep 0.1
    done
    printf '%s\n' "$changed"
}

# e2e_check_dice SHOT BAR: each of the five slots below a menu bar BAR high
# shows a die, mostly white with black pips. The darkest is a five, whose
# smaller face lets the slot's green-grey show: about 0.76 bright, 14% pips;
# a one has 3% pips.
e2e_check_dice() {
    local shot=$1 bar=$2 x mean dark
    for x in 8 136 264 392 520; do
        mean=$(e2e_mean "$shot" "$x" $((72 + bar)) 121 121)
        dark=$(e2e_dark_fraction "$shot" "$x" $((72 + bar)) 121 121)
        e2e_check "the slot at x=$x is light (mean $mean)" e2e_float_lt 0.7 "$mean"
        e2e_check "the slot at x=$x has dark pips (dark share $dark)" \
            awk -v d="$dark" 'BEGIN { exit !(d > 0.02 && d < 0.3) }'
    done
}
