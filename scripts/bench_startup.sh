#!/usr/bin/env bash
# Start-up of Tolvane against a bare Qt window, side by side under one Xvfb display, in a
# Release build: the medians of interleaved runs and their ratios.
#     scripts/bench_startup.sh [--runs N]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${TOLVANE_PACKAGES[@]}" xvfb xauth libx11-dev libxdamage-dev
release="$TOLVANE_ROOT/build-release"
cmake -S "$TOLVANE_ROOT" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$release" --target tolvane bare_window startup_ratio >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" \
    "$release/bench/startup_ratio" "$@" "$release/app/tolvane" "$release/bench/bare_window"
