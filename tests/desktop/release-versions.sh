#!/bin/sh
# The project's version (CMakeLists.txt) is the newest release everywhere a player or a
# package manager reads it: the software-centre release list, the package changelog and the
# manual pages' footers. A version raised in one place only fails here.
# Usage: release-versions.sh VERSION METAINFO CHANGELOG MANPAGE...
set -eu
version=$1 metainfo=$2 changelog=$3
shift 3
failed=0
agree() {
    [ "$2" = "$version" ] || { echo "$1 says $2, the project is $version"; failed=1; }
}
agree "$metainfo" "$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")"
agree "$changelog" "$(dpkg-parsechangelog -l "$changelog" -S Version)"
for page in "$@"; do
    agree "$page" "$(sed -n 's/^\.TH .* "Mosaiko \([^"]*\)".*/\1/p' "$page")"
done
exit $failed
