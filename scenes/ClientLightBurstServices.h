// The client's light-burst service: the dynamic light level of the
// post-processing settings in the main scene, the hero, the client clock,
// the frame light of the terrain and the client option that hides other
// players' skills, the effects of the effect pool and of the skill-effect
// manager; the sparks go to the world's sprite pool.
#pragma once

#include "scenes/EffectLightBursts.h"

namespace qx::scenes {

class ClientLightBurstServices final : public ILightBurstServices {
 public:
  void DynamicLightLevel(int& level, bool& extra) override;
  bool HeroPosition(float out[3]) override;
  LightBurstSource Effect(int i) override;
  LightBurstSource SkillEffect(int i) override;
  bool HideOtherPlayersSkills() override;
  uint32_t TickCount() override;
  void AddTerrainLight(float x, float y, const float colour[3], int radius) override;
  bool SpawnSprite(int type, const float position[3], float scale, const float colour[3], float angle) override;
};

ClientLightBurstServices& GetClientLightBurstServices();

}  // namespace qx::scenes
