#!/usr/bin/env bash
# Fails when any C++ file differs from what .clang-format would write.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' \
    | xargs -0 -r clang-format --dry-run --Werror
