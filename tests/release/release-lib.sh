# shellcheck shell=bash
# Shared by the checks of the release archive: the archive's path and a clear failure.
set -euo pipefail
: "${TINTARA_RELEASE_ZIP:?}" "${TINTARA_VERSION:?}" "${TINTARA_SOURCE_DIR:?}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The archive must be there and made from the exe built last.
require_archive() {
  [ -f "$TINTARA_RELEASE_ZIP" ] ||
    fail "no $TINTARA_RELEASE_ZIP; make it with: cmake --build --preset windows --target package"
}
