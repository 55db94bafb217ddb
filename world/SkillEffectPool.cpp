#include "world/SkillEffectPool.h"

namespace qx::world {

void FreeEffect(EffectRecord& effect) {
  if (effect.live && effect.type == kEffectTypeSkillWheel && effect.owner != nullptr &&
      effect.owner->wheelCount > 0)
    --effect.owner->wheelCount;
  effect.live = false;
}

std::array<EffectRecord, kSkillEffectPoolSize>& SkillEffectPool() {
  static std::array<EffectRecord, kSkillEffectPoolSize> pool;
  return pool;
}

void ResetSkillEffectPool() {
  for (EffectRecord& slot : SkillEffectPool()) {
    FreeEffect(slot);
    slot.owner = nullptr;
  }
}

}  // namespace qx::world
