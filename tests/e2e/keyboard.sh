#!/usr/bin/env bash
# The main window by the keys alone, as a user without a mouse has it. From a fresh start
# nothing has the focus: seven Tabs reach the colour mode and Space switches it; five
# Shift+Tabs go back to "?", Enter opens the About band and Esc closes it; back in the
# main window the focus is on "?" again, so one Tab reaches "_" and Space sends the
# program to the notification area. Leaving through the menu then keeps the switched
# mode.
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
e2e_begin keyboard

# Keys reach a window of Wine only once X has given it the focus.
focus_window() {
  local window
  window=$(xdotool search --name "^$1\$" | head -1)
  [ -n "$window" ] || fail "no window named '$1' on the display"
  xdotool windowfocus --sync "$window"
}

exe=$(private_exe)
ini=$(dirname "$exe")/Tintara.ini
start_tintara "$exe"
probe wait-main normal >/dev/null

focus_window Tintara
xdotool key Tab Tab Tab Tab Tab Tab Tab space
screenshot mode-focused
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
probe rect about >/dev/null
focus_window 'About\.\.\.'
xdotool key Escape
probe wait-hidden about >/dev/null

focus_window Tintara
xdotool key Tab space
probe wait-main hidden wait-tray present >/dev/null

click_tray_icon 3
probe wait-menu >/dev/null
xdotool key e
probe answer Warning Yes >/dev/null
wait_program_end
grep -q 'Color_Mode=(most used color)' "$ini" || fail "Space on the mode did not switch it"
echo "PASS: mode switched, About opened and closed, sent to the notification area, by keys"
