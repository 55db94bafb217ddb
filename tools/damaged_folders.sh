#!/usr/bin/env bash
# Runs the client in damaged copies of the sample folder (tools/MakeSampleFolder):
# each of 35 data files of the road missing, empty, cut in half, or random,
# the client on a virtual display of its own up to the server list (or into
# the world, for the files the world reads), each run bounded by the road's
# step limits and waiting on the client's log. Each row is classified
# (refused with a box, box naming no file, logged and went on, silent,
# crashed, hung) and the table between the "damaged-folders" markers of
# tools/README.md is rewritten. Exits non-zero while any row is not refused
# with the file named or logged.
#   tools/damaged_folders.sh [build dir] [parallel runs]   (default build 3)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
build="${1:-build}"
parallel="${2:-3}"
tests="$build/tests/main_tests"
[ -x "$tests" ] || { echo "damaged_folders: $tests is not built (cmake --build $build)"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The undamaged roads, whose logs the rows compare with.
timeout 900 "$tests" --gtest_also_run_disabled_tests --gtest_filter='Roads/DamagedFolderBaseline.*' > "$work/baseline.out" 2>&1 ||
  { cat "$work/baseline.out"; echo "damaged_folders: the undamaged road failed"; exit 1; }

# The rows, shared out over parallel runs.
pids=()
for ((i = 0; i < parallel; i++)); do
  GTEST_TOTAL_SHARDS="$parallel" GTEST_SHARD_INDEX="$i" QX_DAMAGE_REPORT="$work/rows-$i.tsv" \
    timeout 7200 "$tests" --gtest_also_run_disabled_tests --gtest_filter='Rows/DamagedFolderRun.*' \
    > "$work/shard-$i.out" 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

cat "$work"/rows-*.tsv > "$work/rows.tsv" 2>/dev/null || true
rows=$(wc -l < "$work/rows.tsv")
python3 - "$work/rows.tsv" tools/README.md <<'PY'
import sys
rows_path, readme_path = sys.argv[1], sys.argv[2]
order = ["missing", "empty", "half", "random"]
cells = {}
files = []
for line in open(rows_path, encoding="utf-8", errors="replace"):
    parts = line.rstrip("\n").split("\t")
    if len(parts) < 3:
        continue
    path, damage, outcome = parts[0], parts[1], parts[2]
    evidence = parts[3] if len(parts) > 3 else ""
    if path not in files:
        files.append(path)
    cells[(path, damage)] = (outcome, evidence)
short = {"refused with a box": "box", "logged and went on": "logged"}
table = ["| file | " + " | ".join(order) + " |", "| --- |" + " --- |" * len(order)]
for path in files:
    row = [f"`{path}`"]
    for damage in order:
        outcome, _ = cells.get((path, damage), ("not run", ""))
        row.append(short.get(outcome, outcome.upper()))
    table.append("| " + " | ".join(row) + " |")
counts = {}
for outcome, _ in cells.values():
    counts[outcome] = counts.get(outcome, 0) + 1
summary = ", ".join(f"{n} {o}" for o, n in sorted(counts.items()))
lines = ["<!-- damaged-folders begin: written by tools/damaged_folders.sh -->",
         f"{len(cells)} rows: {summary}. \"box\": refused with a message box that, or a log line beside it, names the file; \"logged\": a log line names the file and the client went on.",
         ""] + table + ["", "The line each row was judged by:", ""]
for path in files:
    for damage in order:
        outcome, evidence = cells.get((path, damage), ("not run", ""))
        if evidence:
            lines.append(f"- `{path}` {damage}: {evidence.replace('`', chr(39))}")
lines.append("<!-- damaged-folders end -->")
text = open(readme_path, encoding="utf-8").read()
begin = text.find("<!-- damaged-folders begin")
end = text.find("<!-- damaged-folders end -->")
block = "\n".join(lines)
if begin >= 0 and end >= 0:
    text = text[:begin] + block + text[end + len("<!-- damaged-folders end -->"):]
else:
    text = text.rstrip("\n") + "\n\n## Damaged game folders\n\n" + block + "\n"
open(readme_path, "w", encoding="utf-8").write(text)
print(summary)
PY
cp "$work/rows.tsv" "$build/damaged-folders.tsv"
echo "damaged_folders: $rows rows, kept in $build/damaged-folders.tsv; table in tools/README.md"
! grep -qvP '\t(refused with a box|logged and went on)\t' "$build/damaged-folders.tsv"
