// The effect update: once per frame of the main scene every live effect of
// the pool, then of the skill-effect manager, runs its type's step between a
// common preamble (the flicker and white values) and a common tail that
// animates its model, moves it along its direction, counts its life down and
// frees it when the life is used up.
#pragma once

#include <functional>

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// The values the preamble computes for the type's step.
struct EffectFrame {
  float flicker = 1.0f;
  float white[3] = {1.0f, 1.0f, 1.0f};
};

// A type's own per-frame step; false returns without the common tail (the
// effect neither moves nor ages this frame).
using EffectStep = std::function<bool(OBJECT& effect, int slot, EffectFrame& frame)>;
void SetEffectStep(int type, EffectStep step);

void UpdateEffects();
void UpdateEffectByType(OBJECT& effect, int slot);

// The flicker of a call: 0.7..1.0, fading over the last five ticks of life.
float DrawFlicker(const OBJECT& effect);

// Direction (turned by Angle when rotate) times the tick factor onto Position.
void MoveByDirection(OBJECT& effect, bool rotate);
void MoveByDirectionWithAngles(OBJECT& object, const float angles[3]);
// Falls by VerticalSpeed under a gravity of one unit per tick per tick; true
// when it met the ground (and bounced).
bool BounceOnTerrain(OBJECT& effect);

// The siege catapult window's stone position, reset at the start of every
// main-scene update (nothing is told while no window is registered).
void SetCatapultStoneSink(std::function<void(const float position[3])> sink);
// A flying stone tells the window where it is.
void TellCatapultStonePosition(const float position[3]);

}  // namespace qx::world::effects
