#!/bin/sh
# Makes the Debian package from the build folder into OUT, as a maintainer would: cpack -G DEB.
# Usage: package.sh BUILD-DIR OUT
set -eu
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
ls "$out"/mosaiko_*.deb
