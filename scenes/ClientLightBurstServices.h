// The client's light-burst service: the dynamic light level of the
// post-processing settings in the main scene, the hero, the client clock,
// the frame light of the terrain and the client option that hides other
// players' skills. The effect and skill-effect objects and the sprites stay
// out of reach until their pools exist: no object is seen, no spark spawned.
#pragma once

#include "scenes/EffectLightBursts.h"

namespace qx::scenes {

class ClientLightBurstServices final : public ILightBurstServices {
 public:
  void DynamicLightLevel(int& level, bool& extra) override;
  bool HeroPosition(float out[3]) override;
  LightBurstSource Effect(int) override { return {}; }
  LightBurstSource SkillEffect(int) override { return {}; }
  bool HideOtherPlayersSkills() override;
  uint32_t TickCount() override;
  void AddTerrainLight(float x, float y, const float colour[3], int radius) override;
  bool SpawnSprite(int, const float*, float, const float*, float) override { return false; }
};

ClientLightBurstServices& GetClientLightBurstServices();

}  // namespace qx::scenes
