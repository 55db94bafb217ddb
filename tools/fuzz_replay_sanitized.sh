#!/usr/bin/env bash
# The fuzz replay program (fuzz_tests) under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build of its own inside the given build
# folder: only fuzz_tests and the floors and test libraries it links (no
# client executable, no other test executable, no benchmark). It is
# compiled by clang, as the libFuzzer build (tools/fuzz.sh) is: clang's
# -fsanitize=undefined holds every check of GCC's and the check of a float
# converted to an integer that cannot hold it besides, and this build takes
# clang half the processor time g++ took (about 240 s against 490 s). The
# floors are static libraries here: clang links its sanitizer runtime into
# executables only, so a shared floor, which must resolve every symbol it
# uses (--no-undefined), could not. The floors are unoptimised (-O0): with
# the sanitizers' checks a floor compiled in a fifth less processor time
# than at -Og (g++: world/ 221 s against 270 s), while the replays took some
# 20 s of processor time more (120 s against 101 s), and the checks lose
# nothing unoptimised; the replay program's own sources are compiled as
# every test's, unoptimised too. Nothing rebuilds this build a source at a
# time, so its floors' unity batches are twice the default build's (24
# sources): a batch pays its headers once for twice the code (g++: world/
# 64 s of processor time against 75 s). Every target then replays its
# generated inputs and its corpus (tests/fuzz/corpus/<target>) once, as in
# the normal suite; a sanitizer report, a leak or a crash fails the run.
#   tools/fuzz_replay_sanitized.sh [--build-only] [build folder, default build]
# --build-only builds fuzz_tests and stops (CI builds it, then replays,
# beside the test suite at the lowest priority).
# QX_TEST_PROCESSORS caps the replays run at once (default: the processors
# this process may use); CMAKE_BUILD_PARALLEL_LEVEL the compile jobs.
set -euo pipefail
build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
fi
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
out="${1:-build}/fuzz-sanitized"
# The check of a float converted to an integer that cannot hold it is asked
# for by name as well (GCC's -fsanitize=undefined leaves it out).
flags="-O0 -g -DNDEBUG -fsanitize=float-cast-overflow"
# The compilers are named, not taken from CC and CXX: a folder configured
# with others before is configured anew.
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DQX_SANITIZE=ON -DQX_SHARED_FLOORS=OFF -DQX_BUILD_BENCH=OFF -DQX_UNITY_BATCH_SIZE=24 \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$flags" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$flags" > /dev/null
cmake --build "$out" --target fuzz_tests
[ "$build_only" = 1 ] && exit 0
# The targets are the tests named after them (tests/fuzz/CMakeLists.txt),
# each with the suite's test environment and the sanitizer settings.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir "$out" -R '^Fuzz' --output-on-failure -j"${QX_TEST_PROCESSORS:-$(nproc)}"
