#!/usr/bin/env bash
# Builds the RML engine's fuzz targets from the engine's own sources only
# (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a while from its seed corpus: far quicker than tools/fuzz.sh, which
# builds the whole tree. A crash, leak or sanitizer report fails it.
#   tools/fuzz_rml.sh [seconds per target, default 180] [target...]
# New inputs go to build-fuzz-rml/corpus/<target>; crash inputs to build-fuzz-rml/crashes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
seconds=${1:-180}
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(FuzzRmlDocument FuzzRcssStyleSheet FuzzRmlPaintValues FuzzRmlDataBindings FuzzRmlDataExpression
  FuzzRmlInputSequence FuzzRmlFormInput FuzzRmlAnimationText)
out=build-fuzz-rml
mkdir -p "$out/crashes" "$out/logs"
# The engine without its GL parts, and the few platform files it logs, reads and
# reaches the clipboard through.
sources=()
for source in html/rml/*.cpp; do
  case "$(basename "$source")" in
    RmlBatcher.cpp|RmlFontEngine.cpp|RmlOffscreenTarget.cpp|RmlSnapshot.cpp|RmlPainter.cpp|RmlPaintCache.cpp|RmlContextRender.cpp) ;;
    *) sources+=("$source") ;;
  esac
done
sources+=(platform/ErrorReport.cpp platform/ClientLog.cpp platform/DataFileSystem.cpp platform/GamePathResolver.cpp
  platform/Clipboard.cpp platform/TextConversion.cpp)
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1
status=0
for target in "${targets[@]}"; do
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. -I/usr/include/freetype2 -I/usr/include/SDL2 \
    "tests/fuzz/$target.cpp" "${sources[@]}" -lpugixml -lSDL2 -o "$out/$target"
  mkdir -p "$out/corpus/$target"
  if (cd "$out" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="crashes/$target-" "corpus/$target" "../tests/fuzz/corpus/$target" > "logs/$target.log" 2>&1); then
    echo "$target: clean ($(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$out/logs/$target.log" | grep -o '[0-9]*$') runs)"
  else
    echo "$target: FAILED, see $out/logs/$target.log"
    status=1
  fi
done
exit $status
