#!/usr/bin/env bash
# Runs one journey script on a fresh data folder: run.sh RUNNER SCRIPT [runner flags...]
set -euo pipefail
runner=$1
script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$runner" --data-dir "$data" "$@" "$script"
