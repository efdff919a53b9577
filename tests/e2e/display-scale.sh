#!/usr/bin/env bash
# At a display scale other than 96 dpi (the argument: its DPI, in a Wine prefix of its own
# whose LogPixels is that DPI) the real program lays out at that scale, every size being
# the design's MulDiv(v, dpi, 96): the main window centred on the screen, the About band
# across the screen, the details window over the main window; the exit question's
# buttons hold their texts; the same icon gives the same colorization as at 96 dpi; and
# the main window looks like the 96-dpi one scaled up. The pictures are compared as
# averages over blocks of 10 x 10 design pixels and as a whole, with a tolerance, since
# the text is drawn crisp at the scale rather than stretched; the captured icon keeps its
# own pixels at every scale, so its area is left out.
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
dpi=${1:?the display scale in dots per inch}
e2e_begin "display-scale-$dpi"

scaled() { echo $(((2 * $1 * dpi + 96) / 192)); }
field() { echo "$1" | sed -n "s/.* $2=\([-0-9]*\).*/\1/p"; }
# The screen is 1280 x 1024 (scripts/test.sh).
screen_w=1280
screen_h=1024

exe=$(private_exe)
export TINTARA_STANDIN_PEERS="orangeonblue32"

# The main window as it shows on the screen, the pointer away from it.
main_picture() {
  local state
  xdotool mousemove 0 0
  sleep 0.5
  state=$(probe main-state)
  screenshot "$1-screen"
  convert "$E2E_WORK/$1-screen.png" -crop \
    "$(field "$state" width)x$(field "$state" height)+$(field "$state" left)+$(field "$state" top)" \
    +repage "$E2E_WORK/$1.png"
}

# The reference at 96 dpi, in the prefix of the other checks.
write_record 0 0 0 0 0 0 0
start_tintara "$exe"
probe wait-main normal >/dev/null
wait_for_peers
wait_for_log '^write '
reference=$(writes)
main_picture main-96
e2e_stop

export TINTARA_WINE_DPI=$dpi
"$TINTARA_WINE_RUN" --prepare
scaled_prefix=$TINTARA_BUILD_DIR/wineprefix-$dpi
# One server for the scaled prefix while the check runs, ended with it.
WINEPREFIX=$scaled_prefix wineserver -p
trap 'status=$?; WINEPREFIX=$scaled_prefix wineserver -k >/dev/null 2>&1; (exit $status); e2e_end' EXIT

: >"$TINTARA_STANDIN_LOG"
write_record 0 0 0 0 0 0 0
start_tintara "$exe"
probe wait-main normal >/dev/null
main=$(probe main-state)
main_left=$(field "$main" left)
main_top=$(field "$main" top)
main_w=$(scaled 600)
main_h=$(scaled 202)
[ "$(field "$main" width)x$(field "$main" height)" = "${main_w}x${main_h}" ] ||
  fail "main window not $(scaled 600) x $(scaled 202): $main"
[ "$main_left,$main_top" = "$((screen_w / 2 - main_w / 2)),$((screen_h / 2 - main_h / 2))" ] ||
  fail "main window not centred: $main"
wait_for_peers
wait_for_log '^write '
[ "$(writes)" = "$reference" ] || fail "another colorization than at 96 dpi: $(writes)"

main_picture "main-$dpi"
convert "$E2E_WORK/main-96.png" -filter Triangle -resize "${main_w}x${main_h}!" \
  "$E2E_WORK/main-96-up.png"
# Image_Icon: 194, 70, 32 x 32 on the window.
icon_area="rectangle $(scaled 194),$(scaled 70) $(($(scaled 226) - 1)),$(($(scaled 102) - 1))"
for picture in main-96-up "main-$dpi"; do
  convert "$E2E_WORK/$picture.png" -fill white -draw "$icon_area" "$E2E_WORK/$picture-masked.png"
  convert "$E2E_WORK/$picture-masked.png" -filter Box -resize 60x20! \
    "$E2E_WORK/$picture-blocks.png"
done
metric() {
  compare -metric "$1" "$E2E_WORK/$2.png" "$E2E_WORK/$3.png" null: 2>&1 |
    sed 's/.*(\(.*\)).*/\1/' || true
}
block=$(metric PAE main-96-up-blocks "main-$dpi-blocks")
whole=$(metric MAE main-96-up-masked "main-$dpi-masked")
echo "main window at $dpi dpi against 96 dpi scaled up: largest block difference $block," \
  "mean difference $whole"
awk -v b="$block" -v w="$whole" 'BEGIN { exit !(b < 0.10 && w < 0.03) }' ||
  fail "the main window at $dpi dpi does not look like the 96-dpi one scaled up"

# "?" opens the About band: as wide as the screen, its height scaled, centred.
probe click "$(scaled 558)" "$(scaled 16)" >/dev/null
about=$(probe rect about)
band_h=$(scaled 210)
[ "$(field "$about" left),$(field "$about" width),$(field "$about" height)" = \
  "0,$screen_w,$band_h" ] || fail "the About band is not across the screen: $about"
[ "$(field "$about" top)" = "$((screen_h / 2 - band_h / 2))" ] || fail "not centred: $about"
sleep 0.5
screenshot "about-$dpi"
# A click on the band (it lies over the main window) closes it.
probe click "$(scaled 300)" "$(scaled 100)" wait-hidden about >/dev/null

# The logo opens the details window over the main window, at the main window's size.
probe click "$(scaled 40)" "$(scaled 28)" >/dev/null
details=$(probe rect details)
details_w=$(scaled 600)
details_h=$(scaled 328)
[ "$(field "$details" width)x$(field "$details" height)" = "${details_w}x${details_h}" ] ||
  fail "details window not $details_w x $details_h: $details"
[ "$(field "$details" left),$(field "$details" top)" = \
  "$((main_left + (main_w - details_w) / 2)),$((main_top + (main_h - details_h) / 2))" ] ||
  fail "details window not centred over the main window: $details"
sleep 0.5
screenshot "details-$dpi"
# Its "X" hides it again (clicked where it is, from the main window's corner).
probe click "$(scaled 583)" "$(($(field "$details" top) - main_top + $(scaled 17)))" \
  wait-hidden details >/dev/null

# The exit question's buttons keep their English texts inside them.
probe click "$(scaled 583)" "$(scaled 17)" >/dev/null
box=$(probe wait-box Warning)
echo "$box" | grep -qF 'buttons=&Yes|&No fit=1' || fail "the buttons do not hold their texts: $box"
probe answer Warning No >/dev/null
echo "PASS: at $dpi dpi: main ${main_w}x${main_h} at $main_left,$main_top, About band" \
  "${screen_w}x${band_h}, details ${details_w}x${details_h}, the same colorization, buttons fit"
