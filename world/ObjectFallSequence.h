// The event sequence that topples one map object of a world, the body light
// a model is drawn with, the outline pass scale and the small integer hash of
// the object effects.
#pragma once

#include <cstdint>
#include <functional>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

// Extra vertex scale of the model transform; 1.0 except during outline passes.
extern float EdgeScale;

struct ObjectFallSequenceState {
  int World = -1;
  int ObjectType = -1;
  int Countdown = -1;
  float Speed = -1.0f;
};
ObjectFallSequenceState& ObjectFallSequence();

void StartObjectFallSequence(int world, int objectType, int countdown, float speed);
void ResetObjectFallSequence();
// Once per frame from the object mover, after it counted the countdown down.
void DecrementObjectFallCountdown();
// Called for every live object, visible or not.
void UpdateObjectFallSequence(OBJECT& object);
// The collapsing-floor rule of the match worlds may claim an object for
// itself; nothing is claimed until it registers.
void SetObjectFallClaimTest(std::function<bool(OBJECT&)> test);

// The light a model is drawn with: fixed for two types, else the ground light
// under the object plus its own light (a tenth of the ground when unlit).
void SetObjectBodyLight(const OBJECT& object, assets::BMD& model, double worldTimeMs);

uint32_t MixHash32(uint32_t x);

}  // namespace qx::world
