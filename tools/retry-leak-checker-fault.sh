#!/usr/bin/env bash
# Runs a test under the sanitizer build, and once more if the leak checker itself crashed at exit.
# The checker stops every thread with ptrace to scan memory; now and then its own tracer dies of a
# segmentation fault while the GL driver's worker threads are still about, after every test has
# passed. That is the tool failing, not the test, so it earns one more run; a leak the checker does
# find ("detected memory leaks") or any other failure is reported as it stands.
set -uo pipefail
# The test list read at build time is passed through untouched: a second run would list every test twice.
for arg in "$@"; do
    [[ $arg == --gtest_list_tests ]] && exec "$@"
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [[ $status -ne 0 ]] && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
    echo "retry-leak-checker-fault: the leak checker crashed (exit $status); running once more" >&2
    "$@"
    status=$?
fi
exit "$status"
