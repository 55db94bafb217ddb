/*
 * Creates a map object in the 16 by 16 block grid and settles how it looks at the moment it
 * appears. SpawnMapObject drives the steps: the object is linked into its block with default
 * values, then rule tables keyed by scene, world and type overwrite some of them. The rule steps
 * change the object itself, while effects are only recorded in the plan for the caller to act on.
 * Later steps work on what earlier ones left, so their order decides which value stays and what
 * the recorded effects copy.
 */
#include "world/MapObjectSpawn.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/ObjectBlocks.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

using rules::Lists;
using rules::Copy3;

namespace {

void Set3(float out[3], float x, float y, float z) {
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

// What the login and character scenes change on their own props.
struct SceneSpawnRule {
  int Type;
  // An empty optional leaves the value the object already has, which differs from 0: type 271 sets
  // BlendMesh to 0, while type 60 has {} there and keeps the spawn value -1.
  std::optional<float> Scale;
  std::optional<int> BlendMesh;
  std::optional<float> BlendMeshLight;
  std::optional<uint8_t> LightEnable;
  std::optional<float> Light;  // one grey level for all three channels
};

constexpr SceneSpawnRule kSceneSpawnRules[] = {
    {60, 0.8f, {}, {}, 1, 0.2f},
    {270, 0.044f, 1, 1.0f, 0, 1.0f},
    {271, 0.8f, 0, 1.0f, {}, 1.0f},
    {272, 0.5f, 1, {}, 0, 1.0f},
    {273, 3.0f, 0, {}, {}, 0.5f},
    {274, {}, 10, {}, {}, 1.0f},
};

// The scene prop that stands in for the effect drawn on it.
constexpr float kSceneEffectScale = 1.6f;

bool IsCharacterOrLoginScene(int scene) { return scene == kLoginSceneNumber || scene == kCharacterSceneNumber; }

// One world rule: the worlds it keys on share the change of a list of types.
enum class WorldSpawnChange { kWideBox, kBlendMesh, kAnimationSpeed, kViewMargin, kBlendAndSpeed, kRestPose,
                              kHideModel, kSkyPlane };
// Value is read according to Change: a mesh index, an animation speed, a cull radius or, for
// kSkyPlane, a scale. kWideBox, kRestPose and kHideModel ignore it.
struct WorldSpawnRule {
  int World;
  std::initializer_list<int> Types;
  WorldSpawnChange Change;
  float Value = 0.0f;
};

// No world and type pair appears twice here. The loop over this table does not stop at a match, so
// a second row for the same pair would be applied on top, in table order.
const WorldSpawnRule kWorldSpawnRules[] = {
    {0, {0, 1}, WorldSpawnChange::kWideBox},
    {0, {52}, WorldSpawnChange::kBlendMesh, 1},
    {0, {59}, WorldSpawnChange::kAnimationSpeed, 0.0f},
    {0, {80}, WorldSpawnChange::kViewMargin, -50.0f},
    {0, {90, 150}, WorldSpawnChange::kBlendAndSpeed, 0.3f},
    {0, {96, 97}, WorldSpawnChange::kAnimationSpeed, 0.3f},
    {0, {98, 119}, WorldSpawnChange::kBlendMesh, 2},
    {0, {105}, WorldSpawnChange::kBlendMesh, 3},
    {0, {117, 122}, WorldSpawnChange::kBlendMesh, 4},
    {0, {118}, WorldSpawnChange::kBlendMesh, 8},
    {2, {19, 92, 93}, WorldSpawnChange::kBlendMesh, 0},
    {2, {20, 65, 86, 88}, WorldSpawnChange::kRestPose},
    {2, {54, 56}, WorldSpawnChange::kBlendMesh, 1},
    {2, {78}, WorldSpawnChange::kBlendMesh, 3},
    {2, {100}, WorldSpawnChange::kHideModel},
    {3, {1}, WorldSpawnChange::kBlendMesh, 1},
    {3, {9}, WorldSpawnChange::kBlendMesh, 3},
    {3, {17, 19, 37}, WorldSpawnChange::kBlendMesh, 0},
    {3, {18}, WorldSpawnChange::kBlendMesh, 2},
    {55, {86}, WorldSpawnChange::kSkyPlane, 60.0f},
    {55, {90}, WorldSpawnChange::kSkyPlane, 110.0f},
};

struct SpawnFlagRule {
  int World;
  std::initializer_list<int> Types;
  ObjectSpawnFlags Flags;
};

// The braces hold Interactive, HideModel and TallBounds in that order, so type 38 in world 3 is
// interactive and hidden but keeps its box height. Only the first matching row counts.
const SpawnFlagRule kSpawnFlagRules[] = {
    {0, {6, 145, 146}, {1, 0, 0}}, {0, {133}, {1, 1, 1}},
    {1, {59}, {1, 0, 0}},          {1, {60}, {1, 1, 1}},
    {2, {22, 25, 40, 45, 55, 73}, {1, 0, 0}}, {2, {91}, {1, 1, 1}},
    {3, {8}, {1, 0, 0}},           {3, {38}, {1, 1, 0}},
    {7, {39}, {1, 1, 0}},          {8, {78}, {1, 0, 0}},
};

// The warp gate: its three-part glow stacked over the gate.
struct WarpRequest {
  int EffectType;
  float Dy;
};
struct WarpRecipe {
  int World;
  float Dz;
  int SubType;
  std::initializer_list<WarpRequest> Requests;
};
// In world 2 a gate at y 100 and z 0 asks for effect 491 at y 100, 492 at 104 and 493 at 120, all
// at z 360.
const WarpRecipe kWarpRecipes[] = {
    {2, 360.0f, 1, {{491, 0}, {492, 4}, {493, 20}}},
    {3, 350.0f, 0, {{491, 0}, {492, 4}, {491, 8}, {492, 12}, {493, 20}}},
};

}  // namespace

// A NaN coordinate fails the range test and also gives -1. Position (3300, 1700) scales to about
// 2.06 and 1.06, so its index is 2 * 16 + 1 = 33.
int ObjectBlockIndexOf(const float position[3], int blockCount) {
  const float fx = position[0] / kObjectBlockSize;
  const float fy = position[1] / kObjectBlockSize;
  // Checked as floats first so no out-of-range value is converted.
  if (!(fx > -1.0f && fx < kObjectBlocksPerSide) || !(fy > -1.0f && fy < kObjectBlocksPerSide)) return -1;
  const int index = static_cast<int>(fx) * kObjectBlocksPerSide + static_cast<int>(fy);
  return index < blockCount ? index : -1;
}

// blocks must hold at least blockCount entries. A null angle is allowed and becomes zeros, unlike
// a null position.
OBJECT* AddObjectToBlock(ObjectBlock* blocks, int blockCount, int type, const float position[3],
                         const float angle[3], float scale) {
  if (blocks == nullptr || position == nullptr) return nullptr;
  const int index = ObjectBlockIndexOf(position, blockCount);
  if (index < 0) return nullptr;
  auto* o = new OBJECT();
  o->Initialize();
  ObjectBlock& block = blocks[index];
  // Tail is read only when Head is set, so an empty block needs no valid Tail. Appending keeps the
  // objects of a block in creation order.
  if (block.Head == nullptr) {
    block.Head = o;
  } else {
    block.Tail->NextInBlock = o;
    o->Prev = block.Tail;
  }
  block.Tail = o;

  o->Type = type;
  o->Live = 1;
  o->LightEnable = 1;
  o->Scale = scale;
  o->Alpha = 1.0f;
  o->AlphaTarget = 1.0f;
  o->AnimationSpeed = 0.16f;
  o->HiddenMesh = -1;
  o->BlendMesh = -1;
  o->BlendMeshLight = 1.0f;
  // 256 blocks give indexes up to 255, which just fit the byte; a larger grid would need a wider
  // field.
  o->BlockIndex = static_cast<uint8_t>(index);
  o->CullRadius = -30.0f;
  o->Gravity = 50.0f;
  Copy3(o->Position, position);
  // The kSkyPlane rule later moves Position alone, so this still holds the spawn point.
  Copy3(o->StartPosition, position);
  Copy3(o->Angle, angle);
  Set3(o->BoundingBoxMin, -40.0f, -40.0f, 0.0f);
  Set3(o->BoundingBoxMax, 40.0f, 40.0f, 80.0f);
  o->Buffs.ClearBuffs();
  return o;
}

void ApplySceneSpawnRules(OBJECT& object, int scene) {
  if (!IsCharacterOrLoginScene(scene)) return;
  for (const SceneSpawnRule& rule : kSceneSpawnRules) {
    if (rule.Type != object.Type) continue;
    if (rule.Scale) object.Scale = *rule.Scale;
    if (rule.BlendMesh) object.BlendMesh = *rule.BlendMesh;
    if (rule.BlendMeshLight) object.BlendMeshLight = *rule.BlendMeshLight;
    if (rule.LightEnable) object.LightEnable = *rule.LightEnable;
    if (rule.Light) Set3(object.Light, *rule.Light, *rule.Light, *rule.Light);
  }
}

// Runs before AddSceneSpawnEffects, which copies object.Light into its request, so the effect
// takes the white set here. Swapped, it would take the light the object had before.
void HideSceneEffectHost(OBJECT& object, int scene) {
  if (!IsCharacterOrLoginScene(scene) || object.Type != assets::MODEL_DRAGON) return;
  object.HiddenMesh = -2;
  Set3(object.Light, 1.0f, 1.0f, 1.0f);
}

void AddSceneSpawnEffects(const OBJECT& object, int scene, std::vector<ObjectEffectRequest>& list) {
  if (!IsCharacterOrLoginScene(scene) || object.Type != assets::MODEL_DRAGON) return;
  PushObjectEffectRequest(list, assets::MODEL_DRAGON, object.Position, object.Angle, object.Light, 0, 1,
                          kSceneEffectScale);
}

void ApplyWorldSpawnRules(OBJECT* object, int world) {
  if (object == nullptr) return;
  OBJECT& o = *object;
  for (const WorldSpawnRule& rule : kWorldSpawnRules) {
    if (rule.World != world || !Lists(rule.Types, o.Type)) continue;
    switch (rule.Change) {
      case WorldSpawnChange::kWideBox:
        // Speed falls as scale grows: scale 2 gives 0.2 and scale 0.5 gives 0.8.
        Set3(o.BoundingBoxMin, -150.0f, -150.0f, 0.0f);
        Set3(o.BoundingBoxMax, 150.0f, 150.0f, 500.0f);
        // A scale of 0 keeps the spawn speed rather than an infinite one.
        if (o.Scale != 0.0f) o.AnimationSpeed = 0.4f / o.Scale;
        break;
      case WorldSpawnChange::kBlendMesh:
        o.BlendMesh = static_cast<int>(rule.Value);
        break;
      case WorldSpawnChange::kAnimationSpeed:
        o.AnimationSpeed = rule.Value;
        break;
      case WorldSpawnChange::kViewMargin:
        o.CullRadius = rule.Value;
        break;
      case WorldSpawnChange::kBlendAndSpeed:
        o.BlendMesh = 1;
        o.AnimationSpeed = rule.Value;
        break;
      // The angle is reduced first so that HeadTurn stores the same whole degrees: 725.7 becomes 5
      // and -370.5 becomes -10.
      case WorldSpawnChange::kRestPose:
        // Whole degrees, the remainder keeping its sign.
        o.Angle[2] = std::fmod(std::trunc(o.Angle[2]), 360.0f);
        Copy3(o.HeadTurn, o.Angle);
        Copy3(o.SavedPosition, o.Position);
        break;
      case WorldSpawnChange::kHideModel:
        o.HiddenMesh = -2;
        break;
      case WorldSpawnChange::kSkyPlane:
        // Stays linked in the block it was created in.
        Set3(o.Position, 8600.0f, 25000.0f, 5000.0f);
        Set3(o.Angle, 0.0f, 0.0f, 0.0f);
        o.Scale = rule.Value;
        break;
    }
  }
}

ObjectSpawnFlags GetObjectSpawnFlags(int world, int type) {
  for (const SpawnFlagRule& rule : kSpawnFlagRules)
    if (rule.World == world && Lists(rule.Types, type)) return rule.Flags;
  return {};
}

// Interactive changes nothing on the object; it only travels in the plan. TallBounds doubles the
// default height of 80 and replaces the whole upper corner, so after the world rules it would win
// over a kWideBox corner.
void ApplyObjectSpawnFlags(OBJECT& object, const ObjectSpawnFlags& flags) {
  if (flags.TallBounds) Set3(object.BoundingBoxMax, 40.0f, 40.0f, 160.0f);
  if (flags.HideModel) object.HiddenMesh = -2;
}

void AddWorldSpawnEffects(const OBJECT& object, int world, std::vector<ObjectEffectRequest>& list) {
  if (object.Type != assets::MODEL_WARP) return;
  for (const WarpRecipe& recipe : kWarpRecipes) {
    if (recipe.World != world) continue;
    for (const WarpRequest& request : recipe.Requests) {
      // The offsets follow the world axes and are not turned by the object's angle.
      const float at[3] = {object.Position[0], object.Position[1] + request.Dy, object.Position[2] + recipe.Dz};
      PushObjectEffectRequest(list, request.EffectType, at, object.Angle, object.Light, recipe.SubType, 0, 0.0f);
    }
  }
}

// The inputs must not point into list, because emplace_back may move its elements before they are
// copied. Param1 to Param5 keep their defaults.
void PushObjectEffectRequest(std::vector<ObjectEffectRequest>& list, int effectType, const float* position,
                             const float* angle, const float* light, int subType, uint8_t attach, float scale) {
  ObjectEffectRequest& r = list.emplace_back();
  r.EffectType = effectType;
  Copy3(r.Position, position);
  Copy3(r.Angle, angle);
  Copy3(r.Light, light);
  r.SubType = subType;
  r.Attach = attach;
  r.Scale = scale;
}

OBJECT* SpawnMapObject(ObjectBlock* blocks, int blockCount, int type, const float position[3],
                       const float angle[3], float scale, ObjectSpawnContext context, ObjectSpawnPlan& plan) {
  // Cleared before anything can fail, so a null result never leaves effects from an earlier call
  // in the plan.
  plan = ObjectSpawnPlan{};
  OBJECT* object = AddObjectToBlock(blocks, blockCount, type, position, angle, scale);
  if (object == nullptr) return nullptr;
  ApplySceneSpawnRules(*object, context.Scene);
  HideSceneEffectHost(*object, context.Scene);
  AddSceneSpawnEffects(*object, context.Scene, plan.SceneEffects);
  ApplyWorldSpawnRules(object, context.World);
  // Assigns only the flag part of the plan; assigning a whole plan here would wipe the scene
  // effects added just above.
  static_cast<ObjectSpawnFlags&>(plan) = GetObjectSpawnFlags(context.World, type);
  ApplyObjectSpawnFlags(*object, plan);
  AddWorldSpawnEffects(*object, context.World, plan.WorldEffects);
  return object;
}

}  // namespace qx::world
