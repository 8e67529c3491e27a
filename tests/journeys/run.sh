#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
#
# A line `restart [runner flags...]` ends the game there, quitting normally, and boots it again on the
# same data folder, with those flags added for the rest of the script: what a player finds after
# closing and reopening the game. A script that opens with `restart FLAGS` boots with them from the
# start. Paths in flags are relative to the script's folder. A failure names the part and its line.
set -euo pipefail
runner=$(realpath "$1")
script=$(realpath "$2")
shift 2
cd "$(dirname "$script")"
data=$(mktemp -d)
parts=$(mktemp -d)
trap 'rm -rf "$data" "$parts"' EXIT
awk -v dir="$parts" '
    BEGIN { n = 1; out = dir "/1.journey"; printf "" > out; printf "" > (dir "/1.flags") }
    $1 == "restart" {
        n++; out = dir "/" n ".journey"; printf "" > out
        $1 = ""; print > (dir "/" n ".flags"); next
    }
    { print > out }
' "$script"
count=$(find "$parts" -name '*.journey' | wc -l)
extra=()
for ((part = 1; part <= count; part++)); do
    read -r -a more <"$parts/$part.flags" || true
    extra+=("${more[@]}")
    # A part of only comments (before an opening restart) boots nothing.
    if ! grep -qv '^[[:space:]]*\(#.*\)\?$' "$parts/$part.journey"; then
        continue
    fi
    if ! "$runner" --data-dir "$data" "$@" "${extra[@]}" "$parts/$part.journey"; then
        echo "journey $script failed in part $part of $count" >&2
        exit 1
    fi
done
