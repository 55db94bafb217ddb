// The camera files of a world folder: the preset container
// "Camera_Angle_Position.bmd" (magic MAP, version 1, INI text) and the
// camera tour "CWScript<n>.cws".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "world/CameraTour.h"

namespace qx::test {

std::vector<uint8_t> CameraPresetFile(const std::string& iniText);
// The preset text of a scene world: its camera angles and position, a
// distance pair whose product scales the far plane's base (2400 gives 3000)
// and the fields of view: 35, and narrower for the wide resolution
// preferences.
std::string SampleCameraPresetText(const float angles[3], const float position[3]);
// The presets of the sample folder's scene worlds: the login world 94
// ("Data/World95") and the character world 93 ("Data/World94").
void WriteSampleCameraPresets(const std::filesystem::path& root);
// "CWS", a zero byte, the count and the 28-byte records; `count` -1 writes
// the real count.
std::vector<uint8_t> CameraTourFile(const std::vector<world::CameraTourWaypoint>& waypoints, int count = -1);

}  // namespace qx::test
