#!/bin/sh
# The manual page of mosaiko-cli describes every command and option its --help lists, and both
# manual pages format without a warning from man.
# Usage: cli-manual.sh MOSAIKO-CLI MANPAGE-DIR
set -eu
cli=$1 dir=$2
failed=0
# Commands are the first word of the indented lines under "Commands:"; options start with "--".
help=$("$cli" --help)
words=$(printf '%s\n' "$help" | sed -n '/^Commands:/,$p' |
        sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p; s/^ *\(--[a-z-]*\).*/\1/p' | sort -u)
[ -n "$words" ] || { echo "nothing read from --help"; exit 1; }
# man writes "\-" for a hyphen; the page's text as man shows it is what the reader sees.
text=$(MANWIDTH=200 man -l "$dir/mosaiko-cli.6" 2>/dev/null)
for word in $words; do
    printf '%s\n' "$text" | grep -q -e "$word\\b" || { echo "mosaiko-cli.6 does not describe $word"; failed=1; }
done
for page in "$dir/mosaiko.6" "$dir/mosaiko-cli.6"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings"; failed=1; }
done
exit $failed
