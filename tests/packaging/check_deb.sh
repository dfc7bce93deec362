#!/usr/bin/env bash
# Builds the Debian package with cpack into a temporary folder and checks what it holds and
# what it depends on.
# Usage: check_deb.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1
id=$2
version=$3
source "$(dirname "${BASH_SOURCE[0]}")/installed_files.sh"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
shopt -s nullglob
packages=("$out"/*.deb)
if [ ${#packages[@]} -ne 1 ]; then
    echo "FAIL: cpack made ${#packages[@]} .deb files instead of one"
    exit 1
fi
deb=${packages[0]}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Exactly these files under /usr: nothing missing, nothing left over from an earlier build.
if ! diff <(installed_files "$id" | sed 's|^|./usr/|' | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort); then
    fail "the files in $(basename "$deb") differ from those expected (< expected, > packaged)"
fi

[ "$(dpkg-deb -f "$deb" Package)" = tolvane ] || fail "the package is not named tolvane"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
grep -q "libqt6widgets6" <<<"$depends" || fail "the dependencies do not name libqt6widgets6"

[ "$failures" -eq 0 ] && echo "Debian package: all checks passed."
exit $((failures > 0))
