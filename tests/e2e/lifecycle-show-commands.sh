#!/usr/bin/env bash
# The show command a shortcut starts the program with: maximised gives the shown window,
# minimised a taskbar button and no icon in the notification area. The icon carries the
# title formed from the executable's name, also of a renamed copy, and comes back when a
# restarted shell announces a new taskbar, but only while it is meant to be there.
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
e2e_begin lifecycle-show-commands

exe=$(private_exe)
# One probe starts and ends each copy: a program it starts shares its output, which the
# check reads to its end.
state=$(probe start "$exe" max wait-main maximized main-state wait-tray absent post-close \
  wait-main gone)
grep -q 'visible=1 minimized=0 maximized=1' <<<"$state" || fail "maximised start: $state"
state=$(probe start "$exe" min wait-main minimized main-state tray-absent-for 1 post-close \
  wait-main gone)
grep -q 'visible=1 minimized=1 maximized=0' <<<"$state" || fail "minimised start: $state"

# A restarted shell has forgotten the icon: the announcement brings it back.
start_tintara "$exe" autostart
probe wait-tray present tray-forget wait-tray absent taskbar-created wait-tray present >/dev/null
# The tooltip, with the pointer on the icon: the title of "tintara.exe".
click_tray_icon ''
probe wait-tooltip tintara >/dev/null
leave_tray_icon
# Ended by a close message, so that no icon of it stays behind in the shell.
probe post-close wait-main gone wait-tray absent >/dev/null
wait_program_end
# While the window is shown the icon is not meant to be there, and nothing adds it.
start_tintara "$exe"
probe wait-main normal taskbar-created tray-absent-for 1 post-close wait-main gone >/dev/null
wait_program_end

# A renamed copy: its own title.
copy=$(dirname "$exe")/MyTint.exe
cp "$exe" "$copy"
start_tintara "$copy" autostart
probe wait-tray present >/dev/null
click_tray_icon ''
probe wait-tooltip Mytint >/dev/null
leave_tray_icon
probe post-close wait-main gone >/dev/null
echo "PASS: maximised and minimised starts, a new taskbar, the tooltip of the title"
