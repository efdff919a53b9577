#!/usr/bin/env bash
# Libraries come when something first needs them. After start-up and a capture the
# common dialogs library and the shell are not mapped into the process, while the common
# controls, which the shown window's themed check box needs, are. Started into the
# notification area alone, the shell is there for the icon but no window has shown, so
# the common controls are not loaded. The dialogs load their library when first shown
# (the Win32 backend tests open both).
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
e2e_begin dialogs-on-demand

export TINTARA_STANDIN_PEERS="red16"
start_tintara
wait_for_peers
wait_for_log '^write Color=00FF0000 '

maps=/proc/$E2E_PID/maps
grep -qi 'comctl32\.dll' "$maps" || fail "the maps do not show the common controls; is $E2E_PID the program?"
if grep -qi 'comdlg32\.dll' "$maps"; then
  fail "the common dialogs library is loaded at rest"
fi
if grep -qi 'shell32\.dll' "$maps"; then
  fail "the shell is loaded while the window shows"
fi
e2e_stop

start_tintara "$TINTARA_EXE" autostart
probe wait-tray present wait-main hidden >/dev/null
maps=/proc/$E2E_PID/maps
grep -qi 'shell32\.dll' "$maps" || fail "the maps do not show the shell; is $E2E_PID the program?"
if grep -qi 'comctl32\.dll' "$maps"; then
  fail "the common controls are loaded while no window has shown"
fi
echo "PASS: common controls with the shown window, the shell with the icon, dialogs not at all"
