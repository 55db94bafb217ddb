// The camera files of a world folder: the preset container
// "Camera_Angle_Position.bmd" (magic MAP, version 1, INI text) and the
// camera tour "CWScript<n>.cws".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/CameraTour.h"

namespace qx::test {

std::vector<uint8_t> CameraPresetFile(const std::string& iniText);
// "CWS", a zero byte, the count and the 28-byte records; `count` -1 writes
// the real count.
std::vector<uint8_t> CameraTourFile(const std::vector<world::CameraTourWaypoint>& waypoints, int count = -1);

}  // namespace qx::test
