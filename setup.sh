#!/usr/bin/env bash
# Installs every Debian package the client needs, builds it and starts it in
# the sample game folder (written when missing). Without a screen the client
# runs for a few seconds on a virtual display and is then closed.
#   ./setup.sh               install, build and run
#   ./setup.sh --build-only  install and build
set -euo pipefail
case "${1:-}" in
  "" | --build-only) ;;
  --help | -h)
    sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
    exit 2
    ;;
  *)
    echo "setup.sh: unknown option $1" >&2
    sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0" >&2
    exit 2
    ;;
esac
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build ccache mold pkg-config git time
  libsdl2-dev libglew-dev libgl-dev libgl1-mesa-dri mesa-utils xvfb xauth libxtst6
  libjsoncpp-dev liblua5.4-dev libfreetype-dev libpng-dev zlib1g-dev libstb-dev
  libpugixml-dev libcrypto++-dev libsndfile1-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev ffmpeg
  libcurl4-openssl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev fonts-dejavu-core fonts-liberation2 fonts-wine fonts-noto-color-emoji
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

[ "${1:-}" = "--build-only" ] && exit 0

sample="build/sample-game"
# Rewritten on every run, so the folder follows the keys this build reads.
# The update publisher's folder (the key that signs the demo server's file
# list and the official copies of the files it lists) lies beside it.
build/tools/make_sample_folder --publisher build/sample-publisher "$sample"
# The client runs from the game folder, where its update check and helper
# find it as Qxclient.exe.
cp build/main/za2client "$sample/Qxclient.exe"
cd "$sample"
# QX_SAMPLE_UPDATE=1 changes a listed sample file, so the client fetches it,
# restarts through the update helper and comes back to the login screen.
[ "${QX_SAMPLE_UPDATE:-0}" = "1" ] && echo "changed before the run" > Data/Local/UpdateNotes.txt
# The game and its update helper of this folder, by their executables: the
# game that hands over to the helper ends, and the one the helper starts
# again runs on its own.
game_pids() {
  for process in /proc/[0-9]*; do
    case "$(readlink "$process/exe" 2>/dev/null)" in
      "$PWD/Qxclient.exe" | "$PWD/.qx-update/UpdateHelper.exe") echo "${process#/proc/}" ;;
    esac
  done
}
# The local demo server answers the client on 127.0.0.1 while it runs
# (account "demo", password "demo"); its lines go to demo-server.log.
# QX_DEMO_SERVER_ARGS adds options (word-split), such as a server move;
# QX_DEMO_CROWD=N adds a crowd of N wandering sample monsters (tools/README.md).
# Its chat server takes the rooms on 55980; its shop file server serves the
# cash shop's catalogue and banners over HTTP on 55982 (config.ini's
# [InGameShop] Host) and over FTP on 55983 (Host=ftp://127.0.0.1:55983).
# Six seconds into the world the demo friend sends her friend list, a
# letter and a room invitation;
# eight seconds in, the javelin thrower steps in and throws at the hero;
# Rival stands beside the entry cell for a "/duelstart" duel, and the duel
# keeper, whose talk opens the duel room list, south-east of the entry cell; the event
# NPCs (the lucky-coin NPC, the Gold Bowman, the Reravor gate keeper) stand
# west of it.
# shellcheck disable=SC2086
../tools/demo_server . --publish-updates ../sample-publisher --chat-port 55980 --shop-port 55982 --shop-ftp-port 55983 --greet-after-ms 6000 --javelins-after-ms 8000 --rival on --elder on --quest-master on --town-crier on --event-npcs on --duel-keeper on ${QX_DEMO_CROWD:+--crowd "$QX_DEMO_CROWD"} ${QX_DEMO_SERVER_ARGS:-} > demo-server.log 2>&1 &
demo_server=$!
trap 'kill "$demo_server" 2>/dev/null || true' EXIT
# The client asks for the server list as soon as its login scene opens: start
# it once the demo server listens, and stop here when it cannot (its port
# taken by another run, say) instead of showing the connection failure.
for _ in $(seq 100); do
  grep -q "connect server on" demo-server.log && break
  if ! kill -0 "$demo_server" 2>/dev/null; then
    echo "The demo server did not start:"
    cat demo-server.log
    exit 1
  fi
  sleep 0.1
done
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  ./Qxclient.exe
  code=$?
  while [ -n "$(game_pids)" ]; do sleep 0.5; done
  exit $code
fi
# No screen: run on a virtual display for a few seconds, then close the
# window the way the session would (SIGTERM reaches the client as a close).
export QX_HEADLESS_DIALOGS=1
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c "$(declare -f game_pids)"'
  ./Qxclient.exe & pid=$!; sleep "${QX_SAMPLE_SECONDS:-5}"; kill -TERM $pid $(game_pids) 2>/dev/null; wait $pid; code=$?; while [ -n "$(game_pids)" ]; do sleep 0.2; done; echo "client exit code: $code"; exit $code'
