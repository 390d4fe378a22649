#!/usr/bin/env bash
# Plays the real game under Xvfb and openbox from the keyboard, as a player
# would: a wrong guess and the new dice after the pause, a guess that is not a
# number, New Game during the pause, and Exit.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_launch "${1:?usage: $0 GAME_BINARY}"

start=$(e2e_screenshot e2e_play_start)
bar=$(e2e_menu_bar_height "$start")
guess=(120 $((200 + bar)) 193 33)
message=(8 $((248 + bar)) 409 81)
# The lines of the message below its first one: "Incorrect, ..." fits on one,
# the longer "Correct, well done ..." does not.
message_below_first=(8 $((248 + 30 + bar)) 409 51)
dice=(8 $((72 + bar)) 633 121)
warning='Insert a Nmber\.\.\.'

game_shown() { timeout 5 xdotool search --onlyvisible --name "$E2E_TITLE_RE" >/dev/null; }

# guess_empty SHOT: the guess box looks as at the start, empty and focused; the
# blinking caret may differ in a column or two.
guess_empty() {
    local columns
    columns=$(e2e_changed_columns "$start" "$1" "${guess[@]}")
    e2e_check "the guess box is empty ($columns columns differ from the start)" test "$columns" -le 2
}

# wrong_guess NAME: checks 1, which is odd while every answer is even. Leaves
# the screenshot with the verdict in NAME.png and the time of the Enter in
# checked_ms.
wrong_guess() {
    local changed below
    e2e_type 1
    e2e_key Return
    checked_ms=$(e2e_now_ms)
    changed=$(e2e_wait_changed "$1" "$start" 100 "${message[@]}")
    e2e_check "the check wrote the message line ($changed pixels)" test "$changed" -gt 100
    below=$(e2e_changed_pixels "$start" "$PWD/$1.png" "${message_below_first[@]}")
    e2e_check "the verdict is one line long, as 'Incorrect, ...' is ($below pixels below it)" test "$below" -eq 0
}

# window_gone ID: that window is closed or no longer shown; a box that came
# back would be a new window.
window_gone() { ! timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# stays_gone TITLE_RE SECONDS: no such box shows at any time within SECONDS.
stays_gone() {
    local deadline=$(($(e2e_now_ms) + $2 * 1000))
    while (($(e2e_now_ms) < deadline)); do
        e2e_box_gone "$1" || return 1
        sleep 0.1
    done
}

# A wrong guess stays on the message line for the pause, about 6 s with the
# waiting time 5, then new dice come and the line and the guess box are emptied.
# All five dice may by chance come out as before; a second roll settles that.
for _ in 1 2; do
    wrong_guess e2e_play_wrong
    changed=$(e2e_wait_restored e2e_play_rolled "$start" 12 "${message[@]}")
    elapsed=$(($(e2e_now_ms) - checked_ms))
    e2e_check "the message line is empty again ($changed pixels differ from the start)" test "$changed" -eq 0
    e2e_check "that came after the pause (${elapsed} ms after the check, expected 4000..12000)" \
        test "$elapsed" -ge 4000 -a "$elapsed" -le 12000
    sleep 0.3
    rolled=$(e2e_screenshot e2e_play_rolled)
    dice_changed=$(e2e_changed_pixels "$PWD/e2e_play_wrong.png" "$rolled" "${dice[@]}")
    ((dice_changed == 0)) || break
    e2e_log "the new dice came out as the old ones; once more"
done
e2e_check "the dice changed ($dice_changed pixels)" test "$dice_changed" -gt 0
e2e_check_dice "$rolled" "$bar"
guess_empty "$rolled"

# Not a number: a warning, closed by Enter. The release of that Enter reaches
# the guess box and must not check again and bring the warning back.
for time in 1 2; do
    e2e_type abc
    e2e_key Return
    box=$(e2e_wait_box "$warning")
    sleep 0.3
    e2e_log "screenshot of the warning: $(e2e_screenshot "e2e_play_warning_$time" "$box")"
    e2e_key Return
    e2e_wait_until 10 "the warning to close (time $time)" window_gone "$box"
    e2e_check "no warning came back within 2 s (time $time)" stays_gone "$warning" 2
    e2e_check "the game window is still there (time $time)" game_shown
    e2e_wait_focused
done
shot=$(e2e_screenshot e2e_play_after_warnings)
changed=$(e2e_changed_pixels "$start" "$shot" "${message[@]}")
e2e_check "a text that is no number leaves the message line alone ($changed pixels)" test "$changed" -eq 0

e2e_key ctrl+a BackSpace
sleep 0.3
guess_empty "$(e2e_screenshot e2e_play_cleared)"

# New Game in the pause after a wrong guess: new dice and an empty message line
# at once, and the pause is over, so no second roll follows when it would have
# ended.
for _ in 1 2; do
    wrong_guess e2e_play_wrong_again
    e2e_key alt+f n
    changed=$(e2e_wait_restored e2e_play_new "$start" 3 "${message[@]}")
    elapsed=$(($(e2e_now_ms) - checked_ms))
    e2e_check "New Game emptied the message line ($changed pixels differ from the start)" test "$changed" -eq 0
    e2e_check "at once: ${elapsed} ms after the check, well before the pause ends" test "$elapsed" -lt 4000
    sleep 0.3
    renewed=$(e2e_screenshot e2e_play_new)
    dice_changed=$(e2e_changed_pixels "$PWD/e2e_play_wrong_again.png" "$renewed" "${dice[@]}")
    ((dice_changed == 0)) || break
    e2e_log "the new dice came out as the old ones; once more"
done
e2e_check "New Game changed the dice ($dice_changed pixels)" test "$dice_changed" -gt 0
e2e_check_dice "$renewed" "$bar"
guess_empty "$renewed"

# Past the end of the cancelled pause, with a margin.
while (($(e2e_now_ms) < checked_ms + 8000)); do sleep 0.2; done
later=$(e2e_screenshot e2e_play_new_later)
changed=$(e2e_changed_pixels "$renewed" "$later" "${dice[@]}")
e2e_check "no roll after New Game ended the pause ($changed pixels of the dice changed)" test "$changed" -eq 0
changed=$(e2e_changed_pixels "$start" "$later" "${message[@]}")
e2e_check "the message line stays empty ($changed pixels)" test "$changed" -eq 0

# New Game is off until a number is checked again: N in the open File menu does
# nothing, and a text that is no number does not turn it back on.
new_game_is_off() {
    local shot changed
    e2e_key alt+f n
    sleep 0.5
    shot=$(e2e_screenshot "$1")
    changed=$(e2e_changed_pixels "$later" "$shot" "${dice[@]}")
    e2e_check "$2: New Game did nothing ($changed pixels of the dice changed)" test "$changed" -eq 0
    # One Escape closes the menu, the second leaves the menu bar for the guess box.
    e2e_key Escape Escape
    sleep 0.3
}
new_game_is_off e2e_play_new_off "right after New Game"
guess_empty "$(e2e_screenshot e2e_play_menu_closed)"
e2e_type abc
e2e_key Return
e2e_wait_box "$warning" >/dev/null
e2e_key Return
e2e_wait_until 10 "the warning to close" e2e_box_gone "$warning"
e2e_wait_focused
new_game_is_off e2e_play_new_still_off "after a text that is no number"

e2e_key alt+f e
e2e_wait_exit 15
e2e_check "Exit ended the game with status 0 (status $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
