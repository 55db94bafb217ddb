// The per-frame step of the static map objects: the world ambience around
// the hero (flashes, bolts, sparks, drifting particles), the update of every
// object of a visible block (fade, animation, looks, emitted effects, the
// per-world rules or the map modules' hooks) and the object event that lowers
// one kind of object in the castle event worlds.
#pragma once

#include <cstdint>

namespace qx::world {

class OBJECT;

// The per-frame object step of the main, character and log-in scenes.
void MoveObjects();
// The update of one live, visible object.
void UpdateWorldObject(OBJECT* object);
// The world ambience of one frame; writes the trigger that lets world-10
// objects spark in this frame.
void UpdateWorldAmbience(int32_t* trigger);
// The flash ambience of worlds 10 and 132; returns the spark trigger.
int32_t SpawnFlashNearHero();
// Stores the object event (the countdown counts object steps).
void StartObjectEvent(int32_t world, int32_t objectType, int32_t countdown, int32_t speed);
// The world-10 objects the latest object step counted.
int32_t ObjectAmbienceCounter();

}  // namespace qx::world
