#include "world/character/CharacterEffectHooks.h"

namespace qx::world {

namespace {
ICharacterEffectHooks g_nullEffectHooks;
ICharacterEffectHooks* g_effectHooks = &g_nullEffectHooks;
}  // namespace

ICharacterEffectHooks& CharacterEffectHooks() { return *g_effectHooks; }
void SetCharacterEffectHooks(ICharacterEffectHooks* hooks) {
  g_effectHooks = hooks != nullptr ? hooks : &g_nullEffectHooks;
}

}  // namespace qx::world
