#include "world/CameraSession.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/IniFile.h"
#include "platform/ErrorReport.h"

namespace qx::world {

namespace {

constexpr const char* kSection = "MainScene";
constexpr int kTextSize = 64;

void FormatValue(float value, char (&text)[kTextSize]) { std::snprintf(text, sizeof(text), "%.3f", value); }

float ReadValue(const char* key, float current) {
  char defaultText[kTextSize];
  FormatValue(current, defaultText);
  char buffer[kTextSize] = {};
  clientconfig::ReadIniString(kCameraSessionFile, kSection, key, defaultText, buffer, sizeof(buffer));
  const float value = static_cast<float>(std::strtod(buffer, nullptr));
  // "inf", "nan" and numbers beyond a float restore 0 like any other non-number.
  return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

bool LoadCameraSession(CameraSessionTarget* target) {
  if (target == nullptr) return false;
  if (clientconfig::ReadIniInt(kCameraSessionFile, kSection, "Enabled", 0) == 0) return false;
  target->yaw = ReadValue("TargetYaw", target->yaw);
  target->pitch = ReadValue("TargetPitch", target->pitch);
  target->distance = ReadValue("TargetDistance", target->distance);
  return true;
}

bool SaveCameraSession(const CameraSessionTarget* target) {
  if (target == nullptr) return false;
  bool written = clientconfig::WriteIniValue(kCameraSessionFile, kSection, "Enabled", "1");
  const struct {
    const char* key;
    float value;
  } values[] = {{"TargetYaw", target->yaw}, {"TargetPitch", target->pitch}, {"TargetDistance", target->distance}};
  for (const auto& v : values) {
    char text[kTextSize];
    FormatValue(v.value, text);
    written = clientconfig::WriteIniValue(kCameraSessionFile, kSection, v.key, text) && written;
  }
  if (!written) g_ErrorReport.Write("[CameraSession] %s could not be written\r\n", kCameraSessionFile);
  return written;
}

}  // namespace qx::world
