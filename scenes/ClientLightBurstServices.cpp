/*
 * Gives the light-burst code a narrow view of the world: effects, hero position, clock and
 * settings go out as plain values, terrain light and sprites come back in. Both effect lookups
 * check their index and copy the slot through one helper, so callers work on copies and hold no
 * pointer into the pool. The service object itself keeps no state between calls.
 */
#include "scenes/ClientLightBurstServices.h"

#include "app/ClientClock.h"
#include "graphics/PostProcessLighting.h"
#include "scenes/SceneState.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/EffectPool.h"
#include "world/fx/SpritePool.h"

namespace qx::scenes {

namespace {

constexpr int kHideSkillsOption = 5;

// Copies the slot as it is now, with ownership worked out at the same moment; later changes to the
// effect do not reach the copy.
LightBurstSource SourceOf(const world::OBJECT& e) {
  LightBurstSource s;
  s.live = e.Live != 0;
  s.type = e.Type;
  for (int k = 0; k < 3; ++k) {
    s.position[k] = e.Position[k];
    s.light[k] = e.Light[k];
  }
  s.scale = e.Scale;
  s.ownedByOtherPlayer = world::effects::IsOwnedByOtherPlayer(e);
  return s;
}

}  // namespace

LightBurstSource ClientLightBurstServices::Effect(int i) {
  // An index outside the pool gives a value-initialised source instead of reading past the slots.
  if (i < 0 || i >= world::effects::kMaxEffects) return {};
  return SourceOf(world::effects::EffectSlot(i));
}

LightBurstSource ClientLightBurstServices::SkillEffect(int i) {
  // Skill effects occupy the draw slots behind the ordinary effects, so index 0 here is draw slot
  // kMaxEffects. The bound is the difference of the two counts: with 100 draw slots and 80
  // effects, indices 0 to 19 would be valid.
  if (i < 0 || i >= world::effects::kEffectDrawSlots - world::effects::kMaxEffects) return {};
  return SourceOf(world::effects::EffectDrawSlot(world::effects::kMaxEffects + i));
}

// The post-processing settings keep one quality level so far; it stands for
// their dynamic light level, and is 0 while post-processing is off.
void ClientLightBurstServices::DynamicLightLevel(int& level, bool& extra) {
  extra = false;
  level = 0;
  // Both outputs are already set, so leaving here reports level 0 and no extra light outside the
  // main scene, without a hero or without an active world.
  if (CurrentSceneId != kSceneMainGame || world::Hero == nullptr || world::GetMapManager().WorldActive < 0) return;
  level = client::graphics::GetEnvironmentQuality();
}

bool ClientLightBurstServices::HeroPosition(float out[3]) {
  // Without a hero the output array is left untouched, so the caller must test the result before
  // reading it.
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

bool ClientLightBurstServices::SpawnSprite(int type, const float position[3], float scale, const float colour[3],
                                           float angle) {
  const int slot = world::fx::SpawnSprite(type, position, scale, colour, nullptr, angle, 0);
  if (slot != 0) return true;
  // The pool answers 0 both for its first slot and when it is full.
  const world::fx::SpriteRecord& first = world::fx::Sprite(0);
  // A live first slot with the requested type, scale and position counts as this spawn. The
  // comparisons are exact, and colour and angle take no part. If type 7 was requested and the
  // first slot holds type 3, the answer is false.
  return first.Live && first.Type == type && first.Scale == scale && first.Position[0] == position[0] &&
         first.Position[1] == position[1] && first.Position[2] == position[2];
}

}  // namespace qx::scenes
