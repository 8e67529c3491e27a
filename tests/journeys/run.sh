#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
# "#! launch FLAGS" adds runner flags to every launch (paths relative to the script's folder). A line
# "#! restart [FLAGS]" ends one launch of the game and starts the next on the same data folder, with that
# line's own flags too (a later --clock, say); one before any command gives the first launch its flags. The
# runner reads both as comments. An executable file beside the script with the extension .check is run last,
# with the data folder, to look at what the game left there.
set -euo pipefail
runner=$(realpath "$1")
script=$(realpath "$2")
shift 2
cd "$(dirname "$script")"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
common=("$@")
flags=()
part=0
lines=0
: > "$data/part0.journey"
launch() { "$runner" --data-dir "$data" "${common[@]}" "${flags[@]}" "$data/part$part.journey"; }
while IFS= read -r line || [[ -n $line ]]; do
    lines=$((lines + 1))
    if [[ $line == "#! launch"* ]]; then
        read -r -a more <<< "${line#"#! launch"}"
        common+=("${more[@]}")
    elif [[ $line == "#! restart"* ]]; then
        # A restart before the first command only gives the first launch its flags.
        if grep -qv '^\s*\(#\|$\)' "$data/part$part.journey"; then
            launch || { echo "in launch $((part + 1)) of $script" >&2; exit 1; }
        fi
        part=$((part + 1))
        read -r -a flags <<< "${line#"#! restart"}"
        # Blank lines in place of the earlier launches' keep a failure's line number the script's own.
        for ((i = 1; i < lines; i++)); do echo; done > "$data/part$part.journey"
    fi
    printf '%s\n' "$line" >> "$data/part$part.journey"
done < "$script"
launch || { echo "in launch $((part + 1)) of $script" >&2; exit 1; }
check=${script%.journey}.check
if [[ -x $check ]]; then
    "$check" "$data"
fi
