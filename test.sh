#!/usr/bin/env bash
# Builds Tolvane (installing what is missing) and runs the whole test suite headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

# The saved scripts are also run through a real Quake 3 engine server; the installed files and
# the Debian package are checked with the desktop's and Debian's own tools.
ensure_packages "${TOLVANE_PACKAGES[@]}" ioquake3-server desktop-file-utils appstream dpkg-dev file \
    clang-format
build_tolvane

# The tree never drifts from .clang-format.
"$TOLVANE_ROOT/scripts/check_format.sh"

export QT_QPA_PLATFORM=offscreen
cd "$TOLVANE_BUILD"
ctest --output-on-failure --timeout 300
