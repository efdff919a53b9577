#!/usr/bin/env bash
# Building the release a second time from the same sources, from scratch in another
# folder, gives the same archive byte for byte: no time of the build and no path of the
# build folder ends up in it.
# shellcheck source=release-lib.sh
source "$(dirname "$0")/release-lib.sh"
: "${TINTARA_BUILD_DIR:?}"
require_archive

second=$TINTARA_BUILD_DIR/release-work/second-build
rm -rf "$second"
mkdir -p "$(dirname "$second")"
# The windows preset's toolchain and settings; the package needs only the exe and the
# guide's text, not every target.
(cd "$TINTARA_SOURCE_DIR" &&
  cmake --preset windows -B "$second" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$second.log" 2>&1) ||
  { cat "$second.log"; fail "configuring the second build failed"; }
nice -n 5 cmake --build "$second" -j 2 --target tintara tintara_readme >>"$second.log" 2>&1 ||
  { tail -40 "$second.log"; fail "the second build failed"; }
(cd "$second" && cpack >>"$second.log" 2>&1) || { tail -20 "$second.log"; fail "cpack failed"; }

name=$(basename "$TINTARA_RELEASE_ZIP")
cmp "$second/$name" "$TINTARA_RELEASE_ZIP" ||
  fail "the second build's archive differs from $TINTARA_RELEASE_ZIP (was the package made from these sources?)"
cmp "$second/$name.sha256" "$TINTARA_RELEASE_ZIP.sha256" || fail "the checksum files differ"
echo "PASS: a second build from scratch in $second gave the same $name ($(stat -c %s "$second/$name") bytes)"
rm -rf "$second" "$second.log"
