#!/usr/bin/env bash
# Measures what the build costs on a chosen number of cores, in a build
# folder of its own configured as the README's (the compiler cache off, so
# every figure is real compile work):
#   clean build, the header check CI builds, test run (with the
#   ThreadSanitizer build and runs test.sh ends with), the sanitized fuzz
#   replay CI runs after it (its build and replays), rebuild after
#   touching one .cpp of world/, after touching a header included across
#   world/, after touching each of the five widest headers (those the most
#   compiled objects include, as the clean build's recorded dependencies,
#   `ninja -t deps`, tell; QX_MEASURE_WIDE names others instead), and after
#   touching a source of scenes/ (with the test executables that relinked:
#   none of a floor below).
#   tools/measure_build.sh [cores, default 2] [build folder, default build-measure]
# The script pins itself to that many processors (the last ones, with
# taskset), so every step, the race tests' build among them, runs on them.
# QX_MEASURE_CCACHE=1 keeps the compiler cache on for the clean build (the
# figure of a fresh clone; the touch rebuilds always compile for real);
# QX_MEASURE_TESTS=0 leaves out the test run; QX_MEASURE_HEADERS=0 the header check;
# QX_MEASURE_CMAKE_ARGS adds configure options (e.g. -DQX_UNITY_BUILD=OFF).
# The machine's load is printed with the figures: compare runs under like load.
# Each figure with a target is printed beside it (on 2 cores: clean build +
# tests 30 min, and so CI's steps with the header check; a wide header's
# touch 2 min, one .cpp 10 s); the targets hold for 2 cores, where a missed
# one fails the run (exit 1) after every figure is printed; other core counts
# print them for comparison only.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
cores=${1:-2}
dir=${2:-build-measure}
touched_cpp=${QX_MEASURE_CPP:-world/EffectSpawner.cpp}
touched_header=${QX_MEASURE_HEADER:-world/EffectSpawner.h}
wide_headers=${QX_MEASURE_WIDE:-}
touched_upper=${QX_MEASURE_UPPER:-scenes/MainScene.cpp}
[ "${QX_MEASURE_CCACHE:-0}" = 1 ] || export CCACHE_DISABLE=1
if [ -z "${QX_MEASURE_PINNED:-}" ] && command -v taskset > /dev/null; then
  last=$(( $(nproc) - 1 ))
  first=$(( last - cores + 1 ))
  [ "$first" -ge 0 ] || first=0
  QX_MEASURE_PINNED="$first-$last" exec taskset -c "$first-$last" "$PWD/tools/$(basename "$0")" "$@"
fi
export CMAKE_BUILD_PARALLEL_LEVEL="$cores"

seconds() { local start=$1; echo $(( $(date +%s) - start )); }
# target <seconds> <limit>: the limit beside a figure, and whether it holds.
target() { if [ "$1" -le "$2" ]; then echo "target $2 s: met"; else echo "target $2 s: MISSED"; fi; }
# Prints the wall seconds; the processor seconds of the build (user and
# system, all its processes) go to $dir/last-build.cpu: on a loaded machine
# they are the steadier figure. Arguments go to cmake --build (a target).
timed_build() {
  local start
  start=$(date +%s)
  /usr/bin/time -f '%U %S' -o "$dir/last-build.time" cmake --build "$dir" -j"$cores" "$@" > "$dir/last-build.log" 2>&1 ||
    { tail -20 "$dir/last-build.log"; exit 1; }
  awk '{ printf "%d", $1 + $2 }' "$dir/last-build.time" > "$dir/last-build.cpu"
  seconds "$start"
}
cpu() { cat "$dir/last-build.cpu"; }
# The project's five headers that the most compiled objects include, from
# the build's recorded dependencies: "path objects" lines, widest first.
widest_headers() {
  # A compile that ran records its headers by absolute path, one the
  # compiler cache answered by the path its command named (relative to the
  # build folder): both are brought to the path below the project root, and
  # each object counts a header once.
  ninja -C "$dir" -t deps | awk -v root="$PWD" -v build="$(cd "$dir" && pwd)" '
    function normal(path,   parts, n, i, out, depth, kept) {
      n = split(path, parts, "/")
      depth = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (depth > 0) depth--; continue }
        kept[++depth] = parts[i]
      }
      out = ""
      for (i = 1; i <= depth; i++) out = out "/" kept[i]
      return out
    }
    /^[^ ].*: #deps/ { object = $1 }
    # The header check compiles each header alone: not what a touch rebuilds.
    /^    / && object !~ /qx_header_check/ {
      path = $1
      if (path !~ /\.(h|hh|hpp)$/) next
      if (path !~ /^\//) path = build "/" path
      path = normal(path)
      # Headers of the system and those the build generates are not counted.
      if (index(path, root "/") != 1 || index(path, build "/") == 1) next
      path = substr(path, length(root) + 2)
      if (!((object, path) in seen)) { seen[object, path] = 1; count[path]++ }
    }
    END { for (path in count) print count[path], path }' | sort -k1,1nr -k2,2 > "$dir/header-includes.txt"
  head -n 5 "$dir/header-includes.txt" | awk '{ print $2, $1 }'
}
steps() { grep -c '^\[' "$dir/last-build.log" || true; }

rm -rf "$dir"
echo "load before: $(uptime)"
# shellcheck disable=SC2086
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QX_MEASURE_CMAKE_ARGS:-} > /dev/null
clean=$(timed_build)
clean_steps=$(steps)
clean_cpu=$(cpu)

# The header check CI builds after the build (every header compiled alone).
headers=0
headers_cpu=0
headers_steps=0
if [ "${QX_MEASURE_HEADERS:-1}" != 0 ]; then
  headers=$(timed_build --target check_headers)
  headers_steps=$(steps)
  headers_cpu=$(cpu)
fi

export CCACHE_DISABLE=1
tests=0
tests_cpu=0
tsan=0
fuzz_sanitized=0
if [ "${QX_MEASURE_TESTS:-1}" != 0 ]; then
start=$(date +%s)
# As test.sh runs them: half again as many tests at once as processors.
/usr/bin/time -f '%U %S' -o "$dir/last-test.time" env QX_TEST_PROCESSORS="$cores" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir "$dir" -j"$(( cores * 3 / 2 ))" > "$dir/last-test.log" 2>&1 || {
  grep -E "tests passed|Failed|\*\*\*" "$dir/last-test.log" | tail -20
}
tests=$(seconds "$start")
tests_cpu=$(awk '{ printf "%d", $1 + $2 }' "$dir/last-test.time")
# The ThreadSanitizer build and runs that test.sh ends with.
start=$(date +%s)
tools/tsan_tests.sh "$dir" > "$dir/last-tsan.log" 2>&1 || tail -20 "$dir/last-tsan.log"
tsan=$(seconds "$start")
# The fuzz replays under ASan and UBSan that CI runs after test.sh.
start=$(date +%s)
CMAKE_BUILD_PARALLEL_LEVEL="$cores" QX_TEST_PROCESSORS="$cores" tools/fuzz_replay_sanitized.sh "$dir" > "$dir/last-fuzz-sanitized.log" 2>&1 || tail -20 "$dir/last-fuzz-sanitized.log"
fuzz_sanitized=$(seconds "$start")
fi

touch "$touched_cpp"
cpp=$(timed_build)
cpp_steps=$(steps)
cpp_cpu=$(cpu)

touch "$touched_header"
header=$(timed_build)
header_steps=$(steps)
header_cpu=$(cpu)

wide_lines=()
if [ -z "$wide_headers" ]; then
  widest=$(widest_headers)
  [ -n "$widest" ] || { echo "no header found in the build's recorded dependencies" >&2; exit 1; }
else
  widest=$(for wide in $wide_headers; do echo "$wide -"; done)
fi
while read -r wide objects; do
  touch "$wide"
  wide_time=$(timed_build)
  included="included by $objects objects"
  [ "$objects" != - ] || included="named in QX_MEASURE_WIDE"
  wide_lines+=("$(printf 'touch %-40s%4d s  (%s; %s steps, %s s of processor time)  %s' "$wide:" "$wide_time" \
    "$included" "$(steps)" "$(cpu)" "$(target "$wide_time" 120)")")
  # Each as it is measured (a long run shows its progress).
  echo "${wide_lines[-1]}" >&2
done <<< "$widest"

touch "$touched_upper"
upper=$(timed_build)
upper_steps=$(steps)
relinked=$( (grep -o 'Linking CXX executable tests/[a-z_]*' "$dir/last-build.log" || true) | sed 's|.*tests/||' | tr '\n' ' ')

{
echo "load after: $(uptime)"
printf 'cores: %s (processors %s)\n' "$cores" "${QX_MEASURE_PINNED:-any}"
printf 'clean build:              %4d s  (%s steps, %s s of processor time)\n' "$clean" "$clean_steps" "$clean_cpu"
printf 'test run:                 %4d s  (%s; %s s of processor time)\n' "$tests" "$(grep -E 'tests passed' "$dir/last-test.log" 2>/dev/null || echo 'not run')" "$tests_cpu"
# A sum with a step left out is no figure for the target.
sum_target() {
  if [ "${QX_MEASURE_TESTS:-1}" = 0 ] || { [ "${2:-}" = headers ] && [ "${QX_MEASURE_HEADERS:-1}" = 0 ]; }; then
    echo "a step not run: no target"
  else
    target "$1" 1800
  fi
}
printf 'race tests (TSan):        %4d s  (their build and runs)\n' "$tsan"
printf 'clean build + tests:      %4d s  %s\n' $(( clean + tests + tsan )) "$(sum_target $(( clean + tests + tsan )))"
printf 'header check:             %4d s  (%s steps, %s s of processor time)\n' "$headers" "$headers_steps" "$headers_cpu"
printf 'fuzz replay (ASan+UBSan): %4d s  (its build and replays)\n' "$fuzz_sanitized"
ci=$(( clean + headers + tests + tsan + fuzz_sanitized ))
printf 'CI: build, headers, tests, fuzz replay: %4d s  %s\n' "$ci" "$(sum_target "$ci" headers)"
printf 'touch %-20s%4d s  (%s steps, %s s of processor time)  %s\n' "$touched_cpp:" "$cpp" "$cpp_steps" "$cpp_cpu" "$(target "$cpp" 10)"
printf 'touch %-20s%4d s  (%s steps, %s s of processor time)  %s\n' "$touched_header:" "$header" "$header_steps" "$header_cpu" "$(target "$header" 120)"
for line in "${wide_lines[@]}"; do echo "$line"; done
printf 'touch %-20s%4d s  (%s steps; tests relinked: %s)\n' "$touched_upper:" "$upper" "$upper_steps" "${relinked:-none}"
} | tee "$dir/figures.txt"
# Every target holds for 2 cores: there a missed one fails the run.
if [ "$cores" = 2 ] && grep -q MISSED "$dir/figures.txt"; then
  echo "a target was missed" >&2
  exit 1
fi
