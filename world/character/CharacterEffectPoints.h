// The points the character effect code spawns at: bone points of the current
// pose through the bounds-checked bone getter, offsets turned by the facing,
// and the small random and colour helpers those tables share.
#pragma once

#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"

namespace qx::world {

// World position of the local offset on bone b of the object's pose; false
// (out untouched) when the model or the object's buffer lacks that bone.
bool BonePoint(const assets::BMD& model, const OBJECT& object, int bone, float x, float y, float z, float out[3]);
// The object's position plus d units along its facing.
void ForwardPoint(const OBJECT& object, float d, float out[3]);
// offset turned by the angles (degrees), added to base.
void TurnedPoint(const float base[3], const float angle[3], float x, float y, float z, float out[3]);
// rand() % n of the game generator; 0 for n <= 0.
int RandomBelow(int n);
// A random integer in lo..hi inclusive.
int RandomBetween(int lo, int hi);

inline bool EffectInRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
inline constexpr float kWhiteLight[3] = {1.0f, 1.0f, 1.0f};

inline void SetVector(float out[3], float x, float y, float z) {
  out[0] = x;
  out[1] = y;
  out[2] = z;
}
inline void CopyVector(const float in[3], float out[3]) {
  out[0] = in[0];
  out[1] = in[1];
  out[2] = in[2];
}

// Some tick n * period + phase lies in the timer's step; a timer at rest
// passes when it stands on such a tick (as Passes counts a mark).
bool PassesPeriodic(const client::FrameStepRange& timer, int period, int phase);

// ---- Angles (degrees)
// The signed shorter-arc difference target - current, in -180..180.
float AngleDifference(float current, float target);
// The angle wrapped into 0..360.
float WrapDegrees(float a);

// The current frame's tick factor and logic-tick flag of the frame clock.
double CharacterTickFactor();
bool CharacterLogicTick();

}  // namespace qx::world
