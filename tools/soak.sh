#!/usr/bin/env bash
# A long run in the demo world: the demo server with a crowd, the client on a
# virtual display of its own, the auto-hunt helper on, a walk through the
# gate (and a warp back) every few minutes, windows opened and closed and chat
# lines sent between them. Every 15 s it prints the client's resident memory,
# open file descriptors and log sizes; at the end it says whether the session
# was kept, memory after the two-minute warm-up grew no more than its bound
# (6 MB over the twenty minutes after it) and the log stayed within its bound,
# and exits non-zero when not.
#   tools/soak.sh [minutes] [crowd] [build dir]     (default 22 150 build)
# QX_SOAK_GATE_EVERY_S sets the gap between gate walks (default 180 s, 0 none),
# QX_SOAK_BOUND_KB the bound (kB over 20 minutes; a shorter run has its share);
# tests/main/SoakRunTest.cpp lists the other settings. The samples are kept
# in <build dir>/soak-report.tsv.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
minutes="${1:-22}"
crowd="${2:-150}"
build="${3:-build}"
tests="$build/tests/main_tests"
[ -x "$tests" ] || { echo "soak: $tests is not built (cmake --build $build)"; exit 2; }
report="$PWD/$build/soak-report.tsv"
seconds=$((minutes * 60))
# The whole run is bounded: the road into the world, the run and the close.
QX_SOAK_SECONDS="$seconds" QX_SOAK_CROWD="$crowd" QX_SOAK_REPORT="$report" \
  timeout --kill-after=30 $((seconds + 900)) \
  "$tests" --gtest_also_run_disabled_tests --gtest_filter='SoakRun.*'
echo "soak: samples in $report"
