/*
 * Turns a map object's world and type into a list of effect commands, and later carries those
 * commands out. UpdateObjectAmbience first applies the look rules of MapObjectLook.cpp, then
 * BuildObjectEffectCommands finds the one recipe for the object and lets it append through the
 * Push functions. RunObjectEffectCommand then passes each command to the effect spawner, the
 * terrain light, the model or the sound player. Building touches neither the object nor those
 * services, so the list can be inspected before it is run.
 */
#include "world/MapObjectAmbience.h"

#include <cmath>
#include <initializer_list>

#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTerrain.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

using rules::Lists;
using rules::Copy3;
using rules::ClockSine;

namespace {

// With a sine between -1 and 1 this swings from 0.3 to 1.0, one full wave in about 3.1 seconds of
// world time. The look rules for world 8, types 4 and 7, write out the same curve for
// BlendMeshLight, so change both together or the ground light and the mesh glow drift apart.
float Pulse(float argument) { return ClockSine(argument * 0.002f) * 0.35f + 0.65f; }

// Draws from 0 up to n - 1; n must not be zero.
int Random(int n) { return client::Rand() % n; }

void PushLight(ObjectEffectCommands& list, const OBJECT& o, float r, float g, float b, int radius) {
  const float colour[3] = {r, g, b};
  PushTerrainLightCommand(list, o.Position, colour, radius);
}

void PushSound(ObjectEffectCommands& list, int id) {
  ObjectEffectCommand& c = list.emplace_back();
  c.Kind = ObjectEffectCommand::kSound;
  c.Value = id;
}

using Build = void (*)(const OBJECT& o, const ObjectAmbienceContext& c, ObjectEffectCommands& list);

// Pairs one world and its object types with a function that appends commands. The initializer_list
// does not own its numbers: they last because the table below is static and filled directly from
// braces. A recipe assigned from a list local to a function would be left pointing at dead
// storage.
struct AmbienceRecipe {
  int World;
  std::initializer_list<int> Types;
  Build Append;
};

constexpr int kDoorSound = 17;          // Data\Sound\aDoor.wav
constexpr int kCastleDoorSound = 18;    // Data\Sound\aCastleDoor.wav

// The search stops at the first match, so an object that needs two effects gets both pushes in one
// recipe, as type 55 does. No world and type pair appears twice, so the order of rows does not
// matter at present.
const AmbienceRecipe kAmbienceRecipes[] = {
    {0, {50}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 0, 0, 0, 200); }},
    {0, {51}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 0, 0, -30, 60); }},
    {0, {52}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 0, 0, 0, 60); }},
    {0, {55}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       PushFireCommand(l, 0, -150, -150, 140);
       PushFireCommand(l, 0, 150, -150, 140);
     }},
    {0, {80}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       PushFireCommand(l, 0, 90, -200, 30);
       PushFireCommand(l, 0, 90, 200, 30);
     }},
    {0, {90}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       // Gives 0.6 or 0.7, drawn anew on each build, which makes the light flicker. At 0.6 the
       // colour is 0.6, 0.48, 0.36.
       const float c = static_cast<float>(Random(2) + 6) * 0.1f;
       PushLight(l, o, c, c * 0.8f, c * 0.6f, 3);
     }},
    {0, {130}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 0, 0, 0, 0); }},
    {0, {131}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 1, 0, 0, 0); }},
    {0, {132}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 2, 0, 0, 0); }},
    {0, {150}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       // Flickers in four steps from 0.3 to 0.6.
       const float c = static_cast<float>(Random(4) + 3) * 0.1f;
       PushLight(l, o, c, c * 0.6f, c * 0.2f, 3);
     }},
    {1, {22, 23, 24}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushStreamMeshCommand(l, o.Type, 1); }},
    {1, {41}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 0, 0, -30, 240); }},
    {1, {42}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 0, 0, 0, 190); }},
    {1, {52}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       if (Random(3) == 0) PushEffectCommand(l, assets::MODEL_DUNGEON_STONE01, o.Position, o.Angle, o.Light);
     }},
    {2, {20, 65, 86, 88}, [](const OBJECT& o, const ObjectAmbienceContext& c, ObjectEffectCommands& l) {
       // Measured from SavedPosition, on the ground plane only, because UpdateProximityObject
       // slides type 86 away from its saved place; its Position would give a changing distance.
       // The 200 limit matches the one there, so sound and movement begin together. A sound
       // command is added on every build while the hero is inside it.
       const float d = std::hypot(c.HeroPosition[0] - o.SavedPosition[0], c.HeroPosition[1] - o.SavedPosition[1]);
       if (d < 200.0f) PushSound(l, o.Type == 86 ? kCastleDoorSound : kDoorSound);
     }},
    {2, {30}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       const float at[3] = {o.Position[0], o.Position[1], o.Position[2] + 160.0f};
       PushParticleCommand(l, assets::BITMAP_TRUE_FIRE, at, o.Angle, o.Light, 0, o.Scale);
       // The smoke scale is drawn from 0.5 to 1.3 in steps of 0.1.
       PushParticleCommand(l, assets::BITMAP_SMOKE, at, o.Angle, o.Light, 21, static_cast<float>(Random(9)) * 0.1f + 0.5f);
     }},
    {2, {66}, [](const OBJECT&, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushFireCommand(l, 0, 0, 0, 50); }},
    {3, {42, 43}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushStreamMeshCommand(l, o.Type, 0); }},
    {3, {491}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       const float at[3] = {o.Position[0], o.Position[1] - 50.0f, o.Position[2] + 350.0f};
       const float grey[3] = {0.5f, 0.5f, 0.5f};
       PushParticleCommand(l, assets::BITMAP_SPARK + 1, at, o.Angle, grey, 9, 1.4f);
     }},
    {4, {3, 4}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushStreamMeshCommand(l, o.Type, 1); }},
    {4, {19, 20}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) { PushStreamMeshCommand(l, o.Type, 2); }},
    {4, {24}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       if (Random(64) == 0) PushEffectCommand(l, assets::BITMAP_FLAME, o.Position, o.Angle, o.Light);
     }},
    {7, {22}, [](const OBJECT& o, const ObjectAmbienceContext&, ObjectEffectCommands& l) {
       // The look rule for this type advances Timer from 0 to about 10 and restarts it, so bubbles
       // come only in the second half of each cycle.
       if (o.Timer > 5.0f) PushParticleCommand(l, assets::BITMAP_BUBBLE, o.Position, o.Angle, o.Light, 0, 0.0f);
     }},
    {8, {4}, [](const OBJECT& o, const ObjectAmbienceContext& c, ObjectEffectCommands& l) {
       const float v = Pulse(static_cast<float>(c.WorldTime));
       PushLight(l, o, v, v, v, 3);
     }},
    {8, {7}, [](const OBJECT& o, const ObjectAmbienceContext& c, ObjectEffectCommands& l) {
       // The object's angle shifts the phase: 10 degrees act like 1000 ms, so objects facing
       // different ways do not pulse in step.
       const float v = Pulse(o.Angle[2] * 100.0f + static_cast<float>(c.WorldTime));
       PushLight(l, o, v, v * 0.6f, v * 0.2f, 3);
     }},
    {8, {61, 65, 66}, [](const OBJECT& o, const ObjectAmbienceContext& c, ObjectEffectCommands& l) {
       const float v = Pulse(static_cast<float>(c.WorldTime));
       PushLight(l, o, v, v * 0.6f, v * 0.2f, 2);
     }},
};

}  // namespace

// Stores only an offset; the object itself is supplied when the command is run, so it must be the
// one the command was built for.
void PushFireCommand(ObjectEffectCommands& list, int fireKind, float x, float y, float z) {
  ObjectEffectCommand& c = list.emplace_back();
  c.Kind = ObjectEffectCommand::kFire;
  c.Value = fireKind;
  c.Offset[0] = x;
  c.Offset[1] = y;
  c.Offset[2] = z;
}

void PushEffectCommand(ObjectEffectCommands& list, int effectType, const float* position, const float* angle,
                       const float* light) {
  // The list may reallocate here, before the three vectors are copied, so the pointers passed in
  // must not point into a command of the same list.
  ObjectEffectCommand& c = list.emplace_back();
  c.Kind = ObjectEffectCommand::kEffect;
  c.Value = effectType;
  Copy3(c.Position, position);
  Copy3(c.Angle, angle);
  Copy3(c.Light, light);
}

void PushParticleCommand(ObjectEffectCommands& list, int particleType, const float* position, const float* angle,
                         const float* light, int subType, float scale) {
  ObjectEffectCommand& c = list.emplace_back();
  c.Kind = ObjectEffectCommand::kParticle;
  c.Value = particleType;
  Copy3(c.Position, position);
  Copy3(c.Angle, angle);
  Copy3(c.Light, light);
  c.SubType = subType;
  c.Scale = scale;
}

void PushTerrainLightCommand(ObjectEffectCommands& list, const float* position, const float* colour, int radius) {
  ObjectEffectCommand& c = list.emplace_back();
  c.Kind = ObjectEffectCommand::kTerrainLight;
  Copy3(c.Position, position);
  // The colour travels in Light, the field that effects and particles use for their own light.
  Copy3(c.Light, colour);
  c.Radius = radius;
}

void PushStreamMeshCommand(ObjectEffectCommands& list, int model, int value) {
  ObjectEffectCommand& c = list.emplace_back();
  c.Kind = ObjectEffectCommand::kStreamMesh;
  c.Value = model;
  // SubType carries the stream value here, while Value holds the model number.
  c.SubType = value;
}

// Appends without clearing, so a caller that reuses a list must empty it first. A null object, or
// one without a recipe, adds nothing.
void BuildObjectEffectCommands(const OBJECT* object, const ObjectAmbienceContext& context,
                               ObjectEffectCommands& commands) {
  if (object == nullptr) return;
  for (const AmbienceRecipe& recipe : kAmbienceRecipes) {
    if (recipe.World == context.World && Lists(recipe.Types, object->Type)) {
      recipe.Append(*object, context, commands);
      return;
    }
  }
}

void UpdateObjectAmbience(OBJECT* object, const ObjectAmbienceContext& context, ObjectEffectCommands& commands) {
  // The looks must come first: the bubble recipe reads the Timer that they have just advanced.
  ApplySceneAmbienceVisuals(object, context);
  ApplyObjectAmbienceVisuals(object, context);
  BuildObjectEffectCommands(object, context, commands);
}

// Value changes its meaning with Kind: fire kind, effect or particle type, model number or sound
// number. Only the fire branch uses the object; the others work from what the command copied when
// it was built.
void RunObjectEffectCommand(OBJECT& object, const ObjectEffectCommand& c) {
  IEffectSpawner& spawner = GetEffectSpawner();
  switch (c.Kind) {
    case ObjectEffectCommand::kFire:
      spawner.EmitFireAtObjectOffset(c.Value, object, c.Offset);
      break;
    case ObjectEffectCommand::kEffect:
      spawner.SpawnEffectPaced(c.Value, c.Position, c.Angle, c.Light, 0, nullptr);
      break;
    case ObjectEffectCommand::kParticle:
      spawner.SpawnParticlePaced(c.Value, c.Position, c.Angle, c.Light, c.SubType, c.Scale);
      break;
    case ObjectEffectCommand::kTerrainLight:
      AddTerrainLight(c.Position[0], c.Position[1], c.Light, c.Radius, Terrain().TerrainFrameLight);
      break;
    case ObjectEffectCommand::kStreamMesh:
      // Set on the model found by number, not on the object. A model that is not loaded is
      // skipped, and only the low 8 bits of the value are kept.
      if (assets::BMD* model = FindLoadedModel(c.Value)) model->StreamMesh = static_cast<uint8_t>(c.SubType & 0xFF);
      break;
    case ObjectEffectCommand::kSound:
      audio::PlaySoundEffect(c.Value);
      break;
    default:
      break;
  }
}

}  // namespace qx::world
