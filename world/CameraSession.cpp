/*
 * Keeps a camera target's yaw, pitch and distance in an INI section between runs. Saving also sets
 * "Enabled" to 1, without which loading leaves the target untouched and returns false.
 */
#include "world/CameraSession.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/IniFile.h"
#include "platform/ClientLogWrite.h"

namespace qx::world {

namespace {

constexpr const char* kCameraSection = "MainScene";
constexpr int kCameraTextSize = 64;

// Three decimals, so 1.23456 is stored as 1.235. Even the largest float needs fewer than 64
// characters in this form.
void FormatCameraValue(float value, char (&text)[kCameraTextSize]) { std::snprintf(text, sizeof(text), "%.3f", value); }

float ReadCameraValue(const char* key, float current) {
  char defaultText[kCameraTextSize];
  // The current value serves as the default text, so a missing key gives it back rounded to three
  // decimals.
  FormatCameraValue(current, defaultText);
  char buffer[kCameraTextSize] = {};
  clientconfig::ReadIniString(kCameraSessionFile, kCameraSection, key, defaultText, buffer, sizeof(buffer));
  const float value = static_cast<float>(std::strtod(buffer, nullptr));
  // "inf", "nan" and numbers beyond a float restore 0 like any other non-number.
  return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

bool LoadCameraSession(CameraSessionTarget* target) {
  if (target == nullptr) return false;
  if (clientconfig::ReadIniInt(kCameraSessionFile, kCameraSection, "Enabled", 0) == 0) return false;
  target->yaw = ReadCameraValue("TargetYaw", target->yaw);
  target->pitch = ReadCameraValue("TargetPitch", target->pitch);
  target->distance = ReadCameraValue("TargetDistance", target->distance);
  return true;
}

bool SaveCameraSession(const CameraSessionTarget* target) {
  if (target == nullptr) return false;
  bool written = clientconfig::WriteIniValue(kCameraSessionFile, kCameraSection, "Enabled", "1");
  const struct {
    const char* key;
    float value;
  } values[] = {{"TargetYaw", target->yaw}, {"TargetPitch", target->pitch}, {"TargetDistance", target->distance}};
  for (const auto& v : values) {
    char text[kCameraTextSize];
    FormatCameraValue(v.value, text);
    // The call stands left of the &&, so the remaining keys are still written after one fails, and
    // the result remembers the failure.
    written = clientconfig::WriteIniValue(kCameraSessionFile, kCameraSection, v.key, text) && written;
  }
  if (!written) ClientLogWrite("[CameraSession] %s could not be written\r\n", kCameraSessionFile);
  return written;
}

}  // namespace qx::world
