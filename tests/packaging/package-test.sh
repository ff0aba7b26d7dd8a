#!/usr/bin/env bash
# The Debian package as scripts/package builds it: lintian finds nothing in it (no error, no
# warning), and it holds what Debian's policy and the launcher need: the programs and modules
# in the private program folder, no maintainer script (private modules need no ldconfig), the
# copyright file, the changelog, a manual page of each program and tavimo-admin's completion;
# and the screenshots its metainfo names, under the homepage's address, are the pictures it
# ships in /usr/share/tavimo/screenshots.
# Usage: package-test.sh SOURCE_DIR
set -euo pipefail
src=$1

deb=$("$src/scripts/package")
. "$(dirname "$0")/checks.sh"
has() { grep -qx -- "$1" <<<"$files" || { echo "  missing: $1" >&2; return 1; }; }

# lintian's notice that it runs as root (as in a container) is about the run, not the package.
lintian_says() {
  lintian --fail-on error,warning "$deb" 2>&1 |
    grep -vx "running with root privileges is not recommended!" || true
  return "${PIPESTATUS[0]}"
}
check "lintian finds nothing" quiet lintian_says
files=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for file in /usr/bin/tavimo /usr/lib/$triplet/tavimo/tavimo /usr/lib/$triplet/tavimo/tavimo-admin \
  /usr/lib/$triplet/tavimo/tavimo-sound.so /usr/share/doc/tavimo/copyright \
  /usr/share/doc/tavimo/changelog.gz /usr/share/man/man1/tavimo.1.gz \
  /usr/share/man/man1/tavimo-admin.1.gz /usr/share/bash-completion/completions/tavimo-admin; do
  check "the package holds $file" has "$file"
done
control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
dpkg-deb --control "$deb" "$control"
check "no maintainer scripts" test ! -e "$control/postinst" -a ! -e "$control/postrm"
check "the manual page lists the commands" grep -q "dict find" \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/tavimo-admin.1.gz | zcat)

unpacked=$(mktemp -d)
trap 'rm -rf "$control" "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
metainfo=("$unpacked"/usr/share/metainfo/*.metainfo.xml)
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "${metainfo[0]}")
named=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "${metainfo[0]}")
shipped=$(find "$unpacked/usr/share/tavimo/screenshots" -type f -printf '%f\n' | sort)
check "the metainfo names screenshots" test -n "$named"
check "every screenshot's address is under the homepage" \
  test -z "$(grep -v "^${homepage}screenshots/[a-z-]*\.png\$" <<<"$named")"
check "the screenshots named are the files shipped" \
  same "$(sed 's|.*/||' <<<"$named" | sort)" "$shipped"
for shot in $shipped; do
  check "screenshot $shot is a picture of a window" \
    test "$(identify -format '%m %[fx:w>=400 && h>=250]' "$unpacked/usr/share/tavimo/screenshots/$shot")" = "PNG 1"
done
check "the metainfo is valid" appstreamcli validate --pedantic --no-net "${metainfo[0]}"

[ "$failures" -eq 0 ] && echo "package: every check passed"
exit $((failures > 0))
