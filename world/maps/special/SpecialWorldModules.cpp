/*
 * Gathers the callback tables of the special worlds in one place and plugs a few of their
 * functions into systems outside the chains. SpecialWorldModuleHooks turns a module slot into its
 * table, either by asking that module's own builder or by filling a table here.
 * InstallSpecialWorldHooks works apart from the slots: it writes to shared hook holders, so what
 * it sets stays in force whichever slot is asked for.
 */
#include "world/maps/special/SpecialWorldModules.h"

#include "world/ObjectFallSequence.h"
#include "world/TerrainClassicRender.h"
#include "world/effects/SiegeCatapultStones.h"
#include "world/maps/event/ReravorModules.h"
#include "world/maps/special/BalgasModule.h"
#include "world/maps/special/RazozUdezovModule.h"
#include "world/maps/special/RirUrazModule.h"
#include "world/maps/special/SeasonalEventModules.h"
#include "world/maps/special/SiegeWalls.h"
#include "world/maps/special/SiegeWorldModule.h"
#include "world/maps/special/World35Module.h"
#include "world/maps/special/Worlds33And54Module.h"

namespace qx::world {

WorldModuleHooks SpecialWorldModuleHooks(WorldModule module) {
  switch (module) {
    case WorldModule::kRazozUdezov: return RazozUdezovModuleHooks();
    case WorldModule::kWorld35: return World35ModuleHooks();
    case WorldModule::kThirdChangeUp: return BalgasModuleHooks();
    case WorldModule::kRirUraz: return RirUrazModuleHooks();
    case WorldModule::kSiege: return SiegeWorldModuleHooks();
    case WorldModule::kWorlds33And54: return Worlds33And54ModuleHooks();
    // The event object is reached through its getter on each call, so the lambdas capture nothing
    // and no pointer is kept in the table. Only two hooks are set; the rest stay as a new
    // WorldModuleHooks has them.
    case WorldModule::kNewYear: {
      WorldModuleHooks hooks;
      hooks.createMonster = [](int type, int x, int y, int key) {
        return GetNewYearEvent().CreateMonster(type, x, y, key);
      };
      hooks.updateMonsterVisual = [](CHARACTER& c, OBJECT& o, assets::BMD& model) {
        return GetNewYearEvent().UpdateMonsterVisual(&c, &o, &model);
      };
      return hooks;
    }
    case WorldModule::kUmbrella: {
      WorldModuleHooks hooks;
      hooks.createMonster = [](int type, int x, int y, int key) {
        return GetUmbrellaMonster().CreateMonster(type, x, y, key);
      };
      hooks.updateMonsterVisual = [](CHARACTER& c, OBJECT& o, assets::BMD& model) {
        return GetUmbrellaMonster().UpdateMonsterVisual(c, o, model);
      };
      return hooks;
    }
    // A slot without a case above lands here, so a new special module needs its own case or it
    // gets a Reravor table.
    default: return ReravorModuleHooks(module);
  }
}

void InstallSpecialWorldHooks() {
  SetObjectFallClaimTest(ChaosCastleObjectFall);
  GetTerrainDrawHooks().cellHook = ChaosCastleTileDust;
  effects::GetSiegeStoneHooks().knockHero = KnockBackHero;
  effects::GetSiegeStoneHooks().knockPlayers = KnockBackPlayers;
  effects::GetSiegeStoneHooks().hitObjects = CatapultHitObjects;
}

}  // namespace qx::world
