// The look a map object changes every frame by itself: its fade, the hero-tile
// fading, scrolling and pulsing blend meshes, hidden models and the world-2
// doors that open as the hero comes near.
#pragma once

#include <cstdint>

#include "world/CharacterLookup.h"

namespace qx::world {

class OBJECT;

struct ObjectAmbienceContext {
  int32_t World = 0;
  int32_t Scene = 0;
  double WorldTime = 0.0;
  int32_t LoginCameraPhase = 0;
  int32_t LoginCameraTicks = 0;
  float HeroPosition[3] = {};
};

OBJECT* StepObjectFade(OBJECT* object);
void SetObjectAlphaByHeroTile(OBJECT& object, int world, int tile);
void HideObjectModelsByWorld(OBJECT& object, int world);
void ApplySceneAmbienceVisuals(OBJECT* object, const ObjectAmbienceContext& context);
void ApplyObjectAmbienceVisuals(OBJECT* object, const ObjectAmbienceContext& context);
void UpdateProximityObject(OBJECT& object, const ObjectAmbienceContext& context);
// One step of a z angle a toward r along the shorter arc, at most 10 degrees.
float TurnTowardRestAngle(float a, float r);

}  // namespace qx::world
