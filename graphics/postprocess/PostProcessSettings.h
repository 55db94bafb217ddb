// The one record of every post-processing and scene-shading option, its five
// effect presets and the field table that the settings file, the presets and
// the option windows walk in the same order.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

struct PostProcessSettings {
  bool PostProcessEnable = false;
  bool CinematicOstrelEnable = false;
  int EffectPreset = 0;
  bool BloomEnable = false;
  bool ToneMappingEnable = false;
  bool GammaCorrectEnable = true;
  bool SceneLinearizeEnable = false;
  bool SSAOEnable = true;
  bool SharpenEnable = false;
  bool ColorGradeEnable = false;
  int PostProcessDebugMode = 0;
  float BloomThreshold = 0.72f;
  float BloomIntensity = 0.2f;
  float BloomRadius = 1.5f;
  float Gamma = 2.2f;
  float ToneMappingIntensity = 1.0f;
  float SharpenIntensity = 0.35f;
  float Exposure = 1.0f;
  float Contrast = 1.0f;
  float Saturation = 1.0f;
  float Temperature = 0.0f;
  float ShadowLift = 0.0f;
  float HighlightCompress = 0.0f;
  float ContactShadowIntensity = 0.0f;
  float VignetteIntensity = 1.0f;
  float SSAORadius = 60.0f;
  float SSAOIntensity = 1.0f;
  float SSAOBias = 0.025f;
  int UpscaleMode = 0;
  float UpscaleSharpness = 0.5f;
  int Anisotropy = 1;
  bool FXAAEnable = true;
  float FXAASharpness = 0.25f;
  bool DOFEnable = false;
  bool DOFAutoFocus = true;
  float DOFFocalDistance = 900.0f;
  float DOFFocalRange = 250.0f;
  float DOFFarMaxBlur = 0.65f;
  float DOFFarBlurRange = 900.0f;
  bool DOFNearEnable = false;
  float DOFNearMaxBlur = 0.5f;
  float DOFNearBlurRange = 300.0f;
  bool WaterFogEnable = true;
  float WaterFogDensity = 0.0016f;
  bool OutlineEnable = true;
  float OutlineIntensity = 2.2f;
  float OutlineWidth = 1.6f;
  bool ShadowEnable = false;
  float ShadowIntensity = 0.5f;
  int ShadowQuality = 2048;
  float ShadowDistance = 5000.0f;
  int ShadowCascades = 3;
  int DynamicLights = 0;
  float LightIntensity = 1.0f;
  float LightRange = 1.0f;
  int MaterialQuality = 0;
  int EnvironmentQuality = 0;
  int CharacterQuality = 0;
  int EffectQuality = 0;

  // Every field equal, reals compared exactly.
  bool operator==(const PostProcessSettings&) const = default;
};

// ---- The field table ----

enum class PostProcessFieldKind : uint8_t { kBool, kInt, kFloat };

// One key of the settings file: its name, kind, field and clamp range.
struct PostProcessField {
  const char* key;
  PostProcessFieldKind kind;
  bool PostProcessSettings::*boolField;
  int PostProcessSettings::*intField;
  float PostProcessSettings::*floatField;
  float minimum;
  float maximum;
};

// The keys in the order the file is read and written; EffectPreset, which
// is read first and decides the starting record, is not among them.
const PostProcessField* PostProcessFields(int& count);
// The field of that key (compared without regard to case), or null.
const PostProcessField* FindPostProcessField(const char* key);
// The two records hold the same value in that field.
bool PostProcessFieldEqual(const PostProcessField& field, const PostProcessSettings& a, const PostProcessSettings& b);

// ---- Presets ----

inline constexpr int kPostProcessPresetCount = 5;

// The record of a preset 0..4 built over the defaults; false (out untouched)
// for any other number.
bool BuildEffectPreset(int preset, PostProcessSettings& out);
// 0 for a classic record, the first preset 1..4 the record equals (its
// EffectPreset field aside), or -1 when none does.
int DeriveEffectPreset(const PostProcessSettings& settings);

}  // namespace qx::client::graphics
