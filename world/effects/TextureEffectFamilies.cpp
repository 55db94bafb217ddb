/*
 * Installs the texture-numbered effect types by calling eight family registrations, each of which
 * hands its own set-ups and steps to the effect pool. Nothing is kept here, so a family left out
 * of the list would have no behaviour installed by this call.
 */
#include "world/effects/TextureEffectFamilies.h"

#include "world/effects/BeamThunderEffects.h"
#include "world/effects/MagicRingEffects.h"
#include "world/effects/MonkAuraEffects.h"
#include "world/effects/MonkStrikeEffects.h"
#include "world/effects/OwnerGlowEffects.h"
#include "world/effects/ShockMarkEffects.h"
#include "world/effects/SwingSyncEffects.h"
#include "world/effects/TextureEmitterEffects.h"

namespace qx::world::effects {

void RegisterTextureEffectFamilies() {
  RegisterBeamThunderEffects();
  RegisterMagicRingEffects();
  RegisterShockMarkEffects();
  RegisterOwnerGlowEffects();
  RegisterTextureEmitterEffects();
  RegisterSwingSyncEffects();
  RegisterMonkStrikeEffects();
  RegisterMonkAuraEffects();
}

}  // namespace qx::world::effects
