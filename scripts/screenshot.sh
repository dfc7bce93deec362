#!/usr/bin/env bash
# Takes the README's picture of the main window, as it shows on a virtual X display (Xvfb),
# installing what is missing and building first.
#   scripts/screenshot.sh [OUTPUT.png [SCRIPT.cfg [FIND]]]   default: docs/main-window.png, no
#   script; FIND is looked for in the find bar
# QT_SCALE_FACTOR=2 scripts/screenshot.sh out.png takes it at twice the pixel density.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

output="$(realpath -m "${1:-$TOLVANE_ROOT/docs/main-window.png}")"
script=()
[[ $# -ge 2 ]] && script=("$(realpath "$2")")
[[ $# -ge 3 ]] && script+=("$3")
ensure_packages "${TOLVANE_PACKAGES[@]}" xvfb xauth
build_tolvane
mkdir -p "$(dirname "$output")"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
# A screen large enough for the window at twice the density.
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
    "$TOLVANE_BUILD/tools/tolvane_screenshot" "$output" "${script[@]}"
echo "Wrote $output"
