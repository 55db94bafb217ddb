// The per-world looks of the post-processed scene: nine environment groups
// with their fog, grade, particles and surface hints, each world's sun and
// cinematic grade, and the levels the EnvironmentQuality setting selects.
#pragma once

#include <array>

namespace qx::client::graphics {

using Rgb = std::array<float, 3>;

inline constexpr int kEnvironmentGroupCount = 9;
inline constexpr int kEnvironmentGroupSnow = 2;

struct EnvironmentSettings {
  int level = 0;
  bool cinematic = false;
  bool atmosphereOn = false;
  bool heightFogOn = false;
  bool gradeOn = false;
  bool snowOn = false;
  bool particlesOn = false;
  bool causticsOn = false;
  bool refractionOn = false;
  float fogAmount = 0.0f;
  float fogMax = 0.0f;
  float perspectiveAmount = 0.0f;
  float gradeAmount = 0.0f;
  int particleLimit = 0;
};

struct EnvironmentProfile {
  Rgb fogColor;
  float fogDensity;
  float heightFogDensity;
  float heightFalloff;
  float perspective;
  Rgb gradeColor;
  int particleKind;
  int particleCount;
  float particleSize;
  Rgb particleColor;
  float particleAlpha;
  Rgb particleVelocity;
  float snow;
  float snowSparkle;
  float caustics;
  float contactShadowFloor;
  float aoStrength;
  float waterReflection;
};

struct SunProfile {
  Rgb direction;
  Rgb color;
  float shadowStrength;
  int skyToneKind;
};

struct CinematicGradeProfile {
  float exposure;
  float temperature;
  float shadowIntensity;
  float airDensity;
  Rgb airColor;
};

struct SkyTone {
  Rgb sky;
  Rgb ground;
};

// The group 0..8 of a world number.
int GetEnvironmentGroup(int world);
// The group's log name; "?" above 8.
const char* GetEnvironmentGroupName(int index);
// The levels of a quality (clamped to 0..3); the cinematic column needs the
// setting and level 3.
EnvironmentSettings GetEnvironmentSettings(int environmentQuality, bool cinematicSetting);
// The group's profile; any index outside 1..8 gives group 0.
const EnvironmentProfile& GetEnvironmentProfile(int group);
// The world's sun, its direction normalised.
SunProfile GetSunProfile(int world);
CinematicGradeProfile GetCinematicGradeProfile(int world);
// Sky and ground colours of luminance 1, tinted by color when given.
SkyTone ComputeSkyTone(int skyToneKind, const Rgb* color);
// The group's grade colour with its luminance taken out, scaled by amount.
Rgb ComputeGradeTint(const EnvironmentProfile& profile, float amount);

}  // namespace qx::client::graphics
