#!/bin/sh
# Debian's own checker finds no error in the package; its warnings and notes are printed for
# the reader.
# Usage: package-lintian.sh OUT (the folder package.sh filled)
set -eu
deb=$(ls "$1"/mosaiko_*.deb)
lintian --fail-on error --display-info --tag-display-limit 0 "$deb"
