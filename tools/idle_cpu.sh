#!/usr/bin/env bash
# Runs the real client idle on the server list a player waits on (a fresh
# sample game folder, the demo server answering it as ./setup.sh starts it)
# on a virtual display and prints the processor share of its main thread and
# of the whole process (percent of one core) over the measured time, then the
# same for present_floor, which shows the login scene's picture (one
# window-sized video quad, a 640 x 360 upload at 25 frames a second, swap)
# with the GL calls alone, at the client's own picture rate: only the 25 new
# video pictures a second while the video plays, with no clear (the quad
# covers the window, and the client's video picture skips it too), every
# frame of the limiter, cleared, when the login world moves instead. That is what the driver costs before
# any of the client's own work. The floor runs half the measured time just
# before the client and half just after it, and its figures are the means of
# the two, so a change in the machine's load over the run weighs on both
# sides alike. Usage:
#   tools/idle_cpu.sh [build dir]      (default: build)
# QX_IDLE_SECONDS (default 60) is the measured time, QX_IDLE_WARMUP (default 8)
# the start-up time left out before it (the client is on the server list by
# then). QX_IDLE_VIDEO=off leaves the login video out of the sample folder, so
# the scene shows its login world instead.
# Beside the main thread it prints the whole process, split into the client's
# own threads and the GL driver's rasterizer threads (named llvmpipe-N under
# the software renderer), and the floor's whole process. Each figure printed
# with a target fails the run (exit 1) when it misses it: the whole process
# is held to 10 % of a core with the video and 3 % without it, and the
# client's main thread over the floor's to 1.5 (the idle client costs its
# main thread at most half again what the driver alone does); then comes the
# same as a ratio in the benchmarks' direction, the floor over the main
# thread (tools/bench_ratios.sh holds it to at least 1 / 1.5). The run also
# fails when the client left the server list (the demo server sent it none
# during the measured time). Needs xvfb-run, and the client, demo_server,
# make_sample_folder and present_floor built in the build dir; the demo
# server takes the sample's ports (44405 and 55901), so no other may hold them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
seconds="${QX_IDLE_SECONDS:-60}"
warmup="${QX_IDLE_WARMUP:-8}"
client="$build/main/za2client"
writer="$build/tools/make_sample_folder"
server="$build/tools/demo_server"
floor="$build/tools/present_floor"
for tool in "$client" "$writer" "$server" "$floor"; do
  [ -x "$tool" ] || { echo "missing $tool (build it first)" >&2; exit 1; }
done

work="$(mktemp -d /tmp/qx-idle-cpu-XXXXXX)"
demo=""
trap '[ -z "$demo" ] || kill "$demo" 2>/dev/null || true; rm -rf "$work"' EXIT
# As ./setup.sh: the folder with its update publisher beside it, and the
# client as the executable its update check looks for.
"$writer" --publisher "$work/publisher" "$work/game" > /dev/null
cp "$client" "$work/game/Qxclient.exe"
mkdir -p "$work/config"

video="${QX_IDLE_VIDEO:-on}"
processLimit=10
# With the video the client draws a picture only when the video brings a new
# one; the moving login world is drawn on every frame.
floorPictures=pictures
if [ "$video" = off ]; then
  rm -f "$work/game/Data/Engine/bg_login.mpg"
  processLimit=3
  floorPictures=""
fi

# The demo server answers the client's update check and sends the server
# list, so the client idles where a player waits.
(cd "$work/game" && exec "$server" . --publish-updates ../publisher > "$work/demo-server.log" 2>&1) &
demo=$!
for _ in $(seq 100); do
  grep -q "connect server on" "$work/demo-server.log" && break
  kill -0 "$demo" 2>/dev/null || { echo "the demo server did not start:" >&2; cat "$work/demo-server.log" >&2; exit 1; }
  sleep 0.1
done
grep -q "connect server on" "$work/demo-server.log" || { echo "the demo server did not listen" >&2; exit 1; }

# Runs inside the virtual display: the floor's first half, then the client
# (its processor ticks read from /proc before and after the measured time),
# then the floor's second half in a window of the client's size.
measure='
  floorSeconds=$(( (QX_SECONDS + 1) / 2 ))
  floorMain() { sed -n "s/.*main thread \([0-9.]*\) % of a core.*/\1/p" "$1"; }
  floorProcess() { sed -n "s/.*process \([0-9.]*\) % of a core.*/\1/p" "$1"; }
  "$QX_FLOOR" "$floorSeconds" $QX_SIZE $QX_FLOOR_PICTURES > "$QX_WORK/floor.before.txt"
  cd "$QX_WORK/game"
  "$QX_CLIENT" & pid=$!
  sleep "$QX_WARMUP"
  kill -0 $pid 2>/dev/null || { echo "the client ended during start-up" >&2; exit 1; }
  grep -q "server list sent" "$QX_WORK/demo-server.log" || { echo "the client is not on the server list: the demo server sent it none" >&2; kill -TERM $pid; exit 1; }
  lists0=$(grep -c "server list sent" "$QX_WORK/demo-server.log")
  # Fields 14 and 15 of a stat line (after the parenthesised name) are the
  # user and system ticks.
  ticks() { sed "s/.*) //" "$1" | awk "{ print \$12 + \$13 }"; }
  # Every thread: its id, its kind (client or driver), its ticks.
  tasks() { for t in /proc/$pid/task/*; do
    case "$(cat $t/comm 2>/dev/null)" in llvmpipe*) kind=driver ;; *) kind=client ;; esac
    echo "${t##*/} $kind $(ticks $t/stat 2>/dev/null || echo 0)"; done | sort; }
  tasks > "$QX_WORK/tasks0"
  t0=$(date +%s.%N); main0=$(ticks /proc/$pid/task/$pid/stat); all0=$(ticks /proc/$pid/stat)
  sleep "$QX_SECONDS"
  t1=$(date +%s.%N); main1=$(ticks /proc/$pid/task/$pid/stat); all1=$(ticks /proc/$pid/stat)
  tasks > "$QX_WORK/tasks1"
  threads=$(ls /proc/$pid/task | wc -l)
  lists1=$(grep -c "server list sent" "$QX_WORK/demo-server.log")
  # The floor runs in a window as large as the client (xwininfo, when it is
  # installed, reads it; otherwise the size the first half ran at).
  size="$QX_SIZE"
  if command -v xwininfo > /dev/null 2>&1; then
    size=$(xwininfo -name Za2 2>/dev/null | awk -v fallback="$QX_SIZE" "/Width:/ { w = \$2 } /Height:/ { h = \$2 } END { if (w && h) print w, h; else print fallback }")
  fi
  [ "$size" = "$QX_SIZE" ] || echo "the client window is $size, the floor before it ran at $QX_SIZE" >&2
  kill -TERM $pid 2>/dev/null; wait $pid || true
  hz=$(getconf CLK_TCK)
  awk -v t0="$t0" -v t1="$t1" -v m0="$main0" -v m1="$main1" -v a0="$all0" -v a1="$all1" -v hz="$hz" -v n="$threads" -v lists=$(( lists1 - lists0 )) "BEGIN {
    wall = t1 - t0
    printf \"measured %.1f s of the idle client on the server list (%d threads, %d server lists sent)\\n\", wall, n, lists
    printf \"main thread: %.2f %% of a core\\n\", 100 * (m1 - m0) / hz / wall
    printf \"process:     %.2f %% of a core\\n\", 100 * (a1 - a0) / hz / wall
  }" | tee "$QX_WORK/client.txt"
  # Threads alive at both ends of the measured time, by kind; the busiest
  # of the client threads beside the main thread shows any that spins.
  join "$QX_WORK/tasks0" "$QX_WORK/tasks1" | awk -v w="$(awk -v a="$t0" -v b="$t1" "BEGIN { print b - a }")" -v hz="$hz" -v main="$pid" "{
    d = \$5 - \$3; share[\$2] += d; count[\$2]++
    if (\$2 == \"client\" && \$1 != main && d > busiest) busiest = d
  } END {
    printf \"  client threads: %.2f %% of a core (%d threads, the busiest beside the main thread %.2f %%)\\n\", 100 * share[\"client\"] / hz / w, count[\"client\"], 100 * busiest / hz / w
    printf \"  driver threads: %.2f %% of a core (%d threads)\\n\", 100 * share[\"driver\"] / hz / w, count[\"driver\"]
  }"
  "$QX_FLOOR" "$floorSeconds" $size $QX_FLOOR_PICTURES > "$QX_WORK/floor.after.txt"
  client=$(sed -n "s/^main thread: \([0-9.]*\) .*/\1/p" "$QX_WORK/client.txt")
  process=$(sed -n "s/^process: *\([0-9.]*\) .*/\1/p" "$QX_WORK/client.txt")
  before=$(floorMain "$QX_WORK/floor.before.txt")
  after=$(floorMain "$QX_WORK/floor.after.txt")
  beforeProcess=$(floorProcess "$QX_WORK/floor.before.txt")
  afterProcess=$(floorProcess "$QX_WORK/floor.after.txt")
  [ -n "$client" ] && [ -n "$process" ] && [ -n "$before" ] && [ -n "$after" ] && [ -n "$beforeProcess" ] && [ -n "$afterProcess" ] ||
    { echo "no figure to compare" >&2; exit 1; }
  sed "s/^/before the client: /" "$QX_WORK/floor.before.txt"
  sed "s/^/after the client:  /" "$QX_WORK/floor.after.txt"
  floor=$(awk -v b="$before" -v a="$after" "BEGIN { printf \"%.2f\", (b + a) / 2 }")
  echo "floor: main thread $floor % of a core, process $(awk -v b="$beforeProcess" -v a="$afterProcess" "BEGIN { printf \"%.2f\", (b + a) / 2 }") % of a core (the means of the two halves)"
  awk -v c="$client" -v f="$floor" -v p="$process" -v limit="$QX_PROCESS_LIMIT" -v video="$QX_VIDEO" -v lists=$(( lists1 - lists0 )) "BEGIN {
    if (f <= 0) { print \"the floor measured no processor time\"; exit 1 }
    processHeld = p <= limit
    printf \"process (video %s): %.2f %% of a core  (target %s %%: %s)\\n\", video, p, limit, processHeld ? \"met\" : \"MISSED\"
    held = c <= 1.5 * f
    printf \"main thread over the floor: %.2f  (target 1.5: %s)\\n\", c / f, held ? \"met\" : \"MISSED\"
    printf \"ratio (the floor over the main thread, higher is better): %.3f\\n\", f / c
    if (lists < 1) print \"the client left the server list: the demo server sent it none while it was measured\"
    exit held && processHeld && lists >= 1 ? 0 : 1
  }"
'
QX_WORK="$work" QX_VIDEO="$video" QX_PROCESS_LIMIT="$processLimit" QX_CLIENT="./Qxclient.exe" QX_FLOOR="$floor" QX_FLOOR_PICTURES="$floorPictures" \
  QX_SECONDS="$seconds" QX_WARMUP="$warmup" QX_SIZE="800 600" \
  QX_HEADLESS_DIALOGS=1 HOME="$work/config" XDG_CONFIG_HOME="$work/config" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh -c "$measure"
