#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
#
# A line `restart [runner flags...]` ends the game there, quitting normally, and boots it again on the
# same data folder, with those flags added for the rest of the script: what a player finds after
# closing and reopening the game. A script that opens with `restart FLAGS` boots with them from the
# start. Paths in flags are relative to the script's folder. A failure names the part and its line.
#
# A script whose first line is `# replay` is played twice, each time on a fresh data folder, and both
# runs must print the very same lines: one binary, one seed and one script give one result.
set -euo pipefail
runner=$(realpath "$1")
script=$(realpath "$2")
shift 2
cd "$(dirname "$script")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v dir="$work" '
    BEGIN { n = 1; out = dir "/1.journey"; printf "" > out; printf "" > (dir "/1.flags") }
    $1 == "restart" {
        n++; out = dir "/" n ".journey"; printf "" > out
        $1 = ""; print > (dir "/" n ".flags"); next
    }
    { print > out }
' "$script"
count=$(find "$work" -name '*.journey' | wc -l)

# Plays every part in turn on one fresh data folder.
play() {
    local data
    data=$(mktemp -d -p "$work")
    local extra=() more=()
    for ((part = 1; part <= count; part++)); do
        read -r -a more <"$work/$part.flags" || true
        extra+=("${more[@]}")
        # A part of only comments (before an opening restart) boots nothing.
        if ! grep -qv '^[[:space:]]*\(#.*\)\?$' "$work/$part.journey"; then
            continue
        fi
        if ! "$runner" --data-dir "$data" "$@" "${extra[@]}" "$work/$part.journey"; then
            echo "journey $script failed in part $part of $count" >&2
            return 1
        fi
    done
}

if [[ $(head -n 1 "$script") == "# replay" ]]; then
    play "$@" >"$work/first.out"
    play "$@" >"$work/second.out"
    if ! diff "$work/first.out" "$work/second.out" >&2; then
        echo "journey $script printed something else the second time" >&2
        exit 1
    fi
    cat "$work/first.out"
else
    play "$@"
fi
