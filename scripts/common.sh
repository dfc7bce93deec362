# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Source it; it defines functions only.

TOLVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TOLVANE_BUILD="$TOLVANE_ROOT/build"

# Debian packages that building and running need.
TOLVANE_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation
    fonts-dejavu-core)

ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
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
    if ! { "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing ${missing[*]} failed." >&2
        return 1
    fi
    rm -f "$log"
}

build_tolvane() {
    local log
    log="$(mktemp)"
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    if [ ! -f "$TOLVANE_BUILD/CMakeCache.txt" ]; then
        if ! cmake -S "$TOLVANE_ROOT" -B "$TOLVANE_BUILD" "${generator[@]}" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
    fi
    if ! cmake --build "$TOLVANE_BUILD" --parallel >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Build failed." >&2
        return 1
    fi
    rm -f "$log"
}
