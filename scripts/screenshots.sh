#!/usr/bin/env bash
# Takes the pictures of the user guide from the real tintara.exe under Wine: the main
# window, the details window, the About band and the notification-area menu, each cut
# out of the screen at the window's own place and size and written as PNG without time
# stamps, so an unchanged look gives unchanged files.
#
#   bash scripts/screenshots.sh [folder]        (default: docs/images)
#
# It needs a windows build (cmake --build --preset windows). Run by hand, it makes its
# own virtual display and Wine server; the test suite runs it with
# TINTARA_SCREENSHOTS_ON_DISPLAY=1 on the suite's display, which must have the same size,
# into the build folder, and compares the pictures with the committed ones.
#
# The scene is fixed: a screen of 1280 x 1024, a fresh settings file, one window with a
# known icon (orange in the middle of blue) brought to the front, the pointer away from
# every window when a picture is taken. Each step waits for what it needs (a window
# shown, a colorization written, the screen standing still), never for a set time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINTARA_BUILD_DIR:-$root/build/windows}
out=$(realpath -m "${1:-$root/docs/images}")
screen_width=1280
screen_height=1024

if [ -z "${TINTARA_SCREENSHOTS_ON_DISPLAY:-}" ]; then
  [ -f "$build/src/tintara.exe" ] || {
    echo "screenshots: no tintara.exe in $build; build it first: cmake --build --preset windows" >&2
    exit 1
  }
  prefix=$build/wineprefix
  TINTARA_BUILD_DIR=$build bash "$root/cmake/wine-run.sh" --prepare
  # One Wine server for the whole run, ended with it (as scripts/test.sh keeps it).
  trap 'WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true' EXIT
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 && WINEPREFIX="$prefix" wineserver -w || true
  WINEPREFIX="$prefix" wineserver -p
  TINTARA_SCREENSHOTS_ON_DISPLAY=1 TINTARA_BUILD_DIR=$build \
    xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" bash "$0" "$out"
  exit 0
fi

export TINTARA_BUILD_DIR=$build
export TINTARA_EXE=${TINTARA_EXE:-$build/src/tintara.exe}
export TINTARA_WINE_RUN=${TINTARA_WINE_RUN:-$root/cmake/wine-run.sh}
export TINTARA_PROBE=${TINTARA_PROBE:-$build/tests/e2e/tintara-probe.exe}
# shellcheck source=../tests/e2e/e2e-lib.sh
source "$root/tests/e2e/e2e-lib.sh"
e2e_begin screenshots

[ "$(xdotool getdisplaygeometry)" = "$screen_width $screen_height" ] ||
  fail "the display is $(xdotool getdisplaygeometry | tr ' ' x), the pictures need ${screen_width}x$screen_height"
mkdir -p "$out"
screen=$E2E_WORK/screen.png

# Where a window of the program is on the screen: "left top width height".
window_rect() {
  probe rect "$1" | tr -d '\r' |
    sed -n -E 's/^rect left=(-?[0-9]+) top=(-?[0-9]+) width=([0-9]+) height=([0-9]+)$/\1 \2 \3 \4/p'
}

# The pointer rests in the screen's corner, away from every window, so that nothing
# shows a hover colour, a hint or a highlighted menu item.
park_pointer() {
  xdotool mousemove $((screen_width - 1)) $((screen_height - 1))
}

# Grabs the screen again until the given check on the window's pixels holds, for at
# most the deadline.
#   wait_for_pixels <geometry> <what> <check command>
wait_for_pixels() {
  local geometry=$1 what=$2 check=$3 deadline=$((SECONDS + E2E_DEADLINE_S))
  until import -window root "$screen" && "$check" "$geometry"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what within ${E2E_DEADLINE_S}s"
    sleep 0.1
  done
}

# Two grabs in a row show the same pixels: the window has painted and stands still.
last_fingerprint=
standing_still() {
  local now
  now=$(convert "$screen" -crop "$1" +repage -depth 8 rgba:- | md5sum)
  [ "$now" = "$last_fingerprint" ] && return 0
  last_fingerprint=$now
  return 1
}

# The About band has painted: its bottom strip shows the light blue.
band_painted() {
  local height=${1%%+*}
  height=${height#*x}
  [ "$(convert "$screen" -crop "$1" +repage -format "%[pixel:p{10,$((height - 3))}]" info:)" = \
    "srgb(191,217,255)" ]
}

# Writes the window as the picture "name": cut out at its place, checked to have the
# window's whole size (a window partly off the screen would give less), its top corners
# outside its rounded outline made transparent when asked, without time stamps.
#   picture <name> <window> <still|band> [rounded]
picture() {
  local name=$1 window=$2 wait=$3 rounded=${4:-} left top width height geometry size
  read -r left top width height < <(window_rect "$window")
  [ -n "${height:-}" ] || fail "no place for the $window window"
  park_pointer
  geometry="${width}x${height}+${left}+${top}"
  last_fingerprint=
  if [ "$wait" = band ]; then
    wait_for_pixels "$geometry" "painted About band" band_painted
  else
    wait_for_pixels "$geometry" "still picture of the $window window" standing_still
  fi
  local corners=()
  if [ -n "$rounded" ]; then
    # The screen behind the outline's corners; the window's own top row differs from it.
    corners=(-alpha set -fill none -draw "color 0,0 floodfill" -draw "color $((width - 1)),0 floodfill")
  fi
  convert "$screen" -crop "$geometry" +repage "${corners[@]}" -strip \
    -define png:exclude-chunks=date,time "$out/$name"
  size=$(identify -format '%w %h' "$out/$name")
  [ "$size" = "$width $height" ] || fail "$name is $size, the $window window $width x $height"
  echo "$name: the $window window, $width x $height"
}

exe=$(private_exe)
export TINTARA_STANDIN_PEERS="orangeonblue32"
start_tintara "$exe"
probe wait-main normal >/dev/null
wait_for_peers
wait_for_log '^write Color=00FF8000 '
read -r main_left main_top _ < <(window_rect main)
picture main-window.png main still rounded

# The logo at the left of the title bar opens the details window over the main window.
# Coming to the front, the details window is taken like any other; a click on the peer
# window, the first at the screen's top left, brings that back.
probe click 40 28 >/dev/null
wait_for_log '^write ' 2
xdotool mousemove 164 124 click 1
wait_for_log '^write Color=00FF8000 ' 2
picture details-window.png details still rounded
read -r left top _ < <(window_rect details)
xdotool mousemove $((left + 583)) $((top + 17)) click 1
probe wait-hidden details >/dev/null

# "?" opens the About band; a click on it closes it again.
probe click 558 16 >/dev/null
picture about-band.png about band
read -r left top width _ < <(window_rect about)
xdotool mousemove $((left + width / 2)) $((top + 100)) click 1
probe wait-hidden about >/dev/null

# "_" sends the program to the notification area; the icon's right-button release
# opens the menu where the pointer is, clear of the main window's place.
probe click 569 17 wait-main hidden wait-tray present >/dev/null
xdotool mousemove $((main_left + 200)) $((main_top - 200))
probe tray rup >/dev/null
picture tray-menu.png menu still
probe menu-key s wait-no-menu wait-main normal >/dev/null
probe post-close >/dev/null
wait_program_end
