#!/bin/sh
# Once the game's MIME description is installed, the desktop names its files by type: a puzzle
# made by mosaiko-cli and a template by their extensions, and also under names without one, by
# their magic; a photo stays a photo, so the magic claims nothing else. With the launcher entry
# installed too, both types open in the game.
# Usage: mime-types.sh MOSAIKO-CLI MIME-XML DESKTOP-ENTRY SCRATCH PICTURE.jpg
set -eu
cli=$1 xml=$2 entry=$3 out=$4 picture=$5
rm -rf "$out"
mkdir -p "$out/data/mime/packages" "$out/data/applications" "$out/files"
cp "$xml" "$out/data/mime/packages/"
cp "$entry" "$out/data/applications/"
# No desktop session here: xdg-mime asks the shared MIME database directly (through mimetype),
# the way file managers do.
export XDG_DATA_HOME="$out/data" XDG_DATA_DIRS=/usr/share XDG_CURRENT_DESKTOP=X-Generic
# update-mime-database only warns about what it does not understand, so any word from it fails.
update-mime-database "$out/data/mime" > "$out/update.log" 2>&1
if [ -s "$out/update.log" ]; then cat "$out/update.log"; exit 1; fi
update-desktop-database "$out/data/applications"

cd "$out/files"
"$cli" make "$picture" -o puzzle.mko --seed 1 --percent 10
cp puzzle.mko "saved puzzle"
# A template's header as the game reads it: a 15-byte string, then a version that is not read.
printf '\017\000\000\000PUZZLE TEMPLATE\000\000\000\000\000\000\000\000\000\000' > castle.klt
cp castle.klt "castle template"
cp "$picture" photo.jpg

failed=0
check() {
    found=$(xdg-mime query filetype "$1")
    if [ "$found" != "$2" ]; then
        echo "$1: expected $2, xdg-mime says $found"
        failed=1
    fi
}
check puzzle.mko application/x-mosaiko-puzzle
check "saved puzzle" application/x-mosaiko-puzzle
check castle.klt application/x-mosaiko-template
check "castle template" application/x-mosaiko-template
check photo.jpg image/jpeg
for type in application/x-mosaiko-puzzle application/x-mosaiko-template; do
    opener=$(xdg-mime query default $type)
    [ "$opener" = "$(basename "$entry")" ] || { echo "$type opens with '$opener'"; failed=1; }
done
exit $failed
