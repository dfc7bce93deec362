# Shared by run.sh, test.sh and screenshot.sh: install what is missing, then configure and build.
# Each step says what it does; a step with nothing to do says nothing.
# Source it; it defines functions only.

TOLVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TOLVANE_BUILD="$TOLVANE_ROOT/build"

# Debian packages that building and running need.
TOLVANE_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev
    fonts-liberation fonts-dejavu-core)

ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Missing Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    local log
    log="$(mktemp)"
    echo "Updating the package lists (apt-get update)..."
    if ! "${sudo[@]}" apt-get update -q >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "apt-get update failed." >&2
        return 1
    fi
    echo "Installing them and what they need (apt-get install)..."
    # apt's own lines for each download and each package set up; the rest goes to the log.
    local status=0
    (
        set -o pipefail
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
            -o Dpkg::Use-Pty=0 "${missing[@]}" 2>&1 | tee "$log" |
            { grep --line-buffered -E '^(Get:[0-9]+ |Setting up )' || true; } |
            sed -u 's/^/  /'
    ) || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing ${missing[*]} failed." >&2
        return 1
    fi
    rm -f "$log"
}

# True unless Ninja says there is nothing to do; other generators are simply run.
needs_building() {
    [ -f "$TOLVANE_BUILD/build.ninja" ] || return 0
    ! cmake --build "$TOLVANE_BUILD" -- -n 2>/dev/null | grep -q '^ninja: no work to do'
}

build_tolvane() {
    if [ ! -f "$TOLVANE_BUILD/CMakeCache.txt" ]; then
        echo "Configuring the build in $TOLVANE_BUILD (cmake)..."
        local generator=()
        command -v ninja >/dev/null && generator=(-G Ninja)
        local log
        log="$(mktemp)"
        if ! cmake -S "$TOLVANE_ROOT" -B "$TOLVANE_BUILD" "${generator[@]}" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        rm -f "$log"
    fi
    needs_building || return 0
    local jobs
    jobs="$(nproc)"
    echo "Building Tolvane (cmake --build, $jobs jobs at a time)..."
    if ! cmake --build "$TOLVANE_BUILD" --parallel "$jobs"; then
        echo "Build failed." >&2
        return 1
    fi
}
