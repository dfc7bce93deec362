#!/usr/bin/env bash
# Builds Tolvane (installing what is missing) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${TOLVANE_PACKAGES[@]}"
build_tolvane

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MSG
Tolvane is built, but there is no display to show its window on (neither DISPLAY nor
WAYLAND_DISPLAY is set). On a machine without a desktop, run it under a virtual display:

    sudo apt-get install xvfb
    xvfb-run -a -s "-screen 0 1024x768x24" ./run.sh
MSG
    exit 1
fi

exec "$TOLVANE_BUILD/app/tolvane" "$@"
