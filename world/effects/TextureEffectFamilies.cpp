#include "world/effects/TextureEffectFamilies.h"

#include "world/effects/BeamThunderEffects.h"
#include "world/effects/MagicRingEffects.h"
#include "world/effects/OwnerGlowEffects.h"
#include "world/effects/ShockMarkEffects.h"
#include "world/effects/TextureEmitterEffects.h"

namespace qx::world::effects {

void RegisterTextureEffectFamilies() {
  RegisterBeamThunderEffects();
  RegisterMagicRingEffects();
  RegisterShockMarkEffects();
  RegisterOwnerGlowEffects();
  RegisterTextureEmitterEffects();
}

}  // namespace qx::world::effects
