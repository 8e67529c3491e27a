#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
# A script whose first line is "#!runner FLAGS" is run with those flags too (words split on blanks), so
# that it can begin on a saved day with `--set KEY=TEXT`.
set -euo pipefail
runner=$1
script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
extra=()
read -r first < "$script" || true
if [[ $first == "#!runner "* ]]; then
    read -r -a extra <<< "${first#\#!runner }"
fi
"$runner" --data-dir "$data" "${extra[@]}" "$@" "$script"
