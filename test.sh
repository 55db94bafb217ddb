#!/usr/bin/env bash
# Builds what changed and runs every test; tests that draw get a virtual display.
set -euo pipefail
cd "$(dirname "$0")"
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
env -u XDG_CONFIG_HOME -u QX_REGISTRY_FILE HOME="$outer_home" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir build --output-on-failure -j"$(( $(nproc) * 3 / 2 ))"
if [ "$(home_listing)" != "$before" ]; then
  echo "The tests changed files under HOME:"
  diff <(echo "$before") <(home_listing) || true
  exit 1
fi

# The worker lane pool's tests under ThreadSanitizer, in a small build of
# their own (a race report fails the run). Older TSan runtimes cannot map
# their shadow memory under high address randomisation; such a run is
# repeated with randomisation off.
cmake -S tests/tsan -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build/tsan
# run_tsan BINARY LOG: one test binary of that build, under that rule.
run_tsan() {
  if ! "build/tsan/$1" --gtest_brief=1 > "build/tsan/$2" 2>&1; then
    grep -q "unexpected memory mapping" "build/tsan/$2" || { cat "build/tsan/$2"; exit 1; }
    setarch "$(uname -m)" -R "build/tsan/$1" --gtest_brief=1
  else
    cat "build/tsan/$2"
  fi
}
run_tsan thread_lane_pool_tsan_tests last-run.log

# The audio mixer and back end under ThreadSanitizer.
run_tsan audio_mixer_tsan_tests audio-last-run.log

# Cape steps on the cloth lanes under ThreadSanitizer.
run_tsan cloth_lanes_tsan_tests cloth-last-run.log
