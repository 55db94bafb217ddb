/*
 * Clamps a quality level and returns a copy of one row from a constant five-row table.
 */
#include "graphics/postprocess/EffectProfile.h"

namespace qx::client::graphics {

namespace {

// Levels 0..3, then the cinematic column.
constexpr EffectProfile kEffectProfiles[5] = {
    {0, false, false, false, 0.0f, 0.0f, false, 0.0f},  {1, false, true, true, 0.0f, 3.0f, false, 0.0f},
    {2, false, true, true, 0.25f, 3.0f, false, 0.0f},   {3, false, true, true, 0.45f, 3.0f, true, 2.5f},
    {3, true, true, true, 0.55f, 3.0f, true, 3.5f},
};

}  // namespace

EffectProfile GetEffectProfile(int effectQuality, bool cinematicSetting) {
  const int level = effectQuality < 0 ? 0 : (effectQuality > 3 ? 3 : effectQuality);
  // The setting has no effect below level 3; a quality of 7 is clamped first, so it can also reach
  // the fifth row.
  if (cinematicSetting && level == 3) return kEffectProfiles[4];
  return kEffectProfiles[level];
}

}  // namespace qx::client::graphics
