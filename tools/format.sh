#!/usr/bin/env bash
# Rewrites every C++ file of the tree (tracked or new) as .clang-format wants it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs -0 -r clang-format -i
