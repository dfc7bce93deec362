#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads from there: the
# program, its desktop entry, its icons and its AppStream metainfo, all named by one id.
# Usage: check_install.sh BUILD_DIR APP_ID SITE_ADDRESS VERSION
set -euo pipefail
build=$1
id=$2
site=$3
version=$4
source "$(dirname "${BASH_SOURCE[0]}")/installed_files.sh"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Exactly these files: nothing missing, nothing left over from an earlier build.
if ! diff <(installed_files "$id" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort); then
    fail "the files installed differ from those expected (< expected, > installed)"
fi
[ -x "$prefix/bin/tolvane" ] || fail "bin/tolvane is not executable"
man_page="$prefix/share/man/man1/tolvane.1.gz"
if command -v groff >/dev/null; then
    warnings="$(zcat "$man_page" | groff -man -Tascii -ww -z 2>&1)"
    [ -z "$warnings" ] || fail "the manual page does not format cleanly: $warnings"
    zcat "$man_page" | groff -man -Tascii -P-cbou 2>/dev/null | grep -q -- '--check FILE' ||
        fail "the manual page does not cover --check"
else
    zcat "$man_page" | grep -q 'check' || fail "the manual page does not cover --check"
fi
zcat "$man_page" | grep -qx "\.B tolvane $version" ||
    fail "the manual page does not give --version as tolvane $version"
for size in $ICON_SIZES; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not $size x $size"
done

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

grep -qx "Exec=tolvane" "$desktop" || fail "the desktop entry does not start tolvane"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<image>$site/" "$metainfo" || fail "the screenshot is not on $site"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" ||
    fail "the metainfo's own license is not CC0-1.0"
# No licence is claimed for the program until the repository holds one.
! grep -q "project_license" "$metainfo" || fail "the metainfo names a project license"

[ "$failures" -eq 0 ] && echo "Installed files: all checks passed."
exit $((failures > 0))
