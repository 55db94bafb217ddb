#!/usr/bin/env bash
# Runs every benchmark program three times on a virtual display, each run with
# three repetitions and only the aggregates reported as JSON, and prints one
# row per benchmark that reports a "ratio": the median of the three runs'
# median ratios, each run's ratio, the median bound and each run's where
# the benchmark reports one (the counter ratio_bound: the baseline over the
# least that the memory, the driver or the interface's calls let any path
# doing the same work take), the target and whether it held. A target holds when every run
# holds it, each against its own run's bound; "held" is yes or "no (k of 3
# runs)". A bound is what no path doing the same work can beat on this
# machine in the same run, so a run whose ratio passes its own bound shows
# a bound that is none: its row is "broken bound (k of 3 runs)" and fails,
# whatever the target. Fails when a program fails or its JSON does not
# parse, when a target is not held or a bound is broken. The machine's load
# is printed with the table (the figures are meant to be taken beside other
# work).
#   tools/bench_ratios.sh [build dir] [program...]   (default: build, every program)
# QX_BENCH_RUNS (default 3) and QX_BENCH_REPETITIONS (default 3) change the counts.
# Run over every program, or given the name "idle", it also measures the idle
# login scene QX_BENCH_RUNS times with tools/idle_cpu.sh (QX_IDLE_SECONDS,
# default 30, each) and reports its ratio, the driver's floor over the idle
# client's main thread, as the row IdleLoginMainThread.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
shift $(( $# > 0 ? 1 : 0 ))
runs="${QX_BENCH_RUNS:-3}"
repetitions="${QX_BENCH_REPETITIONS:-3}"
programs=()
idle=0
for name in "$@"; do
  if [ "$name" = idle ]; then idle=1; else programs+=("$name"); fi
done
all=$(( $# == 0 ? 1 : 0 ))
[ "$all" = 0 ] || idle=1
if [ "$all" = 1 ]; then
  for program in "$build"/bench/*Bench; do
    [ -x "$program" ] && programs+=("$(basename "$program")")
  done
fi
if [ ${#programs[@]} -eq 0 ] && [ "$idle" = 0 ]; then
  echo "bench_ratios: no benchmark programs in $build/bench" >&2
  exit 1
fi
command -v xvfb-run > /dev/null || { echo "bench_ratios: xvfb-run is not installed" >&2; exit 1; }

out="$(mktemp -d /tmp/qx-bench-ratios-XXXXXX)"
trap 'rm -rf "$out"' EXIT
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
failed=0
for program in "${programs[@]}"; do
  for run in $(seq 1 "$runs"); do
    json="$out/$program.$run.json"
    # The benchmarks write temporary folders of their own; run them in one.
    if ! (cd "$out" && xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/$program" --benchmark_format=json \
        --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
        > "$json" 2> "$out/$program.$run.log"); then
      echo "bench_ratios: $program failed on run $run:" >&2
      tail -n 5 "$out/$program.$run.log" >&2
      failed=1
      rm -f "$json"
      break
    fi
  done
done
# The idle login scene: each run's ratio goes into a report of the
# benchmarks' shape, so the table below reads it as it reads theirs.
if [ "$idle" = 1 ]; then
  for run in $(seq 1 "$runs"); do
    log="$out/idle.$run.log"
    QX_IDLE_SECONDS="${QX_IDLE_SECONDS:-30}" tools/idle_cpu.sh "$build" > "$log" 2>&1 || true
    ratio=$(sed -n 's/^ratio (the floor over the main thread[^:]*: \([0-9.]*\)$/\1/p' "$log")
    if [ -z "$ratio" ]; then
      echo "bench_ratios: the idle measurement gave no ratio on run $run:" >&2
      grep -v '^ALSA' "$log" | tail -n 5 >&2
      failed=1
      break
    fi
    printf '{"benchmarks": [{"name": "IdleLoginMainThread", "run_name": "IdleLoginMainThread", "aggregate_name": "median", "ratio": %s}]}\n' \
      "$ratio" > "$out/IdleLoginMainThread.$run.json"
  done
fi
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$out" "$runs" "$(nproc)" "$load_before" "$load_after" "$all" <<'EOF' || failed=1
import glob, json, os, re, statistics, sys

out, runs, cores, load_before, load_after = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
every_program = sys.argv[6] == "1"

# (name pattern, kind, value): "at least" a fixed ratio, or "of bound" a
# share of the benchmark's own bound in the same run.
# Every ratio is the baseline's time over the work's (higher is better):
#   batching: a plain append of the same triangles' vertices / the layer,
#     its bound the append over the larger of the calls through the
#     interface and the store of the triangles' bytes (the store alone for
#     the forwarders);
#   crowd flush: the same frame drawn command by command / the crowd paths,
#     its bound the single draws over the capture plus the frame's
#     triangles rasterised in their cheapest form (placed before timing,
#     each polygon's corners once, one indexed draw per texture);
#   model loads: a raw read of the file / the load, its bound the read over
#     the largest of the works every load does (bringing the bytes in, the
#     deciphering, the keys' quaternions); a deciphering load holds half its
#     bound, the ciphers' own speeds lying fourfold apart;
#   ground pass: the replay of the pass's own draws from its buffer / the pass;
#   post-processed frame: the classic frame / the sample's post-processed
#     frame at half size with FSR1 (argument 4), at least 0.5;
#   pose lanes: one lane / the pool's lanes, its bound the lanes the machine
#     gives the run (the affinity mask's processors, no more than the pool
#     has) sharing the work from their soonest arrivals of the run (the
#     waking a job's lanes always pay), the loaded figure (the lanes' mean
#     arrival and dispatch under this machine's load, no bound: lanes that
#     come sooner than the mean pass it) printed beside it;
#   idle login: the driver's floor (present_floor) / the idle client's main
#     thread, at least 1 / 1.5.
TARGETS = [
    (r"^BM_CompatBatching100kVertices(ThroughForwarders)?$", "at least", 0.7),
    (r"^BM_CrowdFlush$", "of bound", 0.85),
    (r"^BM_LoadPlainModel$", "at least", 0.5),
    (r"^BM_LoadCipheredModel/\d+$", "of bound", 0.5),
    (r"^BM_GroundPassVsReplay$", "at least", 0.8),
    (r"^BM_PostProcessFrame/4$", "at least", 0.5),
    (r"^BM_CharacterPoseLanes/lanes:\d+$", "of bound", 0.5),
    (r"^IdleLoginMainThread$", "at least", 1 / 1.5),
]

def target_of(name):
    for pattern, kind, value in TARGETS:
        if re.match(pattern, name):
            return kind, value
    return None

def bound_of(counters):
    return counters.get("ratio_bound")

ratios, bounds, loaded, order, bad = {}, {}, {}, [], False
for path in sorted(glob.glob(os.path.join(out, "*.json"))):
    try:
        with open(path) as f:
            report = json.load(f)
    except ValueError as error:
        print(f"bench_ratios: {os.path.basename(path)} is not JSON: {error}", file=sys.stderr)
        bad = True
        continue
    for entry in report.get("benchmarks", []):
        if entry.get("aggregate_name") != "median" or entry.get("error_occurred"):
            continue
        name = entry.get("run_name", entry["name"])
        name = re.sub(r"/(manual_time|real_time|iterations:\d+)", "", name)
        if "ratio" not in entry:
            continue
        if name not in ratios:
            order.append(name)
            ratios[name], bounds[name], loaded[name] = [], [], []
        ratios[name].append(entry["ratio"])
        if "ratio_bound_loaded" in entry:
            loaded[name].append(entry["ratio_bound_loaded"])
        bound = bound_of(entry)
        if bound is not None:
            bounds[name].append(bound)

# A run holds a target when its own ratio reaches it (a share of the bound:
# of its own run's bound); the row holds when every run does. A missed fixed
# target is missed, however near the ratio came to its bound.
def run_held(kind, value, ratio, bound):
    if kind == "of bound":
        return "no" if bound is None else ("yes" if ratio >= value * bound else "no")
    return "yes" if ratio >= value else "no"

# A run breaks its bound when its ratio passes the bound it measured.
def run_broke_bound(ratio, bound):
    return bound is not None and ratio > bound

rows = []
for name in order:
    ratio = statistics.median(ratios[name])
    bound = statistics.median(bounds[name]) if bounds[name] else None
    each = ", ".join(f"{r:.3f}" for r in ratios[name])
    target = target_of(name)
    run_bounds = bounds[name] if len(bounds[name]) == len(ratios[name]) else [bound] * len(ratios[name])
    broken = sum(run_broke_bound(r, b) for r, b in zip(ratios[name], run_bounds))
    if target is None:
        target_text, held = "-", "-"
    else:
        kind, value = target
        if kind == "of bound":
            target_text = f"{value:g} x bound" if bound is None else f"{value:g} x {bound:.3g} = {value * bound:.3g}"
        else:
            target_text = f">= {value:g}"
        verdicts = [run_held(kind, value, r, b) for r, b in zip(ratios[name], run_bounds)]
        missed = verdicts.count("no")
        if len(ratios[name]) < runs:
            held = f"no ({len(ratios[name])} of {runs} runs)"
        elif kind == "of bound" and bound is None:
            held = "no (no bound)"
        elif missed:
            held = f"no ({len(verdicts) - missed} of {len(verdicts)} runs)"
        else:
            held = "yes"
    if broken:
        held = f"broken bound ({broken} of {len(ratios[name])} runs)"
    if held.startswith("no") or broken:
        bad = True
    bound_text = "-" if bound is None else f"{bound:.3f}"
    if len(bounds[name]) > 1:
        bound_text += " (" + ", ".join(f"{b:.3f}" for b in bounds[name]) + ")"
    if loaded[name]:
        bound_text += f" (loaded figure {statistics.median(loaded[name]):.3f})"
    rows.append((name, f"{ratio:.3f}", each, bound_text, target_text, held))

missing = [p for (p, _, _) in TARGETS if not any(re.match(p, name) for name in order)]

print(f"load average (1, 5, 15 min) on {cores} cores: {load_before} before, {load_after} after")
print(f"{runs} runs each, median of the runs' medians")
header = ("benchmark", "median ratio", "runs", "bound", "target", "held")
widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
print("| " + " | ".join(h.ljust(w) for h, w in zip(header, widths)) + " |")
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for row in rows:
    print("| " + " | ".join(str(c).ljust(w) for c, w in zip(row, widths)) + " |")
if every_program:
    for pattern in missing:
        print(f"no ratio for the benchmarks with a target: {pattern}")
        bad = True
sys.exit(1 if bad else 0)
EOF
exit "$failed"
