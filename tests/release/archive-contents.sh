#!/usr/bin/env bash
# The release archive holds exactly Tintara/ with the stripped exe of this build, the
# licence and the guide as Windows text, in a fixed order, and its checksum file
# verifies.
# shellcheck source=release-lib.sh
source "$(dirname "$0")/release-lib.sh"
: "${TINTARA_EXE:?}" "${TINTARA_NM:?}" "${TINTARA_BUILD_DIR:?}"
require_archive

listing=$(cmake -E tar tf "$TINTARA_RELEASE_ZIP")
expected=$'Tintara/\nTintara/LICENSE.txt\nTintara/README.txt\nTintara/tintara.exe'
[ "$listing" = "$expected" ] || fail "the archive holds:"$'\n'"$listing"

folder=$(dirname "$TINTARA_RELEASE_ZIP")
name=$(basename "$TINTARA_RELEASE_ZIP")
[ "$name" = "Tintara-$TINTARA_VERSION-win64.zip" ] || fail "the archive is named $name"
[ "$(wc -l <"$TINTARA_RELEASE_ZIP.sha256")" = 1 ] || fail "the checksum file is not one line"
(cd "$folder" && sha256sum --check --strict "$name.sha256") || fail "the checksum does not verify"

work=$TINTARA_BUILD_DIR/release-work/archive-contents
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cmake -E tar xf "$TINTARA_RELEASE_ZIP")
unpacked=$work/Tintara

cmp -s "$unpacked/tintara.exe" "$TINTARA_EXE" ||
  fail "the archive's tintara.exe is not the one built last ($TINTARA_EXE); make the package again"
"$TINTARA_NM" "$unpacked/tintara.exe" 2>&1 | grep -q 'no symbols' ||
  fail "the archive's tintara.exe carries symbols"

# Both texts for Notepad: every line ends in CR LF, and only ASCII.
for text in LICENSE.txt README.txt; do
  if grep -q -v $'\r$' "$unpacked/$text"; then fail "$text has a line without CR LF"; fi
  if LC_ALL=C grep -q -P '[^\x09\x0A\x0D\x20-\x7E]' "$unpacked/$text"; then
    fail "$text holds other characters than ASCII"
  fi
done
tr -d '\r' <"$unpacked/LICENSE.txt" | cmp -s - "$TINTARA_SOURCE_DIR/LICENSE" ||
  fail "LICENSE.txt is not LICENSE"
# The guide as text: headings underlined, pictures and Markdown gone, the version in.
readme=$(tr -d '\r' <"$unpacked/README.txt")
sed -n 2p <<<"$readme" | grep -q -x -E '=+' || fail "README.txt does not start with the guide's underlined title"
grep -qF "Tintara-$TINTARA_VERSION-win64.zip" <<<"$readme" || fail "README.txt does not name this archive"
if grep -q -E '!\[|\]\(|<version>|\*\*|`' <<<"$readme"; then
  fail "README.txt keeps Markdown: $(grep -m1 -E '!\[|\]\(|<version>|\*\*|`' <<<"$readme")"
fi

rm -rf "$work"
echo "PASS: the archive holds Tintara/ with the stripped exe, LICENSE.txt and README.txt; checksum OK"
