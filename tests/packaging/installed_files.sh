# The files that installing Tolvane puts under its prefix, one a line, for the application id
# given. Sourced by the install and package checks.

installed_files() {
    local id=$1
    echo "bin/tolvane"
    echo "share/man/man1/tolvane.1.gz"
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    local size
    for size in $ICON_SIZES; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
}

# The sizes a desktop looks for in the hicolor theme.
ICON_SIZES="16 24 32 48 64 128 256"
