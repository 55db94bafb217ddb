/*
 * Connects the Ruzoru and world-31 map code to the hook tables of the world modules.
 * SeaWorldModuleHooks fills a table for the module asked for and returns it by value, leaving
 * hooks the module lacks at their defaults; RegisterRuzoruWorldHooks hands callbacks to the effect
 * and creature code.
 */
#include "world/maps/event/SeaWorldModules.h"

#include "world/creatures/BoidPool.h"
#include "world/effects/EffectGroundGlows.h"
#include "world/effects/WaterDisturbance.h"
#include "world/maps/event/RuzoruMap.h"
#include "world/maps/event/World31Map.h"

namespace qx::world {

WorldModuleHooks SeaWorldModuleHooks(WorldModule module) {
  WorldModuleHooks hooks;
  if (module == WorldModule::kRuzoru) {
    // The attack effects reach the module through the character effect
    // services, which hand it the target as well.
    hooks.createMonster = RuzoruMap::CreateMonster;
    hooks.monsterActionStart = RuzoruMap::MonsterActionStart;
    // The hook signature carries the character, which this module's function does not take, so the
    // lambda drops it.
    hooks.updateMonsterVisual = [](CHARACTER&, OBJECT& object, assets::BMD& model) {
      return RuzoruMap::UpdateMonsterVisual(object, model);
    };
    hooks.renderMonsterVisual = RuzoruMap::RenderMonsterVisual;
    // The integer argument is dropped here, whereas the world-31 function matches the hook and is
    // assigned directly.
    hooks.renderObjectMesh = [](OBJECT& object, assets::BMD& model, int) {
      return RuzoruMap::RenderObjectMesh(object, model);
    };
    hooks.setupObject = RuzoruMap::SetupObject;
    hooks.updateObject = RuzoruMap::UpdateObject;
    hooks.renderObjectVisual = RuzoruMap::RenderObjectVisual;
    hooks.updateWorldAmbient = RuzoruMap::UpdateAmbience;
  } else if (module == WorldModule::kWorld31) {
    hooks.createMonster = World31Map::CreateMonster;
    hooks.attackEffect = World31Map::AttackEffect;
    hooks.monsterActionStart = World31Map::MonsterActionStart;
    hooks.updateMonsterMove = World31Map::UpdateMonsterMove;
    hooks.updateMonsterVisual = [](CHARACTER&, OBJECT& object, assets::BMD& model) {
      return World31Map::UpdateMonsterVisual(object, model);
    };
    hooks.renderMonsterVisual = World31Map::RenderMonsterVisual;
    hooks.setupObject = World31Map::SetupObject;
    hooks.updateObject = World31Map::UpdateObject;
    hooks.renderObjectMesh = World31Map::RenderObjectMesh;
    hooks.renderObjectVisual = World31Map::RenderObjectVisual;
    hooks.createWeather = World31Map::UpdateLeaf;
  }
  return hooks;
}

void RegisterRuzoruWorldHooks() {
  // Neither callback holds the surface itself. DrawWaveDecal and AddWaveRipple look it up at each
  // call and do nothing without one, so registration does not depend on a surface existing yet.
  effects::SetRuzoruSurfaceDecal(
      [](int texture, float x, float y, float w, float d, const float colour[3], float rotation) {
        // Alpha is fixed at 1 and the height offset at 0, as the effect side passes neither.
        RuzoruMap::DrawWaveDecal(texture, x, y, w, d, colour, rotation, 1.0f, 0.0f);
      });
  effects::SetWaterDisturber([](int cellX, int cellY, int radius, float strength) {
    RuzoruMap::AddWaveRipple(cellX, cellY, radius, strength);
  });
  SetRuzoruSkyCreatureHooks({CreateRuzoruSkyCreature, MoveRuzoruSkyCreature});
}

}  // namespace qx::world
