#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
# A line "#flags: ..." in the script adds runner flags (say a saved day); a file beside the script with
# the extension .restart is played next on the same data folder, as the game started again (with its own
# "#flags:" line), and an executable .check beside it is then run with the data folder.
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
    read -r -a flags <<<"$(sed -n 's/^#flags: //p' "$again")"
    "$runner" --data-dir "$data" "${flags[@]}" "$@" "$again"
fi
check=${script%.journey}.check
if [[ -x $check ]]; then
    "$check" "$data"
fi
