#!/usr/bin/env bash
# The exe unpacked from the release archive into a fresh folder runs under Wine: it
# writes the colorization of a window brought to the front and, closed, writes
# Tintara.ini beside itself.
# shellcheck source=release-lib.sh
source "$(dirname "$0")/release-lib.sh"
require_archive
# shellcheck source=../e2e/e2e-lib.sh
source "$TINTARA_SOURCE_DIR/tests/e2e/e2e-lib.sh"
e2e_begin release-unpacked-run

(cd "$E2E_WORK" && cmake -E tar xf "$TINTARA_RELEASE_ZIP")
exe=$E2E_WORK/Tintara/tintara.exe
[ -f "$exe" ] || fail "no Tintara/tintara.exe in the archive"
[ ! -e "$E2E_WORK/Tintara/Tintara.ini" ] || fail "the archive holds a settings file"

export TINTARA_STANDIN_PEERS="green32"
start_tintara "$exe"
probe wait-main normal >/dev/null
wait_for_peers
wait_for_log '^write Color=0000FF00 '
probe post-close >/dev/null
wait_program_end
grep -q 'Color_Mode=(use center color)' "$E2E_WORK/Tintara/Tintara.ini" ||
  fail "no Tintara.ini with the colour mode beside the unpacked exe"
echo "PASS: the unpacked exe colours a window brought to the front and saves Tintara.ini"
