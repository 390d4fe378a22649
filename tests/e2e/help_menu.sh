#!/usr/bin/env bash
# The Help menu on the real game under Xvfb and openbox, driven from the
# keyboard: Online Help hands the address to the desktop's opener, and
# Solution asks before it shows the rule.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

address='http://zembles.example/blog/entry/zembles-around-the-vorran-game/'

# A stand-in opener first on PATH, so that no browser starts. One line per
# call: the argument count, then each argument in brackets.
mkdir -p "$E2E_TMP/bin"
opened=$E2E_TMP/opened
cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
{ printf '%s' "\$#"; printf ' [%s]' "\$@"; printf '\n'; } >>'$opened'
EOF
chmod +x "$E2E_TMP/bin/xdg-open"
: >"$opened"
export PATH=$E2E_TMP/bin:$PATH

e2e_launch "${1:?usage: $0 GAME_BINARY}"

start=$(e2e_screenshot e2e_help_start)
bar=$(e2e_menu_bar_height "$start")
message=(8 $((248 + bar)) 409 81)
check=(320 $((200 + bar)) 105 33)

# A guess in the box enables the check, so an Enter that leaked from a box
# into the guess box would show in the message line. 1 is odd, so wrong.
e2e_type 1

# Online Help, twice: each time one call with the address alone.
for time in 1 2; do
    e2e_key alt+h o
    _e2e_opened() { [[ $(wc -l <"$opened") -ge $time ]]; }
    e2e_wait_until 15 "call $time of xdg-open" _e2e_opened
done
sleep 0.5
e2e_check "xdg-open got exactly the address, once per choice: $(tr '\n' '|' <"$opened")" \
    test "$(cat "$opened")" = "1 [$address]"$'\n'"1 [$address]"
e2e_check "the game still runs" e2e_alive "$E2E_GAME_PID"
e2e_wait_focused

# Solution, Yes by Enter: the rule comes in a second box, then the game goes on
# untouched.
e2e_key alt+h s
question=$(e2e_wait_box 'CHEATER!!!')
sleep 0.3
e2e_log "screenshot of the question box: $(e2e_screenshot e2e_help_question "$question")"
e2e_key Return
e2e_wait_box 'The Solution' >/dev/null
e2e_check "the question box has closed" e2e_box_gone 'CHEATER!!!'
sleep 0.3
e2e_log "screenshot with the solution box: $(e2e_screenshot e2e_help_solution root)"
e2e_key Return
e2e_wait_until 10 "the solution box to close" e2e_box_gone 'The Solution'
e2e_wait_focused
game_shown() { timeout 5 xdotool search --onlyvisible --name "$E2E_TITLE_RE" >/dev/null; }
e2e_check "the game window is still there" game_shown
sleep 0.5
after=$(e2e_screenshot e2e_help_after_solution)
changed=$(e2e_changed_pixels "$start" "$after" "${message[@]}")
e2e_check "the message line is unchanged ($changed pixels changed)" test "$changed" -eq 0

# Solution, No by Escape, with the focus moved to "Check Answer": the guess box
# takes it back, so the next keys land there and Enter checks 13.
e2e_key Tab
changed=$(e2e_wait_changed e2e_help_tabbed "$after" 0 "${check[@]}")
e2e_check "Tab put the focus on Check Answer ($changed pixels of the button changed)" test "$changed" -gt 0
e2e_key alt+h s
e2e_wait_box 'CHEATER!!!' >/dev/null
e2e_key Escape
e2e_wait_until 10 "the question box to close" e2e_box_gone 'CHEATER!!!'
e2e_wait_focused
sleep 0.3
e2e_check "no solution box after No" e2e_box_gone 'The Solution'
e2e_type 3
e2e_key Return
changed=$(e2e_wait_changed e2e_help_after_no "$start" 100 "${message[@]}")
e2e_check "keys after No went to the guess box: the check wrote the message line ($changed pixels)" \
    test "$changed" -gt 100

e2e_key alt+F4
e2e_wait_exit 15
e2e_check "the game exited cleanly (status $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
