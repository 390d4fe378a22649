#!/usr/bin/env bash
# Starts the real game under Xvfb and openbox, types into the guess box as a
# user would, and closes the window through the window manager.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_launch "${1:?usage: $0 GAME_BINARY}"

read -r _ _ width height < <(e2e_geometry)
before=$(e2e_screenshot e2e_start_before)
bar=$(e2e_menu_bar_height "$before")
e2e_log "client area ${width}x${height}, menu bar ${bar} px"
e2e_check "client width is 648 (got $width)" test "$width" -eq 648
e2e_check "menu bar height is plausible (got $bar)" test "$bar" -ge 18 -a "$bar" -le 40
e2e_check "area below the menu bar is 337 high (got $((height - bar)))" test $((height - bar)) -eq 337

e2e_check_dice "$before" "$bar"

# The guess box has the focus from the start: no click before typing.
e2e_type 12
sleep 0.5
after=$(e2e_screenshot e2e_start)
box=(120 $((200 + bar)) 193 33)
columns=$(e2e_changed_columns "$before" "$after" "${box[@]}")
e2e_check "typed digits show in the guess box ($columns columns changed)" test "$columns" -ge 8

e2e_key alt+F4
e2e_wait_exit 15
e2e_check "the game exited cleanly (status $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
