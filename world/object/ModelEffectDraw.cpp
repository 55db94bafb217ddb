/*
 * Turns packed 28-byte records into particles and sprites at the bones of a drawn model.
 * DecodeSEffect unpacks a record; the three draw functions differ in where the bone matrices come
 * from, and then share the bone check and SpawnSEffect. Records whose bone the model lacks are
 * skipped without ending the loop. No state is kept here between calls.
 */
#include "world/object/ModelEffectDraw.h"

#include <cstring>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

// Builds the value byte by byte, so the pointer needs no alignment and the host's byte order does
// not matter. Widening first keeps the shift by 24 out of a signed int.
int32_t SEffectInt32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

float SEffectFloat(const uint8_t* p) {
  const uint32_t bits = static_cast<uint32_t>(SEffectInt32(p));
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A bone the model has; negative bones are skipped as well.
bool SEffectBoneValid(const SEFFECT& e, const assets::BMD& model) {
  return e.bone >= 0 && e.bone < model.NumBones && e.bone < assets::kMaxModelBones;
}

void SEffectLight(const SEFFECT& e, float light[3]) {
  // A colour of 0x80FF gives red 1.0, green about 0.5 and blue 0; the top byte is ignored.
  light[0] = static_cast<float>(e.colour & 0xFFu) / 255.0f;
  light[1] = static_cast<float>((e.colour >> 8) & 0xFFu) / 255.0f;
  light[2] = static_cast<float>((e.colour >> 16) & 0xFFu) / 255.0f;
}

// Particles of item effects turn about z by the record's rotation; those of
// characters take the object's own angle and follow no owner.
void SpawnSEffect(const SEFFECT& e, const float position[3], const float* particleAngle, OBJECT& object,
                  bool particleOwned) {
  float light[3];
  SEffectLight(e, light);
  IEffectSpawner& spawner = GetEffectSpawner();
  // Only kind 1 is a particle; every other value falls to the sprite, which gets the object even
  // when particleOwned is false.
  if (e.kind == 1) {
    const float itemAngle[3] = {0.0f, 0.0f, e.rotation};
    spawner.SpawnParticlePaced(e.effectType, position, particleAngle != nullptr ? particleAngle : itemAngle, light,
                               e.subType, e.scale, particleOwned ? &object : nullptr);
  } else {
    spawner.SpawnSprite(e.effectType, position, e.scale, light, &object, e.rotation, e.subType);
  }
}

}  // namespace

SEFFECT DecodeSEffect(const uint8_t* r) {
  SEFFECT e;
  e.key = SEffectInt32(r);
  e.effectType = SEffectInt32(r + 4);
  e.subType = SEffectInt32(r + 8);
  // Going through uint16_t keeps the sign: bytes FF FF become bone -1, which the bone check
  // rejects.
  e.bone = static_cast<int16_t>(static_cast<uint16_t>(r[12] | r[13] << 8));
  e.kind = static_cast<int16_t>(static_cast<uint16_t>(r[14] | r[15] << 8));
  e.colour = static_cast<uint32_t>(SEffectInt32(r + 16));
  e.scale = SEffectFloat(r + 20);
  e.rotation = SEffectFloat(r + 24);
  return e;
}

void DrawModelEffectsAtObjectBones(const std::vector<SEFFECT>& records, const assets::BMD& model, OBJECT& object) {
  assets::ObjectPose pose;
  for (int k = 0; k < 3; ++k) pose.Position[k] = object.Position[k];
  pose.BoneTransform = object.GetBoneBuffer();
  for (const SEFFECT& e : records) {
    if (!SEffectBoneValid(e, model)) continue;
    float position[3] = {0.0f, 0.0f, 0.0f};
    assets::TransformByObjectBone(model, position, &pose, e.bone, nullptr);
    SpawnSEffect(e, position, nullptr, object, true);
  }
}

void DrawModelEffectsAtCharacterBones(const std::vector<SEFFECT>& records, const assets::BMD& model, OBJECT& object) {
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  for (const SEFFECT& e : records) {
    if (!SEffectBoneValid(e, model)) continue;
    const client::Matrix34* bone = object.GetBoneTransform(e.bone);
    // The object may have no matrix for a bone that the model has; only that record is passed
    // over.
    if (bone == nullptr) continue;
    float position[3];
    assets::TransformPosition(model, *bone, kOrigin, position, true);
    SpawnSEffect(e, position, object.Angle, object, false);
  }
}

void DrawModelEffectsAtSharedBones(const std::vector<SEFFECT>& records, const assets::BMD& model, OBJECT& object) {
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  for (const SEFFECT& e : records) {
    if (!SEffectBoneValid(e, model)) continue;
    float position[3];
    // The final false, where the character version passes true, leaves out the world placement of
    // the model.
    assets::TransformPosition(model, assets::SharedBoneBuffer[e.bone], kOrigin, position, false);
    SpawnSEffect(e, position, nullptr, object, true);
  }
}

}  // namespace qx::world
