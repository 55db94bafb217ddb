#!/usr/bin/env bash
# The seconds of the end-to-end roads, by suite, as tests/main/RoadSeconds.txt
# keeps them for the shard writer (tests/AddTestShards.cmake): one line per
# road suite, its name and the mean seconds of its roads (rounded up).
#   tools/road_seconds.sh [folder, default build] > tests/main/RoadSeconds.txt
# A folder of gtest XML reports (a run with QX_TEST_REPORTS=<folder>) is
# read as it is; a build folder has its roads run first as CI runs them:
# three shards at once on two processors (QX_ROAD_CPUS, default 13,14).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
folder="${1:-build}"
if [ -e "$folder/CTestTestfile.cmake" ]; then
  reports=$(mktemp -d)
  trap 'rm -rf "$reports"' EXIT
  # A failed road still has its time; the table is what is asked for.
  QX_TEST_PROCESSORS=2 QX_TEST_REPORTS="$reports" taskset -c "${QX_ROAD_CPUS:-13,14}" \
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$folder" -R '^main_tests[.]' -j3 > "$reports/ctest.log" 2>&1 || true
  folder="$reports"
elif ! compgen -G "$folder/*.xml" > /dev/null; then
  echo "road_seconds.sh: $folder is neither a build folder nor a folder of gtest XML reports" >&2
  exit 1
fi
echo "# The mean seconds of a road of each end-to-end suite (tools/road_seconds.sh);"
echo "# the shard writer sizes the roads' shards and their COST by them."
cat "$folder"/*.xml |
  sed -n 's/.*<testcase name="[^"]*".* status="run".* time="\([0-9.]*\)".* classname="\([^"]*EndToEnd[^"]*\)".*/\2 \1/p' |
  awk '{ sum[$1] += $2; count[$1]++ }
       END { for (s in sum) { m = sum[s] / count[s]; r = int(m); if (r < m || r == 0) r++; print s, r } }' |
  LC_ALL=C sort
