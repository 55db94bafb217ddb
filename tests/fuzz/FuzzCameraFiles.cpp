// The camera files of a world folder from arbitrary bytes, the first byte
// choosing the kind: the preset's INI text (every field-of-view lookup
// answers), or the camera tour, whose records never outnumber the bytes and
// whose walk, at tick factors taken from the input, ends every frame with
// its waypoint index inside the list.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "world/CameraPresets.h"
#include "world/CameraTour.h"

namespace {

using qx::fuzz::Fail;

void Preset(const uint8_t* data, size_t size) {
  qx::world::CCameraManager presets;
  presets.LoadText(std::string(reinterpret_cast<const char*>(data), size));
  for (int resolution = -2; resolution <= 10; ++resolution) presets.GetFovFor(resolution);
  float angles[3];
  float position[3];
  presets.GetAngles(angles);
  presets.GetPosition(position);
  presets.GetAngles(nullptr);
  presets.GetScaledDistance(2400.0f);
}

void Tour(const uint8_t* data, size_t size) {
  qx::world::CameraTour tour;
  tour.LoadBytes(std::vector<uint8_t>(data, data + size));
  const size_t count = tour.Waypoints().size();
  if (size < 8 ? count != 0 : count > (size - 8) / qx::world::CameraTour::kWaypointSize)
    Fail("more waypoints than the bytes hold");
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  tour.Start(origin, 1000.0f);
  const int start = size > 8 ? data[8] : 0;
  tour.Begin(1, false, start % 4);
  for (size_t frame = 0; frame < 64; ++frame) {
    // Tick factors 0 .. 2.5, as the frame clock gives them.
    const uint8_t b = size > 0 ? data[frame % size] : 0;
    tour.Update(static_cast<double>(b % 26) / 10.0);
    if (tour.Index() < 0 || static_cast<size_t>(tour.Index()) > count) Fail("waypoint index outside the list");
    float look[3];
    tour.GetPosition(look);
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzCameraFiles)(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return 0;
  if ((data[0] & 1) == 0) Preset(data + 1, size - 1);
  else Tour(data + 1, size - 1);
  return 0;
}
