#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. `./test.sh sanitize` uses the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
