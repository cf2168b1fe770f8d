#!/bin/sh
# Debian's own checker finds no error in the package; its warnings are printed for the reader.
# Usage: package-lintian.sh OUT (the folder package.sh filled)
set -eu
deb=$(ls "$1"/mosaiko_*.deb)
lintian --fail-on error --no-tag-display-limit "$deb"
