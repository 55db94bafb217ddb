/*
 * Builds the hook table through which the world module chains reach the temple. Each entry is a
 * small lambda that fetches the shared temple object when it is called, so nothing is captured and
 * building the table does not create the temple. The entries drop arguments the temple has no use
 * for and, where the hook needs an answer, pass the method's own result on.
 */
#include "world/maps/event/CursedTempleModule.h"

#include "world/maps/event/CursedTemple.h"

namespace qx::world {

WorldModuleHooks CursedTempleModuleHooks() {
  // Hooks not assigned below keep their default from WorldModuleHooks.
  WorldModuleHooks hooks;
  hooks.createMonster = [](int type, int x, int y, int key) {
    return GetCursedTemple().CreateMonster(type, x, y, key);
  };
  hooks.attackEffect = [](CHARACTER& c, OBJECT& o, assets::BMD&) { return GetCursedTemple().AttackEffect(c, o); };
  hooks.updateMonsterMove = [](CHARACTER& c, OBJECT& o, assets::BMD& m) {
    GetCursedTemple().UpdateMonsterMove(c, o, m);
  };
  hooks.updateMonsterVisual = [](CHARACTER&, OBJECT& o, assets::BMD&) {
    return GetCursedTemple().UpdateMonsterVisual(o);
  };
  hooks.renderMonsterVisual = [](CHARACTER& c, OBJECT& o, assets::BMD& m) {
    return GetCursedTemple().RenderMonsterVisual(c, o, m);
  };
  hooks.monsterActionStart = [](CHARACTER& c, OBJECT& o) { return GetCursedTemple().MonsterActionStart(c, o); };
  hooks.setupObject = [](OBJECT& o) { return GetCursedTemple().SetupObject(o); };
  hooks.updateObject = [](OBJECT& o) { return GetCursedTemple().UpdateObject(o); };
  hooks.renderObjectMesh = [](OBJECT& o, assets::BMD& m, int) { return GetCursedTemple().RenderObjectMesh(o, m); };
  // The clouds and torches run beside the other modules' effects.
  hooks.renderObjectVisual = [](OBJECT& o, assets::BMD&) {
    GetCursedTemple().RenderObjectVisual(o);
    return false;
  };
  // The method's bool result is dropped here.
  hooks.renderObjectAfter = [](OBJECT& o, assets::BMD& m, int) { GetCursedTemple().RenderObjectAfter(o, m); };
  return hooks;
}

}  // namespace qx::world
