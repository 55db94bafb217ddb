// What the texture-numbered effect families share beside the classic kit:
// the life set in one step, the owner as an object and its live test, the
// light damped or divided per tick, whether this frame carries a tick, and a
// child effect made with a scale.
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// Both halves of the life (no life mark fires for the jump).
void SetEffectLife(OBJECT& effect, double life);
// The effect's owner as an object; null without one.
OBJECT* OwnerObject(const OBJECT& effect);
// The owner is there and its Live is exactly 1.
bool OwnerIsLive(const OBJECT& effect);
// Each channel multiplied by k raised to the tick factor.
void DampChannels(float channels[3], double k);
// Each channel divided by k raised to the tick factor.
void DivideChannels(float channels[3], double k);
// The frame carries the logic tick.
bool TickingFrame();
// A child effect with its scale argument (0 the type's default) and no
// character, skill or flag values; paced makes it on ticking frames only.
void SpawnScaledChild(int type, const float position[3], const float angle[3], const float light[3], int subType,
                      OBJECT* owner, float scale, bool paced);

}  // namespace qx::world::effects
