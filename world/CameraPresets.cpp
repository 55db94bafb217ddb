/*
 * Fills one shared camera preset from INI text and answers questions about it. Load fetches the
 * world's file and passes its text to LoadText, which overwrites the angles, position, distances
 * and fields of view together. GetFov reads the stored resolution on each call, so a changed
 * setting counts at once.
 */
#include "world/CameraPresets.h"

#include <cstdint>
#include <cstdlib>

#include "app/IniFile.h"
#include "app/RegistryKeys.h"
#include "platform/RegistryStore.h"
#include "world/TerrainFiles.h"

namespace qx::world {

namespace {

// The key's value, or the initial one when the key is missing.
float ReadPresetValue(const std::string& text, const char* section, const char* key, float initial) {
  // The marker tells a missing key from one that is present but not a number, which atof turns
  // into 0.
  const std::string value = clientconfig::LookupIniValueInText(text, section, key, "\x01");
  if (value == "\x01") return initial;
  return static_cast<float>(std::atof(value.c_str()));
}

}  // namespace

CCameraManager& CCameraManager::GetInstance() {
  static CCameraManager manager;
  return manager;
}

void CCameraManager::Load(const std::string& folder) {
  loaded_ = false;
  std::string text;
  if (!ReadCameraAnglePositionFile(folder, text) || text.empty()) return;
  LoadText(text);
}

void CCameraManager::LoadText(const std::string& text) {
  // A fresh object supplies the initial values, so a missing key does not keep what the previous
  // world set.
  const CCameraManager initial;
  loaded_ = true;
  static const char* const kAngles[] = {"Angle X", "Angle Y", "Angle Z"};
  static const char* const kPositions[] = {"Position X", "Position Y", "Position Z"};
  for (int i = 0; i < 3; ++i) angles_[i] = ReadPresetValue(text, "CAMERA ANGLE", kAngles[i], initial.angles_[i]);
  for (int i = 0; i < 3; ++i) position_[i] = ReadPresetValue(text, "CAMERA POSITION", kPositions[i], initial.position_[i]);
  distance_ = ReadPresetValue(text, "CAMERA DISTANCE", "Distance", initial.distance_);
  zDistance_ = ReadPresetValue(text, "CAMERA DISTANCE", "Z_Distance", initial.zDistance_);
  fov_ = ReadPresetValue(text, "CAMERA FOV", "FOV", 35.0f);
  for (int i = 0; i < 9; ++i) {
    // Keys count from 1 and the array from 0: "FOV1" fills index 0 and "FOV9" index 8.
    const std::string key = "FOV" + std::to_string(i + 1);
    fovByResolution_[i] = ReadPresetValue(text, "CAMERA FOV", key.c_str(), 35.0f);
  }
}

void CCameraManager::GetAngles(float* out) const {
  if (out == nullptr) return;
  for (int i = 0; i < 3; ++i) out[i] = angles_[i];
}

void CCameraManager::GetPosition(float* out) const {
  if (out == nullptr) return;
  for (int i = 0; i < 3; ++i) out[i] = position_[i];
}

float CCameraManager::GetFovFor(int resolution) const {
  return resolution >= 0 && resolution <= 8 ? fovByResolution_[resolution] : fov_;
}

float CCameraManager::GetFov() const { return GetFovFor(ReadResolutionPreference()); }

int ReadResolutionPreference() {
  uint32_t value = 0;
  if (!client::platform::GetRegistry().ReadDword(client::kConfigSection, "Resolution", value)) return -1;
  // A stored 9 gives -1, with which GetFovFor falls back to the plain "FOV" value.
  return value <= 8 ? static_cast<int>(value) : -1;
}

}  // namespace qx::world
