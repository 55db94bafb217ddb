#!/usr/bin/env bash
# Builds the fuzz targets as libFuzzer binaries (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in every library) and runs each for a while,
# starting from its seed corpus; a crash, leak or sanitizer report fails it.
#   tools/fuzz.sh [seconds per target, default 180] [parallel runs, default 2] [target...]
# New inputs go to build-fuzz/corpus/<target>; crash inputs to build-fuzz/crashes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
seconds=${1:-180}
jobs=${2:-2}
shift $(( $# > 2 ? 2 : $# ))
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON \
  -DQX_BUILD_BENCH=OFF -DQX_UNITY_BUILD=OFF > /dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/Fuzz*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build build-fuzz --target "${targets[@]}"
mkdir -p build-fuzz/crashes build-fuzz/logs
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export QX_HEADLESS_DIALOGS=1 SDL_AUDIODRIVER=dummy
# The targets that read settings keep their files in a temporary folder of
# their own; HOME and the registry file point into the build tree too.
export HOME="$PWD/build-fuzz/home" XDG_CONFIG_HOME="$PWD/build-fuzz/home/.config"
export QX_REGISTRY_FILE="$PWD/build-fuzz/home/registry.ini"
mkdir -p "$XDG_CONFIG_HOME"
# Absolute paths: some targets work in a folder of their own.
run_one() {
  local target=$1 fuzz="$root/build-fuzz"
  mkdir -p "$fuzz/corpus/$target"
  if "$fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$fuzz/crashes/$target-" \
      "$fuzz/corpus/$target" "$root/tests/fuzz/corpus/$target" > "$fuzz/logs/$target.log" 2>&1; then
    echo "$target: clean ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz/logs/$target.log" | grep -o '[0-9]*$') runs)"
  else
    echo "$target: FAILED, see build-fuzz/logs/$target.log"
    return 1
  fi
}
root=$PWD
export -f run_one
export seconds root
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
