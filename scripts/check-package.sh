#!/usr/bin/env bash
# Builds the Debian package in the build folder and checks what it holds: the program folder
# with the program, its function library, its templates and its help, the quorvel link into it,
# the desktop entry naming the installed program (not the folder the package was staged in), the
# icon, and the library dependencies that dpkg-shlibdeps found; where the tests are built, that
# the packaged library binds. Exits non-zero when anything is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"

fail() {
  echo "package check: $*" >&2
  exit 1
}

cmake --build "$BUILD_DIR" --target Quorvel Kelvane
made=$(cd "$BUILD_DIR" && cpack -G DEB)
echo "$made"
package=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$made")
[ -f "$package" ] || fail "no package made"

echo "== contents of $package"
dpkg-deb -c "$package"
dpkg-deb -f "$package" Package Version Depends Recommends

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"

entry="$unpacked/usr/share/applications/quorvel.desktop"
[ -f "$entry" ] || fail "no desktop entry"
program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
case "$program" in
  /usr/*/quorvel/Quorvel) ;;
  *) fail "the desktop entry starts '$program', not a program under /usr" ;;
esac
folder=$(dirname "$program")
[ -x "$unpacked$program" ] || fail "no program $program"
[ -f "$unpacked$folder/Kelvane.dll" ] || fail "no function library in $folder"
[ -f "$unpacked$folder/template.txt" ] || fail "no starter templates in $folder"
[ -f "$unpacked$folder/help/ReadMe.htm" ] || fail "no help document in $folder"
[ "$(readlink -f "$unpacked/usr/bin/quorvel")" = "$unpacked$program" ] ||
  fail "usr/bin/quorvel does not lead to $program"
[ -f "$unpacked/usr/share/icons/hicolor/scalable/apps/quorvel.svg" ] || fail "no icon"
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$package" Depends)" ||
  fail "the dependencies do not name the Qt libraries"
# The program folder works as installed: the start-up probe of the tests, put beside the
# packaged (stripped) library, binds it and shows the window.
probe="$BUILD_DIR/tests/app/quorvel_probe"
if [ -x "$probe" ]; then
  cp "$probe" "$unpacked$folder/probe"
  started=$(cd / && QT_QPA_PLATFORM=offscreen timeout 60 "$unpacked$folder/probe" quit 2>/dev/null) ||
    fail "the probe in the program folder failed: $started"
  grep -q '^registry: [1-9]' <<<"$started" && ! grep -q '^message:' <<<"$started" ||
    fail "the packaged library does not bind: $started"
else
  echo "package check: no start-up probe built in $BUILD_DIR; the packaged library is not tried"
fi
echo "package check: $package holds the program folder $folder, the link, the desktop entry and the icon"
