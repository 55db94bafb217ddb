/*
 * Holds one program-wide set of hook chains and walks a chain until a hook reports true, skipping
 * empty hooks on the way.
 */
#include "world/character/MonsterHookChains.h"

namespace qx::world {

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
