#!/usr/bin/env bash
# The install target and the Debian package: cpack makes the package, its
# contents and dependencies are what a user needs; an install into a
# temporary prefix runs: the four programs' versions, the viewer on the sample
# list, the navigator with its settings file found through the link in bin/,
# manual pages that render without warnings, the icons at their sizes.
#
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/package-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
export WIN16_LOCK_DIR=$work  # the navigator's one-copy lock, apart from other runs
fail() { echo "FAIL: $*"; exit 1; }

# --- the package ------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/deb/intlist-readers_*.deb)
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/vektab /usr/bin/vektab-drive /usr/lib/intlist-readers/zepko \
            /usr/lib/intlist-readers/zepko-drive /usr/lib/intlist-readers/ZEPKO.INI \
            /usr/share/man/man1/vektab.1.gz /usr/share/man/man1/zepko.1.gz \
            /usr/share/man/man1/vektab-drive.1.gz /usr/share/man/man1/zepko-drive.1.gz \
            /usr/share/applications/zepko.desktop /usr/share/icons/hicolor/32x32/apps/zepko.png \
            /usr/share/icons/hicolor/64x64/apps/zepko.png /usr/share/icons/hicolor/128x128/apps/zepko.png \
            /usr/share/doc/intlist-readers/README.md /usr/share/doc/intlist-readers/using.md \
            /usr/share/doc/intlist-readers/copyright /usr/share/doc/intlist-readers/pictures/viewer-reference.png \
            /usr/share/doc/intlist-readers/pictures/navigator.png; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
for link in zepko zepko-drive; do
    grep -qx "/usr/bin/$link -> ../lib/intlist-readers/$link" "$work/contents" ||
        fail "/usr/bin/$link is no relative link to the program in lib/intlist-readers"
done
# Nothing of the build or the tests.
if grep -E '_tests?$|bench|fuzz|make_list|/include/|\.a$' "$work/contents"; then fail "the package holds build files"; fi
depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-dejavu-core libsdl2-2.0-0 libncursesw6 libfreetype6 libc6; do
    grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
# Nor a library nothing links (the layer draws its fonts through FreeType).
if grep -q "ttf" <<<"$depends"; then fail "Depends holds a library nothing uses: $depends"; fi
[ "$(dpkg-deb -f "$deb" Version)" = "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
    fail "the package's version is not the project's"

# --- an install into a prefix, and the programs run from there -------------
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for p in vektab vektab-drive zepko zepko-drive; do
    "$prefix/bin/$p" --version | grep -q "^$p (Interrupt List readers) " || fail "$p --version from the prefix"
done
mkdir "$work/lists"
cp "$src"/samples/parts/INTERRUP.* "$work/lists/"
answer=$(printf 'screen\nkey Esc\n' | "$prefix/bin/vektab-drive" --program "C:$work/lists/vektab")
grep -q 'INT AH AL  ' <<<"$answer" || fail "the installed viewer shows no reference list: ${answer:0:300}"
grep -q '{"exit": 0}' <<<"$answer" || fail "the installed viewer did not end with 0"
ls "$work/lists" | grep -qix 'interrup.idx' || fail "the installed viewer built no index beside the list"
answer=$(printf 'items 1000\n' | "$prefix/bin/zepko-drive" "$src/samples/list/INTERRUP.LST")
grep -q '"text": "(all categories)"' <<<"$answer" ||
    fail "the installed navigator did not read its ZEPKO.INI: ${answer:0:300}"
grep -q '{"exit": 0}' <<<"$answer" || fail "the installed navigator did not end with 0"
# The manual pages render, without a warning of the formatter.
command -v man >/dev/null || fail "man is missing (tools/deps.sh installs man-db)"
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^EXIT STATUS' || fail "$(basename "$page") has no EXIT STATUS"
done
# The icons: PNG files of 32, 64 and 128 pixels.
for size in 32 64 128; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zepko.png"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    [ "$(od -An -tu1 -j 16 -N 8 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')" = "$size $size" ] ||
        fail "$icon is not $size by $size"
done
grep -qx 'Exec=zepko %f' "$prefix/share/applications/zepko.desktop" || fail "the desktop entry does not start zepko"
desktop-file-validate "$prefix/share/applications/zepko.desktop" || fail "the desktop entry is not valid"
echo "package: $(basename "$deb"), $(wc -l <"$work/contents") entries; the prefix install runs"
