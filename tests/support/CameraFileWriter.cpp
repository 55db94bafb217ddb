/*
 * Builds camera files in memory as byte vectors, the presets through the terrain wrapper and the
 * tour field by field.
 */
#include "tests/support/CameraFileWriter.h"

#include <cstring>

#include "tests/support/TerrainFileWriter.h"

namespace qx::test {

std::vector<uint8_t> CameraPresetFile(const std::string& iniText) {
  return WrapTerrainPayload("MAP", 1, std::vector<uint8_t>(iniText.begin(), iniText.end()));
}

namespace {

template <typename T>
void Put(std::vector<uint8_t>& out, T value) {
  // Copies the value's own bytes, so field width and byte order follow the waypoint's member types
  // and the host.
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

}  // namespace

std::vector<uint8_t> CameraTourFile(const std::vector<world::CameraTourWaypoint>& waypoints, int count) {
  std::vector<uint8_t> out = {'C', 'W', 'S', 0};
  // Any count but -1 is written unchanged while all waypoints still follow, so a test can make the
  // two disagree.
  Put<int32_t>(out, count == -1 ? static_cast<int32_t>(waypoints.size()) : count);
  for (const world::CameraTourWaypoint& w : waypoints) {
    Put(out, w.cell);
    Put(out, w.x);
    Put(out, w.y);
    Put(out, w.z);
    Put(out, w.wait);
    Put(out, w.speed);
    Put(out, w.zoom);
  }
  return out;
}

}  // namespace qx::test
