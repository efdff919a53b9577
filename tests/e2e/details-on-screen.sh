#!/usr/bin/env bash
# With the main window dragged partly off the right edge of the screen, the details
# window (opened by the logo) first shows wholly on the screen, its "X" in reach, as
# close to centred over the main window as that allows.
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
e2e_begin details-on-screen

start_tintara
probe wait-main normal move-main 1000 700 >/dev/null
out=$(probe click 40 28 rect details)
read -r left top width height < <(sed -n \
  's/^rect left=\(-*[0-9]*\) top=\(-*[0-9]*\) width=\([0-9]*\) height=\([0-9]*\).*/\1 \2 \3 \4/p' <<<"$out")
[ "$width x $height" = "600 x 328" ] || fail "not the details window: $out"
# The virtual screen is 1280 x 1024 with nothing taken off for a taskbar.
[ "$left,$top" = "680,637" ] || fail "the details window is at $left,$top"
echo "PASS: the details window opened wholly on the screen"
