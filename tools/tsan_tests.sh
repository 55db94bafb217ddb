#!/usr/bin/env bash
# The worker lane pool's, the audio mixer's, the cloth lanes' and the large
# model body load's tests under ThreadSanitizer, in a small build of their
# own inside the given build folder (a race report fails the run):
#   tools/tsan_tests.sh [build folder, default build]
# Compiled by clang, which builds it in a quarter less processor time than
# g++ (37 s against 51 s) with the same checks. Older TSan runtimes cannot
# map their shadow memory under high address randomisation; such a run is
# repeated with randomisation off.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
tsan="${1:-build}/tsan"
cmake -S tests/tsan -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build "$tsan"
# run_tsan BINARY LOG: one test binary of that build, under that rule.
run_tsan() {
  if ! "$tsan/$1" --gtest_brief=1 > "$tsan/$2" 2>&1; then
    grep -q "unexpected memory mapping" "$tsan/$2" || { cat "$tsan/$2"; exit 1; }
    setarch "$(uname -m)" -R "$tsan/$1" --gtest_brief=1
  else
    cat "$tsan/$2"
  fi
}
run_tsan thread_lane_pool_tsan_tests last-run.log
run_tsan audio_mixer_tsan_tests audio-last-run.log
run_tsan cloth_lanes_tsan_tests cloth-last-run.log
run_tsan model_load_tsan_tests model-load-last-run.log
