#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
# "#! launch FLAGS" adds runner flags to every launch (paths relative to the script's folder). A line
# "#! restart [FLAGS]" ends one launch of the game and starts the next on the same data folder, with that
# line's own flags too (a later --clock, say); one before any command gives the first launch its flags.
# A script with a line "#! replay" is played twice, each time on a fresh data folder, and both runs must
# print the very same lines: one binary, one seed and one script give one result. "#! slow" leaves the
# journey out of the sanitizer pass (tests/CMakeLists.txt). The runner reads all of these as comments. An executable file beside the script with the extension .check is run after the
# last launch, with the data folder, to look at what the game left there.
set -euo pipefail
runner=$(realpath "$1")
script=$(realpath "$2")
shift 2
cd "$(dirname "$script")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays every launch of the script in turn on one fresh data folder.
play() {
    local data common=("$@") flags=() part=0 lines=0 line
    data=$(mktemp -d -p "$work")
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
                launch || { echo "in launch $((part + 1)) of $script" >&2; return 1; }
            fi
            part=$((part + 1))
            read -r -a flags <<< "${line#"#! restart"}"
            # Blank lines in place of the earlier launches' keep a failure's line number the script's own.
            for ((i = 1; i < lines; i++)); do echo; done > "$data/part$part.journey"
        fi
        printf '%s\n' "$line" >> "$data/part$part.journey"
    done < "$script"
    launch || { echo "in launch $((part + 1)) of $script" >&2; return 1; }
    local check=${script%.journey}.check
    if [[ -x $check ]]; then
        "$check" "$data"
    fi
}

if grep -q '^#! replay' "$script"; then
    play "$@" > "$work/first.out"
    play "$@" > "$work/second.out"
    if ! diff "$work/first.out" "$work/second.out" >&2; then
        echo "journey $script printed something else the second time" >&2
        exit 1
    fi
    cat "$work/first.out"
else
    play "$@"
fi
