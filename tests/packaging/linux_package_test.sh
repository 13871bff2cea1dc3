#!/usr/bin/env bash
# Usage: linux_package_test.sh BUILD_DIR WORK_DIR
# Installs the build into a private prefix and checks the tree; makes the .deb with CPack, checks
# its control data and contents, unpacks it into a private root and starts the program from there
# (on a virtual display, taking a screenshot of its first screen).
set -euo pipefail
build=${1:?build dir}
work=${2:?work dir}
rm -rf "$work"
mkdir -p "$work"

failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}

# --- cmake --install -------------------------------------------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
id=ph.velmor.reviewer
check "bin/velmor links to the program folder" test "$(readlink "$prefix/bin/velmor")" = ../lib/velmor/velmor
check "program" test -x "$prefix/lib/velmor/velmor"
check "application library" test -f "$prefix/lib/velmor/data/app.so"
check "a question bank" test -f "$prefix/lib/velmor/data/app_assets/assets/data/deckman/competence1.json"
check "font licences" test -f "$prefix/lib/velmor/licenses/fonts/BebasNeue-OFL-1.1.txt"
check "font licences" test -f "$prefix/lib/velmor/licenses/fonts/MaterialIcons-Apache-2.0.txt"
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    check "icon $size" test -f "$icon"
    check "icon $size is ${size} pixels wide" test "$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(struct.unpack(">I", d[16:20])[0])' "$icon")" = "$size"
done
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "metainfo is valid" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# --- CPack .deb --------------------------------------------------------------------------------
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/packages") >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
deb=$(ls "$work"/packages/*.deb | head -n1)
check "a .deb was made" test -f "$deb"
control=$(dpkg-deb -f "$deb")
echo "$control"
check "package name" grep -qx "Package: velmor" <<<"$control"
check "depends on Qt" grep -q "^Depends:.*libqt6widgets6" <<<"$control"
check "depends on the X11 platform plugin" grep -q "^Depends:.*qt6-qpa-plugins" <<<"$control"
check "depends on simdjson" grep -q "^Depends:.*libsimdjson" <<<"$control"
check "depends on SQLite" grep -q "^Depends:.*libsqlite3" <<<"$control"
contents=$(dpkg-deb -c "$deb")
check "installs under /usr" grep -q " ./usr/lib/velmor/data/app.so$" <<<"$contents"
check "installs the desktop entry" grep -q " ./usr/share/applications/$id.desktop$" <<<"$contents"
check "installs the metainfo" grep -q " ./usr/share/metainfo/$id.metainfo.xml$" <<<"$contents"

root=$work/root
dpkg-deb -x "$deb" "$root"
shot=$work/first-screen.png
mkdir -m 700 "$work/runtime"
status=0
timeout 120 xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" VELMOR_INSTANCE_NAME=velmor-package-test \
    "$root/usr/bin/velmor" --screenshot "$shot" >"$work/run.log" 2>&1 || status=$?
check "the unpacked program ran and ended with 0 (was $status)" test "$status" = 0
check "the unpacked program drew its first screen" test -s "$shot"

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
