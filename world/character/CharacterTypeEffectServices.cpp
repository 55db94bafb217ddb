/*
 * Routes the effect services through one global pointer that starts at a plain built-in object, so
 * the accessor works before anything registers.
 */
#include "world/character/CharacterTypeEffectServices.h"

#include "renderer/ModelEffectsOption.h"
#include "world/character/CharacterRecords.h"
#include "world/character/SummonSystem.h"
#include "world/pets/DarkSpirit.h"

namespace qx::world {

namespace {

ICharacterTypeEffectServices g_plainTypeEffectServices;
ICharacterTypeEffectServices* g_typeEffectServices = &g_plainTypeEffectServices;

}  // namespace

void ICharacterTypeEffectServices::RenderBookEffects(CHARACTER& character, int leftHandType, int level,
                                                     int excellentOption) {
  GetSummonSystem().UpdateBookEffects(character, leftHandType, level, excellentOption);
}

// The qualifier is needed: unqualified, the name would find this two-argument method instead of
// the free function.
void ICharacterTypeEffectServices::RenderDarkSpirit(CHARACTER& character, int) { world::RenderDarkSpirit(character); }

bool ICharacterTypeEffectServices::IsRenderSetOn() { return client::graphics::GetModelEffectsOption().renderSetOn; }

ICharacterTypeEffectServices& CharacterTypeEffectServices() { return *g_typeEffectServices; }
// Compares addresses, so a second plain instance would also count as registered.
bool CharacterTypeEffectServicesRegistered() { return g_typeEffectServices != &g_plainTypeEffectServices; }

void SetCharacterTypeEffectServices(ICharacterTypeEffectServices* services) {
  // Only the pointer is kept, so an owner must pass null here before destroying its services.
  g_typeEffectServices = services != nullptr ? services : &g_plainTypeEffectServices;
}

}  // namespace qx::world
