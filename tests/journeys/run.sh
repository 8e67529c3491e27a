#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
# A line "#flags: ..." in the script adds runner flags (say a saved day); a file beside the script with
# the extension .restart is played next on the same data folder, as the game started again.
set -euo pipefail
runner=$1
script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
read -r -a flags <<<"$(sed -n 's/^#flags: //p' "$script")"
"$runner" --data-dir "$data" "${flags[@]}" "$@" "$script"
again=${script%.journey}.restart
if [[ -f $again ]]; then
    "$runner" --data-dir "$data" "$@" "$again"
fi
