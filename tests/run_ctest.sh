#!/usr/bin/env bash
# Runs the tests of a build with ctest, which counts a skipped test as passed.
# On CI (CI=true or CI=1), where every part the tests need is installed, a test that
# did not run fails the run as well, by name.
#
#   tests/run_ctest.sh BUILD-FOLDER CTEST-OPTIONS...
set -euo pipefail
source "$(dirname "$0")/support/missing_part.sh"
build=$(cd "${1:?the build folder}" && pwd)
shift
results=$build/Testing/ctest-results.xml

status=0
rm -f "$results"
ctest --test-dir "$build" --no-tests=error --output-on-failure --output-junit "$results" "$@" || status=$?
on_ci || exit "$status"

# Every test case that ran is "run" or "fail"; the others were skipped or
# disabled.
[[ -f $results ]] || {
  echo "FAIL: ctest wrote no results to $results" >&2
  exit 1
}
not_run=$(sed -n 's/.*<testcase name="\([^"]*\)".* status="\(notrun\|disabled\)".*/\1 (\2)/p' "$results")
if [[ -n $not_run ]]; then
  echo "FAIL: on CI every test must run; these did not:" >&2
  echo "$not_run" >&2
  exit 1
fi
exit "$status"
