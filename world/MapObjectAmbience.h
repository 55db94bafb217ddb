// What a map object emits in a frame (flames, smoke, paced effects and
// particles, terrain lights, streaming meshes, door sounds) as a list of
// commands, and the running of those commands.
#pragma once

#include <cstdint>
#include <vector>

#include "world/CharacterLookup.h"
#include "world/MapObjectLook.h"

namespace qx::world {

class OBJECT;

struct ObjectEffectCommand {
  enum : uint8_t { kFire = 0, kEffect = 1, kParticle = 2, kTerrainLight = 3, kStreamMesh = 4, kSound = 5 };
  uint8_t Kind = 0;
  int32_t Value = 0;
  float Position[3] = {};
  float Angle[3] = {};
  float Light[3] = {};
  float Offset[3] = {};
  int32_t SubType = 0;
  float Scale = 0.0f;
  int32_t Radius = 0;
};
using ObjectEffectCommands = std::vector<ObjectEffectCommand>;

void PushFireCommand(ObjectEffectCommands& list, int fireKind, float x, float y, float z);
void PushEffectCommand(ObjectEffectCommands& list, int effectType, const float* position, const float* angle,
                       const float* light);
void PushParticleCommand(ObjectEffectCommands& list, int particleType, const float* position, const float* angle,
                         const float* light, int subType, float scale);
void PushTerrainLightCommand(ObjectEffectCommands& list, const float* position, const float* colour, int radius);
void PushStreamMeshCommand(ObjectEffectCommands& list, int model, int value);

void BuildObjectEffectCommands(const OBJECT* object, const ObjectAmbienceContext& context,
                               ObjectEffectCommands& commands);
// The scene and world looks, then the commands of this frame.
void UpdateObjectAmbience(OBJECT* object, const ObjectAmbienceContext& context, ObjectEffectCommands& commands);
// Carries out one command for the object it was built for.
void RunObjectEffectCommand(OBJECT& object, const ObjectEffectCommand& command);

}  // namespace qx::world
