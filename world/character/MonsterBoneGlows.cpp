#include "world/character/MonsterBoneGlows.h"

#include <cmath>

#include "app/FrameClock.h"
#include "app/Matrix34.h"
#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectPoints.h"

namespace qx::world {

namespace {

// ---- Simple glows: rows of RenderBoneGlow and RenderBoneGlowPair calls ----

enum class GlowKind { kGlow, kPair };

struct BoneGlowRow {
  int model;
  GlowKind kind;
  int sprite;  // kGlow only
  float scale;
  int bone;    // kPair: bone A
  int boneB;   // kPair only
  float x, y, z;
};

constexpr BoneGlowRow kBoneGlowRows[] = {
    {807, GlowKind::kPair, 0, 1.0f, 22, 23, 0, 0, 0},
    {810, GlowKind::kGlow, 32048, 4.0f, 9, 0, 0, 0, 5},
    {810, GlowKind::kGlow, 32115, 3.0f, 9, 0, 0, 0, 5},
    {811, GlowKind::kGlow, 32066, 0.5f, 30, 0, 0, 0, -5},
    {811, GlowKind::kGlow, 32048, 4.0f, 30, 0, 0, 0, -5},
    {811, GlowKind::kGlow, 32115, 2.0f, 30, 0, 0, 0, -5},
    {811, GlowKind::kGlow, 32066, 0.5f, 39, 0, 0, 0, -5},
    {811, GlowKind::kGlow, 32048, 4.0f, 39, 0, 0, 0, -5},
    {811, GlowKind::kGlow, 32115, 2.0f, 39, 0, 0, 0, -5},
    {813, GlowKind::kPair, 0, 1.0f, 42, 43, 0, 0, 0},
    {813, GlowKind::kGlow, 32048, 2.0f, 26, 0, 0, 0, 0},
    {813, GlowKind::kGlow, 32115, 1.0f, 26, 0, 0, 0, 0},
    {813, GlowKind::kGlow, 32048, 2.0f, 31, 0, 0, 0, 0},
    {813, GlowKind::kGlow, 32115, 1.0f, 31, 0, 0, 0, 0},
    {813, GlowKind::kGlow, 32048, 2.0f, 36, 0, 0, 0, 0},
    {813, GlowKind::kGlow, 32115, 1.0f, 36, 0, 0, 0, 0},
    {813, GlowKind::kGlow, 32048, 2.0f, 41, 0, 0, 0, 0},
    {813, GlowKind::kGlow, 32115, 1.0f, 41, 0, 0, 0, 0},
    {814, GlowKind::kGlow, 32066, 1.0f, 63, 0, 0, 0, 20},
    {814, GlowKind::kGlow, 32115, 4.0f, 63, 0, 0, 0, 20},
    {829, GlowKind::kPair, 0, 2.0f, 26, 27, 0, 0, 0},
    {1191, GlowKind::kGlow, 32002, 1.5f, 32, 0, 0, 0, 0},
    {1217, GlowKind::kGlow, 32002, 2.5f, 6, 0, 0, 0, 0},
};

// Models with effects written out below (besides the rows above).
constexpr int kModelLookVariantEyes = 777;
constexpr int kModelBoneSparkles = 805;

bool HasGlowRows(int model) {
  for (const BoneGlowRow& row : kBoneGlowRows)
    if (row.model == model) return true;
  return false;
}

float GlowClock() { return static_cast<float>(client::WorldTimeMs); }

IEffectSpawner& GlowFx() { return GetEffectSpawner(); }

// The point of a bone as the object's own bone transform places it: the
// bone's point scaled by the model scale plus the object's position.
bool GlowObjectBonePoint(const assets::BMD& model, const OBJECT& o, int bone, float out[3]) {
  if (bone < 0 || bone >= model.NumBones) return false;
  const client::Matrix34* m = o.GetBoneTransform(bone);
  if (m == nullptr) return false;
  for (int k = 0; k < 3; ++k) out[k] = (*m)[k][3] * model.ModelScale + o.Position[k];
  return true;
}

void RunGlowRows(OBJECT& o) {
  for (const BoneGlowRow& row : kBoneGlowRows) {
    if (row.model != o.Type) continue;
    if (row.kind == GlowKind::kPair)
      RenderBoneGlowPair(o, row.bone, row.boneB, row.scale);
    else
      RenderBoneGlow(o, row.sprite, row.scale, row.bone, row.x, row.y, row.z);
  }
}

// ---- Written-out models ------------------------------------------------------

bool IsModel805SparkleBone(const assets::BMD& model, int bone) {
  if (model.Bones[static_cast<size_t>(bone)].EmptyBone != 0) return false;
  return !EffectInRange(bone, 15, 20) && !EffectInRange(bone, 27, 32);
}

void Model805Sparkles(CHARACTER& c, OBJECT& o, const assets::BMD& model) {
  const bool variant = c.LookVariant != 0;
  const float green[3] = {0.2f, 0.7f, 0.1f};
  const float* colour = variant ? green : kWhiteLight;
  const bool attacking = o.CurrentAction == 3 || o.CurrentAction == 4;
  const int bones = static_cast<int>(model.Bones.size()) < model.NumBones ? static_cast<int>(model.Bones.size())
                                                                          : model.NumBones;
  for (int bone = 0; bone < bones; ++bone) {
    if (!IsModel805SparkleBone(model, bone)) continue;
    float at[3];
    if (!BonePoint(model, o, bone, 0, 0, 0, at)) continue;
    if (variant)
      GlowFx().SpawnSprite(32141, at, 0.8f, colour, &o, 0.0f, 0);
    else
      GlowFx().SpawnSprite(32114, at, 2.5f, colour, &o, 0.0f, 1);
    if (attacking && RandomBelow(4) == 0) GlowFx().SpawnParticlePaced(32054, at, o.Angle, colour, 0, 1.0f);
  }
}

void Model1192Eye(OBJECT& o, const assets::BMD& model) {
  const float t = GlowClock();
  const float v = std::sin(t * 0.002f) * 0.35f + 0.65f;
  const float colour[3] = {v, v, v};
  float at[3];
  if (!BonePoint(model, o, 20, 3.5f, -12.0f, 10.0f, at)) return;
  GlowFx().SpawnSprite(32066, at, 0.3f, colour, &o, t / 50.0f, 0);
  GlowFx().SpawnSprite(32066, at, 0.3f, colour, &o, -t / 50.0f, 0);
  if (RandomBelow(30) != 0) return;
  float from[3];
  for (float& axis : from) axis = static_cast<float>(RandomBelow(100) - 50);
  for (int k = 0; k < 3; ++k) from[k] += at[k];
  GlowFx().SpawnJointPaced(32223, from, at, o.Angle, 6, nullptr, 20.0f);
}

void Model1252Lights(OBJECT& o, const assets::BMD& model) {
  const float v = (std::sin(GlowClock() * 0.002f) + 2.0f) * 0.5f;
  const float colour[3] = {v, 0.5f * v, 0.3f * v};
  float at[3];
  if (BonePoint(model, o, 2, 4.0f, 3.0f, -4.0f, at)) {
    GlowFx().SpawnSprite(32002, at, 0.5f * v, colour, &o, 0.0f, 0);
    GlowFx().SpawnSprite(32302, at, 0.5f * v, colour, &o, 0.0f, 0);
  }
  if (BonePoint(model, o, 4, 5.0f, 3.0f, 2.0f, at)) {
    GlowFx().SpawnSprite(32002, at, 0.5f * v, colour, &o, 0.0f, 0);
    GlowFx().SpawnSprite(32302, at, 0.5f * v, colour, &o, 0.0f, 0);
  }
  if (RandomBelow(4) != 0) return;
  if (!BonePoint(model, o, 3, -20.0f, 10.0f, 0.0f, at)) return;
  const float angle[3] = {o.Angle[0] + 120.0f, o.Angle[1], o.Angle[2] - 60.0f};
  GlowFx().SpawnParticlePaced(32077, at, angle, kWhiteLight, 10, o.Scale * 0.5f);
}

float Model1264Pulse() { return ((std::sin(GlowClock() * 0.001f) + 1.0f) * 0.3f + 0.4f) * 0.5f; }

void Model1264Light(OBJECT& o, const assets::BMD& model) {
  const float v = Model1264Pulse();
  const float colour[3] = {v, v, v};
  float at[3];
  if (GlowObjectBonePoint(model, o, 39, at)) GlowFx().SpawnSprite(32131, at, 2.0f, colour, &o, 0.0f, 0);
}

void Model1265Lights(OBJECT& o, const assets::BMD& model) {
  const float v = Model1264Pulse();
  const float colour[3] = {v, v, v};
  for (int bone : {69, 70}) {
    float at[3];
    if (BonePoint(model, o, bone, 0, 0, 0, at)) GlowFx().SpawnSprite(32229, at, 1.0f, colour, &o, 0.0f, 0);
  }
}

}  // namespace

void RenderBoneGlow(OBJECT& object, int spriteType, float scale, int bone, float x, float y, float z) {
  const assets::BMD* model = FindLoadedModel(object.Type);
  if (model == nullptr) return;
  float at[3];
  if (!BonePoint(*model, object, bone, x, y, z, at)) return;
  const float v = std::sin(GlowClock() * 0.002f) * 0.3f + 0.7f;
  const float colour[3] = {v, 0.6f * v, 0.4f * v};
  GlowFx().SpawnSprite(spriteType, at, scale, colour, &object, 0.0f, 0);
}

void RenderBoneGlowPair(OBJECT& object, int boneA, int boneB, float scale) {
  const assets::BMD* model = FindLoadedModel(object.Type);
  if (model == nullptr) return;
  const float d = std::sin(GlowClock() * 0.002f) * 0.3f + 0.8f;
  const float colour[3] = {d, d, d};
  float at[3];
  if (BonePoint(*model, object, boneA, 5.0f, 0.0f, 0.0f, at)) GlowFx().SpawnSprite(32116, at, scale, colour, nullptr, 0.0f, 0);
  if (!BonePoint(*model, object, boneB, -5.0f, 0.0f, 0.0f, at)) return;
  GlowFx().SpawnSprite(32116, at, scale, colour, nullptr, 0.0f, 0);
  CopyVector(at, object.BoneAnchor[0]);
}

bool HasMonsterModelEffects(int model) {
  switch (model) {
    case kModelLookVariantEyes:
    case kModelBoneSparkles:
    case assets::MODEL_NPC_DEVILSQUARE:
    case assets::MODEL_NPC_CASTEL_GATE:
    case assets::MODEL_SEED_MASTER:
    case assets::MODEL_SEED_INVESTIGATOR:
      return true;
    default:
      return HasGlowRows(model);
  }
}

bool RenderMonsterModelEffects(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  switch (object.Type) {
    case kModelLookVariantEyes:
      if (character.LookVariant == 1) RenderBoneGlowPair(object, 22, 23, 1.0f);
      return true;
    case kModelBoneSparkles:
      Model805Sparkles(character, object, model);
      return true;
    case assets::MODEL_NPC_DEVILSQUARE:
      Model1192Eye(object, model);
      return true;
    case assets::MODEL_NPC_CASTEL_GATE:
      Model1252Lights(object, model);
      return true;
    case assets::MODEL_SEED_MASTER:
      Model1264Light(object, model);
      return true;
    case assets::MODEL_SEED_INVESTIGATOR:
      Model1265Lights(object, model);
      return true;
    default:
      if (!HasGlowRows(object.Type)) return false;
      RunGlowRows(object);
      return true;
  }
}

}  // namespace qx::world
