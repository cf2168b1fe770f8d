#!/bin/sh
# The package installed under a scratch prefix: the programs are where the desktop entry and
# the manual pages say, the desktop finds every file the freedesktop places name, and the
# installed companion finds the installed data on its own (no path given).
# Usage: package-installed.sh OUT (the folder package.sh filled)
set -eu
out=$1
deb=$(ls "$out"/mosaiko_*.deb)
root="$out/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
missing=0
for file in games/mosaiko bin/mosaiko-cli \
            share/applications/org.mosaiko.Mosaiko.desktop \
            share/metainfo/org.mosaiko.Mosaiko.metainfo.xml \
            share/mime/packages/org.mosaiko.Mosaiko.xml \
            share/icons/hicolor/scalable/apps/mosaiko.svg \
            share/icons/hicolor/scalable/mimetypes/application-x-mosaiko-puzzle.svg \
            share/icons/hicolor/scalable/mimetypes/application-x-mosaiko-template.svg \
            share/man/man6/mosaiko.6.gz share/man/man6/mosaiko-cli.6.gz \
            share/doc/mosaiko/copyright share/doc/mosaiko/changelog.gz \
            share/mosaiko/PuzzleSets share/mosaiko/puzzle.htb; do
    [ -e "$usr/$file" ] || { echo "missing: /usr/$file"; missing=1; }
done
[ $missing -eq 0 ] || exit 1

cli="$usr/bin/mosaiko-cli"
"$cli" check-edges > "$out/check-edges.txt"
"$cli" make "$usr/share/mosaiko/Samples/Dragonfly.jpg" -o "$out/installed.mko" --seed 3 --percent 20
"$cli" info "$out/installed.mko" | grep -q '"magic": *"KLOMPADOR"'
