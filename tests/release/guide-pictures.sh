#!/usr/bin/env bash
# The pictures of the user guide and the README: each linked picture is committed, and
# it has the size of the window it shows. scripts/screenshots.sh takes the pictures
# again from the running program, on this display, into the build folder (so the script
# cannot rot); each committed picture must have the size of its new one, which is cut
# out at the window's own place and size.
# shellcheck source=release-lib.sh
source "$(dirname "$0")/release-lib.sh"
: "${TINTARA_BUILD_DIR:?}"
fresh=$TINTARA_BUILD_DIR/release-work/guide-pictures
rm -rf "$fresh"
TINTARA_SCREENSHOTS_ON_DISPLAY=1 bash "$TINTARA_SOURCE_DIR/scripts/screenshots.sh" "$fresh"

docs=$TINTARA_SOURCE_DIR/docs
# The pictures the guide links (images/...) and those the README links (docs/images/...).
pictures_of() {
  grep -o -E "\]\($2[^)]+\)" "$1" | sed -E "s|^\]\($2(.*)\)$|\1|" || true
}
guide=$(pictures_of "$docs/USER-GUIDE.md" images/)
readme=$(pictures_of "$TINTARA_SOURCE_DIR/README.md" docs/images/)
[ -n "$guide" ] || fail "the guide links no pictures"
grep -qx main-window.png <<<"$readme" || fail "the README does not show the main window"
for picture in $(sort -u <<<"$guide"$'\n'"$readme"); do
  [ -f "$docs/images/$picture" ] || fail "docs/images/$picture is linked but missing"
  [ -f "$fresh/$picture" ] || fail "scripts/screenshots.sh makes no $picture"
  committed=$(identify -format '%w x %h' "$docs/images/$picture")
  window=$(identify -format '%w x %h' "$fresh/$picture")
  [ "$committed" = "$window" ] ||
    fail "docs/images/$picture is $committed, its window $window: run scripts/screenshots.sh"
  echo "$picture: $committed, as its window"
done
rm -rf "$fresh"
echo "PASS: every picture the guide and the README link is there, at its window's size"
