#!/usr/bin/env bash
# Builds what changed and runs every test; tests that draw get a virtual display.
set -euo pipefail
cd "$(dirname "$0")"
source .ci/timed_step.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build

# Every test gets its own HOME, config home and registry file inside the
# build tree. The suite runs under a temporary HOME holding one settings
# file, and afterwards nothing under that HOME may have changed: a test that
# still reaches the user's files fails the run.
outer_home=$(mktemp -d)
trap 'rm -rf "$outer_home"' EXIT
mkdir -p "$outer_home/.config/Halvor/Za2"
printf '[Config]\r\nVolumeLevel=dword:5\r\n' > "$outer_home/.config/Halvor/Za2/registry.ini"
home_listing() { (cd "$outer_home" && find . -printf '%p %s %T@\n' | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort); }
before=$(home_listing)
# Half again as many tests at once as the machine has processors: a road
# spends a good part of its time waiting on its client and server, and with
# one test per processor the processors stood idle a fifth of the time.
timed_step tests env -u XDG_CONFIG_HOME -u QX_REGISTRY_FILE HOME="$outer_home" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir build --output-on-failure -j"$(( $(nproc) * 3 / 2 ))"
if [ "$(home_listing)" != "$before" ]; then
  echo "The tests changed files under HOME:"
  diff <(echo "$before") <(home_listing) || true
  exit 1
fi

# The lane pool's, the audio mixer's and the cloth lanes' tests under
# ThreadSanitizer, in a small build of their own.
timed_step "race tests" tools/tsan_tests.sh build
