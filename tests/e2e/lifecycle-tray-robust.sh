#!/usr/bin/env bash
# The notification-area icon stays while the program runs hidden: a close message to the
# icon's hidden window (what Alt+F4 sends once that window holds the foreground after its
# menu) leaves window and icon in place. While the exit question is up, a click on the
# icon opens no second menu or question but brings the box to the front; Yes then ends
# the program at once, its window hidden throughout.
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
e2e_begin lifecycle-tray-robust

exe=$(private_exe)
start_tintara "$exe" autostart
probe wait-tray present post-tray-close >/dev/null
sleep 1
probe wait-tray present >/dev/null
# The menu still opens, so the hidden window answers.
click_tray_icon 3
probe wait-menu >/dev/null
xdotool key Escape
probe wait-no-menu >/dev/null

# "exit the program..." from the menu, then the icon again, with either button.
click_tray_icon 3
probe wait-menu >/dev/null
xdotool key e
probe wait-box Warning >/dev/null
for button in 3 1 3; do
  click_tray_icon "$button"
  probe menu-absent-for 1 wait-front-box Warning >/dev/null
done
probe box-count | grep -q 'boxes=1' || fail "a second box opened: $(probe box-count)"
[ "$(main_field visible)" = 0 ] || fail "the main window came back while the question was up"
probe answer Warning Yes >/dev/null
wait_program_end 5
probe wait-tray absent >/dev/null
echo "PASS: the icon survives a close message; one exit question at a time"
