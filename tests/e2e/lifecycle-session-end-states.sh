#!/usr/bin/env bash
# The end of the Windows session in every state the program can be in: the exit question
# up, the About band up, the save dialog up, and sitting in the notification area. Each
# time the program saves the colour mode without a box, takes its icon away and ends
# within a few seconds, leaving nothing behind.
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
e2e_begin lifecycle-session-end-states

exe=$(private_exe)
ini=$(dirname "$exe")/Tintara.ini
# Where the main window's controls are on the screen (it opens at 340,411).
at() { xdotool mousemove $((340 + $1)) $((411 + $2)) click 1; }

ends_with_the_session() {
  local what=$1
  out=$(probe end-session)
  grep -q 'queryendsession=1' <<<"$out" || fail "$what: the program vetoed the end of the session"
  wait_program_end 10
  grep -q 'Color_Mode=(most used color)' "$ini" || fail "$what: the mode was not saved"
  probe wait-tray absent wait-no-program wait-no-box >/dev/null
  rm -f "$ini"
}

for state in question about save; do
  start_tintara "$exe"
  probe wait-main normal >/dev/null
  # The mode label: the centre rule becomes the most-used one.
  at 420 99
  sleep 0.5
  case $state in
    question) at 583 17; probe wait-box Warning >/dev/null ;;
    about) at 558 16; probe rect about >/dev/null ;;
    save) at 210 86; probe wait-box '' >/dev/null ;;
  esac
  ends_with_the_session "$state"
done

printf '[General]\r\nColor_Mode=(most used color)\r\n' >"$ini"
start_tintara "$exe" autostart
probe wait-tray present >/dev/null
ends_with_the_session "notification area"
echo "PASS: the session's end with the question, the About band, the save dialog and the icon"
