#!/usr/bin/env bash
# The desktop entry, the application icons and the AppStream metainfo as `cmake --install` lays
# them out (with the launcher): each file valid as the desktop and software centres check it,
# and every name one file gives to another found where it points.
# Usage: desktop-files-test.sh BUILD_DIR
set -euo pipefail
build=$1

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
for component in desktop launcher; do
  cmake --install "$build" --component "$component" --prefix "$prefix" >/dev/null
done

. "$(dirname "$0")/checks.sh"
size_is() {  # size_is PNG WxH
  [ -f "$1" ] && [ "$(identify -format %wx%h "$1")" = "$2" ] || { echo "  $1: not $2" >&2; return 1; }
}

entries=("$prefix"/share/applications/*.desktop)
metainfos=("$prefix"/share/metainfo/*.metainfo.xml)
check "one desktop entry and one metainfo" test "${#entries[@]}" -eq 1 -a "${#metainfos[@]}" -eq 1
entry=${entries[0]}
metainfo=${metainfos[0]}

check "desktop entry valid" quiet desktop-file-validate "$entry"
check "metainfo valid" appstreamcli validate --pedantic --no-net "$metainfo"
# validate-tree also finds the desktop entry the metainfo's launchable names.
check "metainfo and its desktop entry valid together" appstreamcli validate-tree --no-net "$prefix"

program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
check "the entry's program is installed" test -x "$prefix/bin/$program"

icon=$(sed -n 's/^Icon=//p' "$entry")
hicolor=$prefix/share/icons/hicolor
check "scalable icon" test -f "$hicolor/scalable/apps/$icon.svg"
for size in 16 22 24 32 48 64 128 256 512; do
  png=$hicolor/${size}x${size}/apps/$icon.png
  check "$size x $size icon" size_is "$png" "${size}x${size}"
done

[ "$failures" -eq 0 ] && echo "desktop files: every check passed"
exit $((failures > 0))
