/*
 * Maps the settings keys other than EffectPreset to members of the record through one constexpr
 * table, and builds or recognises the effect presets. Other code walks the table by index or finds
 * a row by key, then reaches the value through the one member pointer that the row's kind selects.
 * A preset starts from the record's defaults, gets some fields from rules on its number and the
 * others from a row of columns. Recognising one rebuilds the presets in turn and compares whole
 * records. Nothing here is mutable, so the calls need no order among themselves.
 */
#include "graphics/postprocess/PostProcessSettings.h"

#include <cctype>
#include <iterator>

namespace qx::client::graphics {

namespace {

using S = PostProcessSettings;
using K = PostProcessFieldKind;

// Sets the bool pointer and leaves the other two null, so code that walks the table has to switch
// on the kind before it follows a pointer. The range 0 to 1 is not used as a clamp when a bool is
// read: the reader only tests for non-zero.
constexpr PostProcessField PostProcessBoolKey(const char* key, bool S::*field) {
  return {key, K::kBool, field, nullptr, nullptr, 0.0f, 1.0f};
}
constexpr PostProcessField PostProcessIntKey(const char* key, int S::*field, int minimum, int maximum) {
  // The bounds go through float because a row has one pair for both number kinds. Whole numbers up
  // to 2^24 survive that exactly, and the largest integer bound in the table is 4096.
  return {key, K::kInt, nullptr, field, nullptr, static_cast<float>(minimum), static_cast<float>(maximum)};
}
constexpr PostProcessField PostProcessFloatKey(const char* key, float S::*field, float minimum, float maximum) {
  return {key, K::kFloat, nullptr, nullptr, field, minimum, maximum};
}

// The order in which the file is read and written.
constexpr PostProcessField kPostProcessFields[] = {
    PostProcessBoolKey("PostProcessEnable", &S::PostProcessEnable),
    PostProcessBoolKey("BloomEnable", &S::BloomEnable),
    PostProcessBoolKey("ToneMappingEnable", &S::ToneMappingEnable),
    PostProcessBoolKey("GammaCorrectEnable", &S::GammaCorrectEnable),
    PostProcessBoolKey("SceneLinearizeEnable", &S::SceneLinearizeEnable),
    PostProcessBoolKey("SSAOEnable", &S::SSAOEnable),
    PostProcessBoolKey("SharpenEnable", &S::SharpenEnable),
    PostProcessBoolKey("ColorGradeEnable", &S::ColorGradeEnable),
    PostProcessIntKey("PostProcessDebugMode", &S::PostProcessDebugMode, 0, 3),
    PostProcessFloatKey("BloomThreshold", &S::BloomThreshold, 0.0f, 4.0f),
    PostProcessFloatKey("BloomIntensity", &S::BloomIntensity, 0.0f, 4.0f),
    PostProcessFloatKey("BloomRadius", &S::BloomRadius, 0.1f, 12.0f),
    PostProcessFloatKey("Gamma", &S::Gamma, 0.1f, 5.0f),
    PostProcessFloatKey("ToneMappingIntensity", &S::ToneMappingIntensity, 0.0f, 1.0f),
    PostProcessFloatKey("SharpenIntensity", &S::SharpenIntensity, 0.0f, 2.0f),
    PostProcessFloatKey("Exposure", &S::Exposure, 0.1f, 8.0f),
    PostProcessFloatKey("Contrast", &S::Contrast, 0.0f, 3.0f),
    PostProcessFloatKey("Saturation", &S::Saturation, 0.0f, 3.0f),
    PostProcessFloatKey("Temperature", &S::Temperature, -1.0f, 1.0f),
    PostProcessFloatKey("ShadowLift", &S::ShadowLift, 0.0f, 1.0f),
    PostProcessFloatKey("HighlightCompress", &S::HighlightCompress, 0.0f, 1.0f),
    PostProcessFloatKey("ContactShadowIntensity", &S::ContactShadowIntensity, 0.0f, 2.0f),
    PostProcessFloatKey("VignetteIntensity", &S::VignetteIntensity, 0.0f, 2.0f),
    PostProcessFloatKey("SSAORadius", &S::SSAORadius, 1.0f, 400.0f),
    PostProcessFloatKey("SSAOIntensity", &S::SSAOIntensity, 0.0f, 8.0f),
    PostProcessFloatKey("SSAOBias", &S::SSAOBias, 0.0f, 1.0f),
    PostProcessBoolKey("CinematicOstrelEnable", &S::CinematicOstrelEnable),
    PostProcessIntKey("UpscaleMode", &S::UpscaleMode, 0, 4),
    PostProcessFloatKey("UpscaleSharpness", &S::UpscaleSharpness, 0.0f, 2.0f),
    PostProcessIntKey("Anisotropy", &S::Anisotropy, 1, 16),
    PostProcessBoolKey("FXAAEnable", &S::FXAAEnable),
    PostProcessFloatKey("FXAASharpness", &S::FXAASharpness, 0.0f, 1.0f),
    PostProcessBoolKey("DOFEnable", &S::DOFEnable),
    PostProcessBoolKey("DOFAutoFocus", &S::DOFAutoFocus),
    PostProcessFloatKey("DOFFocalDistance", &S::DOFFocalDistance, 10.0f, 10000.0f),
    PostProcessFloatKey("DOFFocalRange", &S::DOFFocalRange, 1.0f, 5000.0f),
    PostProcessFloatKey("DOFFarMaxBlur", &S::DOFFarMaxBlur, 0.0f, 1.0f),
    PostProcessFloatKey("DOFFarBlurRange", &S::DOFFarBlurRange, 1.0f, 10000.0f),
    PostProcessBoolKey("DOFNearEnable", &S::DOFNearEnable),
    PostProcessFloatKey("DOFNearMaxBlur", &S::DOFNearMaxBlur, 0.0f, 1.0f),
    PostProcessFloatKey("DOFNearBlurRange", &S::DOFNearBlurRange, 1.0f, 10000.0f),
    PostProcessBoolKey("WaterFogEnable", &S::WaterFogEnable),
    PostProcessFloatKey("WaterFogDensity", &S::WaterFogDensity, 0.0f, 0.05f),
    PostProcessBoolKey("OutlineEnable", &S::OutlineEnable),
    PostProcessFloatKey("OutlineIntensity", &S::OutlineIntensity, 0.0f, 8.0f),
    PostProcessFloatKey("OutlineWidth", &S::OutlineWidth, 0.5f, 6.0f),
    PostProcessBoolKey("ShadowEnable", &S::ShadowEnable),
    PostProcessFloatKey("ShadowIntensity", &S::ShadowIntensity, 0.0f, 1.0f),
    PostProcessIntKey("ShadowQuality", &S::ShadowQuality, 512, 4096),
    PostProcessFloatKey("ShadowDistance", &S::ShadowDistance, 1500.0f, 12000.0f),
    PostProcessIntKey("ShadowCascades", &S::ShadowCascades, 1, 4),
    PostProcessIntKey("DynamicLights", &S::DynamicLights, 0, 16),
    PostProcessFloatKey("LightIntensity", &S::LightIntensity, 0.25f, 2.0f),
    PostProcessFloatKey("LightRange", &S::LightRange, 0.5f, 1.5f),
    PostProcessIntKey("MaterialQuality", &S::MaterialQuality, 0, 3),
    PostProcessIntKey("EnvironmentQuality", &S::EnvironmentQuality, 0, 3),
    PostProcessIntKey("CharacterQuality", &S::CharacterQuality, 0, 3),
    PostProcessIntKey("EffectQuality", &S::EffectQuality, 0, 3),
};

// The per-preset columns: shadows, cascades, map size, distance, lights and
// the four quality levels.
struct EffectPresetRow {
  bool shadowEnable;
  int shadowCascades;
  int shadowQuality;
  float shadowDistance;
  int dynamicLights;
  int materialQuality;
  int environmentQuality;
  int characterQuality;
  int effectQuality;
};

// Indexed by preset number, so the order of the rows matters. Values fill the struct by position:
// row 2 reads as shadows on, 2 cascades, a 1024 map, distance 3000, 4 lights, material 1, then 2
// for environment, character and effect.
constexpr EffectPresetRow kEffectPresetRows[kPostProcessPresetCount] = {
    {false, 3, 2048, 5000.0f, 0, 0, 0, 0, 0},
    {false, 3, 2048, 5000.0f, 0, 0, 1, 0, 1},
    {true, 2, 1024, 3000.0f, 4, 1, 2, 2, 2},
    {true, 3, 2048, 5000.0f, 8, 2, 3, 3, 3},
    {true, 4, 2048, 6000.0f, 16, 3, 3, 3, 3},
};

bool PostProcessKeyIs(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    // tolower is defined only for EOF and values of unsigned char, so a negative plain char has to
    // be cast first.
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  }
  // At least one string has ended here, so the two characters are equal only when both have. Gamma
  // against GammaCorrectEnable compares the terminator with C and gives false.
  return *a == *b;
}

}  // namespace

const PostProcessField* PostProcessFields(int& count) {
  count = static_cast<int>(std::size(kPostProcessFields));
  return kPostProcessFields;
}

// The result points into the static table: it stays valid for the whole run and is not the
// caller's to free. EffectPreset has no row, so it gives null.
const PostProcessField* FindPostProcessField(const char* key) {
  if (key == nullptr) return nullptr;
  for (const PostProcessField& field : kPostProcessFields) {
    if (PostProcessKeyIs(field.key, key)) return &field;
  }
  return nullptr;
}

bool PostProcessFieldEqual(const PostProcessField& field, const PostProcessSettings& a, const PostProcessSettings& b) {
  switch (field.kind) {
    case PostProcessFieldKind::kBool: return a.*field.boolField == b.*field.boolField;
    case PostProcessFieldKind::kInt: return a.*field.intField == b.*field.intField;
    // Exact comparison with no tolerance; a NaN would differ even from itself.
    case PostProcessFieldKind::kFloat: return a.*field.floatField == b.*field.floatField;
  }
  return false;
}

bool BuildEffectPreset(int preset, PostProcessSettings& out) {
  if (preset < 0 || preset >= kPostProcessPresetCount) return false;
  // A fresh record carries the defaults, so fields not set below, such as Gamma 2.2 and FXAAEnable
  // true, are alike in all five presets. What out held before has no influence.
  PostProcessSettings s;
  s.EffectPreset = preset;
  s.PostProcessEnable = preset != 0;
  s.CinematicOstrelEnable = preset == 4;
  s.BloomEnable = preset >= 3;
  s.SSAOEnable = preset >= 2;
  // Presets 0 and 1 get 0.45 although their SSAO is off: the value still counts when
  // DeriveEffectPreset compares whole records.
  s.SSAOIntensity = preset >= 3 ? 0.65f : 0.45f;
  s.BloomIntensity = 0.15f;
  s.VignetteIntensity = 0.0f;
  s.ToneMappingEnable = false;
  s.SharpenEnable = false;
  s.ColorGradeEnable = false;
  s.DOFEnable = false;
  s.PostProcessDebugMode = 0;
  s.ShadowIntensity = 0.5f;
  s.UpscaleMode = 0;
  s.Anisotropy = 1;
  const EffectPresetRow& row = kEffectPresetRows[preset];
  s.ShadowEnable = row.shadowEnable;
  s.ShadowCascades = row.shadowCascades;
  s.ShadowQuality = row.shadowQuality;
  s.ShadowDistance = row.shadowDistance;
  s.DynamicLights = row.dynamicLights;
  s.MaterialQuality = row.materialQuality;
  s.EnvironmentQuality = row.environmentQuality;
  s.CharacterQuality = row.characterQuality;
  s.EffectQuality = row.effectQuality;
  out = s;
  return true;
}

int DeriveEffectPreset(const PostProcessSettings& s) {
  // Looks at eight fields alone, so a record still counts as 0 when its bloom, gamma or shadow
  // values differ from those of preset 0. The default record passes here although its SSAOEnable
  // is true and preset 0 has it false.
  if (!s.PostProcessEnable && !s.CinematicOstrelEnable && s.Anisotropy <= 1 && s.DynamicLights <= 0 &&
      s.MaterialQuality <= 0 && s.EnvironmentQuality <= 0 && s.CharacterQuality <= 0 && s.EffectQuality <= 0) {
    return 0;
  }
  for (int preset = 1; preset < kPostProcessPresetCount; ++preset) {
    PostProcessSettings reference;
    BuildEffectPreset(preset, reference);
    // Equality covers EffectPreset too, so the number is copied across to take it out of the test.
    // Preset 3's record labelled 1 thus gives 3; with Gamma moved from 2.2 to 2.3 it equals no
    // preset and gives -1.
    reference.EffectPreset = s.EffectPreset;
    if (reference == s) return preset;
  }
  return -1;
}

}  // namespace qx::client::graphics
