/*
 * Gives the default answers of the drawing services by forwarding to the game systems, and holds
 * the one pointer through which callers reach them. That pointer starts at a file-local default
 * object and moves only through SetPartDrawServices, so callers need no null test. The answers are
 * virtual, so a registered object can replace them one by one.
 */
#include "world/object/PartDrawServices.h"

#include "assets/CharacterAttribute.h"
#include "renderer/ModelEffectsOption.h"
#include "world/CharacterLookup.h"
#include "world/ObjectBlocks.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MonkSystem.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/SceneMaps.h"
#include "world/maps/WorldModuleChains.h"
#include "world/object/FlameEmitters.h"
#include "world/object/ObjectVisuals.h"

namespace qx::world {

namespace {

IPartDrawServices g_nullPartDrawServices;
// Not owned and not locked: a registered object must outlive its registration.
IPartDrawServices* g_partDrawServices = &g_nullPartDrawServices;

}  // namespace

int IPartDrawServices::MonkMapId(int model) { return GetMonkSystem().MapId(model); }

bool IPartDrawServices::MonkRenderSkillWeapon(OBJECT& object, int type) {
  return GetMonkSystem().DrawSkillPose(object, type);
}

bool IPartDrawServices::HasCustomItemMeshTint(int model) { return model == 7900 || model == 7908; }

bool IPartDrawServices::CustomItemMeshTint(int model, int mesh, float brightness, float* rgb) {
  // On false, rgb is left as it was. The test is a virtual call, so an override that accepts
  // further models gets the gold tint for them here.
  if (!HasCustomItemMeshTint(model) || rgb == nullptr) return false;
  // Mesh 0 goes black at any brightness; the other meshes scale with it, so model 7900 at 0.5
  // gives about 0.167, 0.186 and 0.441.
  if (mesh == 0) {
    rgb[0] = rgb[1] = rgb[2] = 0.0f;
    return true;
  }
  static constexpr float kBlue[3] = {1.0f / 3.0f, 0.3725f, 0.8824f};
  static constexpr float kGold[3] = {1.0f, 0.7529f, 0.3765f};
  const float* c = model == 7900 ? kBlue : kGold;
  for (int i = 0; i < 3; ++i) rgb[i] = c[i] * brightness;
  return true;
}

int IPartDrawServices::HeroLevel() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0; }

bool IPartDrawServices::HeroIsThreeStageClass() {
  return Hero != nullptr && CCharacterManager::IsThreeStageClass(Hero->GetBaseClass());
}

int IPartDrawServices::RenderLevel() { return client::graphics::GetModelEffectsOption().renderLevel; }

void IPartDrawServices::UpdateFlameEmitterRegistry(int baseWorld, double worldTimeMs) {
  // The world:: prefix selects the free function; without it the name would find this member and
  // call itself for ever.
  world::UpdateFlameEmitterRegistry(baseWorld, worldTimeMs);
}

void IPartDrawServices::RenderObjectVisual(OBJECT& object) { world::RenderObjectVisual(&object); }

bool IPartDrawServices::IsAlwaysDrawnObject(OBJECT& object) { return IsObjectForcedVisible(object); }

// The map kind's late rules, then the scene worlds' twice-drawn types.
bool IPartDrawServices::IsAfterPassObject(const OBJECT& object) {
  return IsObjectDrawnLate(object) || SceneMapDrawsAfter(GetMapManager().WorldActive, object.Type);
}

// The world modules' after steps in their order, then the maps of the world.
void IPartDrawServices::RunObjectAfterHooks(OBJECT& object, assets::BMD& model) {
  ChainRenderObjectAfter(object, model, 0);
}

IPartDrawServices& PartDrawServices() { return *g_partDrawServices; }
bool PartDrawServicesRegistered() { return g_partDrawServices != &g_nullPartDrawServices; }

void SetPartDrawServices(IPartDrawServices* services) {
  g_partDrawServices = services != nullptr ? services : &g_nullPartDrawServices;
}

}  // namespace qx::world
