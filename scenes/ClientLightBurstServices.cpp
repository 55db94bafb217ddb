#include "scenes/ClientLightBurstServices.h"

#include "app/ClientClock.h"
#include "graphics/PostProcessLighting.h"
#include "scenes/SceneState.h"
#include "world/CharacterPool.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterDrawServices.h"

namespace qx::scenes {

namespace {

constexpr int kHideSkillsOption = 5;

}  // namespace

// The post-processing settings keep one quality level so far; it stands for
// their dynamic light level, and is 0 while post-processing is off.
void ClientLightBurstServices::DynamicLightLevel(int& level, bool& extra) {
  extra = false;
  level = 0;
  if (CurrentSceneId != kSceneMainGame || world::Hero == nullptr || world::GetMapManager().WorldActive < 0) return;
  level = client::graphics::GetEnvironmentQuality();
}

bool ClientLightBurstServices::HeroPosition(float out[3]) {
  if (world::Hero == nullptr) return false;
  for (int i = 0; i < 3; ++i) out[i] = world::Hero->Object.Position[i];
  return true;
}

bool ClientLightBurstServices::HideOtherPlayersSkills() {
  return world::CharacterDrawServices().ClientOptionFlag(kHideSkillsOption);
}

uint32_t ClientLightBurstServices::TickCount() { return client::GetClientTickCount(); }

void ClientLightBurstServices::AddTerrainLight(float x, float y, const float colour[3], int radius) {
  world::AddTerrainLight(x, y, colour, radius, world::Terrain().TerrainFrameLight);
}

ClientLightBurstServices& GetClientLightBurstServices() {
  static ClientLightBurstServices services;
  return services;
}

}  // namespace qx::scenes
