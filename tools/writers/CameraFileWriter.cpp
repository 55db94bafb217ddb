/*
 * Builds camera files in memory as byte vectors and puts two preset samples on disk. Preset text
 * is composed first, then wrapped in the MAP container, then handed to WriteFileUnder with a path
 * below the root. The tour file takes a separate route: it is appended field by field as raw
 * bytes, without that container.
 */
#include "tools/writers/CameraFileWriter.h"

#include <cstring>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/TerrainFileWriter.h"

namespace qx::test {

std::vector<uint8_t> CameraPresetFile(const std::string& iniText) {
  return WrapTerrainPayload("MAP", 1, std::vector<uint8_t>(iniText.begin(), iniText.end()));
}

std::string SampleCameraPresetText(const float angles[3], const float position[3]) {
  auto number = [](float v) { return std::to_string(v); };
  std::string ini = "[CAMERA ANGLE]\r\n";
  ini += "Angle X=" + number(angles[0]) + "\r\nAngle Y=" + number(angles[1]) + "\r\nAngle Z=" + number(angles[2]) +
         "\r\n";
  ini += "[CAMERA POSITION]\r\n";
  ini += "Position X=" + number(position[0]) + "\r\nPosition Y=" + number(position[1]) +
         "\r\nPosition Z=" + number(position[2]) + "\r\n";
  ini += "[CAMERA DISTANCE]\r\nDistance=1.000000\r\nZ_Distance=1.250000\r\n";
  ini += "[CAMERA FOV]\r\nFOV=35.000000\r\n";
  // The nine values go out as FOV1 to FOV9, so FOV4 is the first at 33 and FOV7 the first at 30.
  const char* const fovs[9] = {"35.000000", "35.000000", "35.000000", "33.000000", "33.000000",
                               "33.000000", "30.000000", "30.000000", "30.000000"};
  for (int i = 0; i < 9; ++i) ini += "FOV" + std::to_string(i + 1) + "=" + fovs[i] + "\r\n";
  return ini;
}

void WriteSampleCameraPresets(const std::filesystem::path& root) {
  // The login world looks from south of the middle of its map across to
  // the lamp and the fountains beyond it.
  const float loginAngles[3] = {-76.0f, 0.0f, 0.0f};
  const float loginPosition[3] = {12800.0f, 11700.0f, 800.0f};
  WriteFileUnder(root, "Data/World95/Camera_Angle_Position.bmd",
                 CameraPresetFile(SampleCameraPresetText(loginAngles, loginPosition)));
  // The character world looks from in front of the front spot (14138,
  // 12504), at about the height of a face, across to the falls behind it.
  const float stageAngles[3] = {-86.0f, 0.0f, 0.0f};
  // The eye keeps the spot's x and stands 12504 - 11654 = 850 units before it in y.
  const float stagePosition[3] = {14138.0f, 11654.0f, 260.0f};
  WriteFileUnder(root, "Data/World94/Camera_Angle_Position.bmd",
                 CameraPresetFile(SampleCameraPresetText(stageAngles, stagePosition)));
}

namespace {

template <typename T>
void Put(std::vector<uint8_t>& out, T value) {
  // Bytes are copied in the host's order, and T sets how many are written, so changing a field's
  // type changes the file layout.
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

}  // namespace

std::vector<uint8_t> CameraTourFile(const std::vector<world::CameraTourWaypoint>& waypoints, int count) {
  std::vector<uint8_t> out = {'C', 'W', 'S', 0};
  // An explicit count is written as given and does not limit the loop below: two waypoints with
  // count 5 give a header of 5 and two records.
  Put<int32_t>(out, count == -1 ? static_cast<int32_t>(waypoints.size()) : count);
  for (const world::CameraTourWaypoint& w : waypoints) {
    // Fields go out one by one in this order, which keeps struct padding out of the record.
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
