#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
# A line "#flags: ..." in the script adds runner flags (a saved profile to start from, say).
set -euo pipefail
runner=$1
script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
read -r -a flags <<<"$(sed -n 's/^#flags: //p' "$script" | head -n 1)"
"$runner" --data-dir "$data" "${flags[@]}" "$@" "$script"
