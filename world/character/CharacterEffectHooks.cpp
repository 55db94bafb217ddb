#include "world/character/CharacterEffectHooks.h"

#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"

namespace qx::world {

void ICharacterEffectHooks::AddTerrainLight(float x, float y, const float colour[3], int radius) {
  world::AddTerrainLight(x, y, colour, radius, Terrain().TerrainFrameLight);
}

namespace {

ICharacterEffectHooks g_nullEffectHooks;
ICharacterEffectHooks* g_effectHooks = &g_nullEffectHooks;

}  // namespace

ICharacterEffectHooks& CharacterEffectHooks() { return *g_effectHooks; }

void SetCharacterEffectHooks(ICharacterEffectHooks* hooks) {
  g_effectHooks = hooks != nullptr ? hooks : &g_nullEffectHooks;
}

MonsterHookChains& GetMonsterHookChains() {
  static MonsterHookChains chains;
  return chains;
}

bool RunMonsterHooks(const std::vector<MonsterHook>& chain, CHARACTER& character, OBJECT& object,
                     assets::BMD& model) {
  for (const MonsterHook& hook : chain)
    if (hook && hook(character, object, model)) return true;
  return false;
}

}  // namespace qx::world
