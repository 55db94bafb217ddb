/*
 * Builds the table of hooks through which the world module chains reach the Reravor maps. The slot
 * selects one case, that case assigns the functions of one map, and the filled table is returned
 * by value, so no state is kept here.
 */
#include "world/maps/event/ReravorModules.h"

#include "world/maps/event/Reravor1stMap.h"
#include "world/maps/event/Reravor2ndMap.h"
#include "world/maps/event/Reravor3rdMap.h"

namespace qx::world {

// A hook that a case does not assign keeps the default from WorldModuleHooks. The module for
// worlds 37 and 40, for instance, sets neither updateMonsterVisual nor playWorldMusic. A new map
// function is reached through this table only once it is assigned in its case.
WorldModuleHooks ReravorModuleHooks(WorldModule module) {
  WorldModuleHooks hooks;
  switch (module) {
    case WorldModule::kWorlds37And40:
      hooks.createMonster = Reravor1stMap::CreateMonster;
      hooks.attackEffect = Reravor1stMap::AttackEffect;
      hooks.updateMonsterMove = Reravor1stMap::UpdateMonsterMove;
      hooks.renderMonsterVisual = Reravor1stMap::RenderMonsterVisual;
      hooks.monsterActionStart = Reravor1stMap::MonsterActionStart;
      hooks.setupObject = Reravor1stMap::SetupObject;
      hooks.updateObject = Reravor1stMap::UpdateObject;
      hooks.renderObjectMesh = Reravor1stMap::RenderObjectMesh;
      hooks.renderObjectAfter = Reravor1stMap::RenderObjectAfter;
      hooks.renderObjectVisual = Reravor1stMap::RenderObjectVisual;
      break;
    case WorldModule::kWorld38:
      hooks.createMonster = Reravor2ndMap::CreateMonster;
      hooks.attackEffect = Reravor2ndMap::AttackEffect;
      hooks.updateMonsterMove = Reravor2ndMap::UpdateMonsterMove;
      hooks.updateMonsterVisual = Reravor2ndMap::UpdateMonsterVisual;
      hooks.renderMonsterVisual = Reravor2ndMap::RenderMonsterVisual;
      hooks.monsterActionStart = Reravor2ndMap::MonsterActionStart;
      hooks.setupObject = Reravor2ndMap::SetupObject;
      hooks.updateObject = Reravor2ndMap::UpdateObject;
      hooks.renderObjectMesh = Reravor2ndMap::RenderObjectMesh;
      hooks.renderObjectAfter = Reravor2ndMap::RenderObjectAfter;
      hooks.renderObjectVisual = Reravor2ndMap::RenderObjectVisual;
      // This map's PlayMusic takes no argument, so the lambda accepts the hook's int and drops it;
      // world 39 below can assign its function directly.
      hooks.playWorldMusic = [](int) { Reravor2ndMap::PlayMusic(); };
      break;
    case WorldModule::kWorld39:
      hooks.createMonster = Reravor3rdMap::CreateMonster;
      hooks.attackEffect = Reravor3rdMap::AttackEffect;
      hooks.updateMonsterMove = Reravor3rdMap::UpdateMonsterMove;
      // The map's function needs only the object and the model, so the lambda drops the character
      // and passes the result back.
      hooks.updateMonsterVisual = [](CHARACTER&, OBJECT& object, assets::BMD& model) {
        return Reravor3rdMap::UpdateMonsterVisual(object, model);
      };
      hooks.monsterActionStart = Reravor3rdMap::MonsterActionStart;
      hooks.renderMonsterVisual = Reravor3rdMap::RenderMonsterVisual;
      hooks.setupObject = Reravor3rdMap::SetupObject;
      hooks.updateObject = Reravor3rdMap::UpdateObject;
      hooks.renderObjectMesh = Reravor3rdMap::RenderObjectMesh;
      hooks.renderObjectAfter = Reravor3rdMap::RenderObjectAfter;
      hooks.renderObjectVisual = Reravor3rdMap::RenderObjectVisual;
      hooks.playWorldMusic = Reravor3rdMap::PlayMusic;
      break;
    // Any other slot gets the table just as it was constructed.
    default:
      break;
  }
  return hooks;
}

}  // namespace qx::world
