// The effect look that the EffectQuality level and the cinematic setting
// select: soft particles, the colour shoulder, the bloom clamp and the heat
// shimmer.
#pragma once

namespace qx::client::graphics {

struct EffectProfile {
  int level = 0;
  bool cinematic = false;
  bool softOn = false;
  bool fxColorOn = false;
  float softFade = 0.0f;
  float bloomClamp = 0.0f;
  bool heatOn = false;
  float heatStrength = 0.0f;
};

// The profile of a quality (clamped to 0..3); the cinematic column needs the
// setting and level 3.
EffectProfile GetEffectProfile(int effectQuality, bool cinematicSetting);

}  // namespace qx::client::graphics
