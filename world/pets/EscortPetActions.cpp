#include "world/pets/EscortPetActions.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/HeadingHelpers.h"
#include "world/pets/PetBonePoints.h"
#include "world/pets/PetObject.h"

namespace qx::world {

namespace {

float EscortTickFactor() { return static_cast<float>(client::runtime::GetClockService().TickFactor()); }

const OBJECT* EscortOwnerOf(PetObject& pet) {
  return pet.Object() != nullptr ? static_cast<const OBJECT*>(pet.Object()->Owner) : nullptr;
}

}  // namespace

void HoverAndChase(PetObject& pet, const OBJECT& owner, float placedHeight, float tickFactor) {
  OBJECT& o = *pet.Object();
  o.Position[2] = owner.Position[2] + 230.0f * owner.Scale;
  const float dx = owner.Position[0] - o.Position[0];
  const float dy = owner.Position[1] - o.Position[1];
  const float d2 = dx * dx + dy * dy;
  if (d2 >= 6250000.0f) {
    for (int i = 0; i < 3; ++i) {
      o.Position[i] = owner.Position[i];
      o.Angle[i] = owner.Angle[i];
    }
    if (placedHeight >= 0.0f) o.Position[2] = owner.Position[2] + placedHeight;
  } else if (d2 >= 2500.0f) {
    o.Angle[2] = TurnAngleToward(o.Angle[2], CalcHeadingAngle(o.Position, owner.Position), 10.0f * tickFactor);
  }
  client::Matrix34 m;
  client::EulerDegreesToMatrix(o.Angle, m);
  float step[3];
  client::RotateVector(pet.LocalVelocity, m, step);
  for (int i = 0; i < 3; ++i) o.Position[i] += step[i] * tickFactor;
  pet.LocalVelocity[0] = 0.0f;
  pet.LocalVelocity[1] = d2 > 2500.0f ? -(std::log(d2) + 5.0f) : 0.0f;
  pet.LocalVelocity[2] = 0.0f;
}

void CircleOwner(OBJECT& o, const OBJECT& owner, double t, float tickFactor) {
  const float theta = static_cast<float>(std::fmod(t, 5000.0) * 0.001256);
  const float phi = static_cast<float>(std::fmod(t, 1000.0) * 0.00628);
  o.Position[0] = owner.Position[0] + 150.0f * std::sin(theta);
  o.Position[1] = owner.Position[1] + 150.0f * std::cos(theta);
  o.Position[2] = owner.Position[2] + 100.0f + 30.0f * std::sin(phi);
  o.Angle[2] = TurnAngleToward(o.Angle[2], CalcHeadingAngle(o.Position, owner.Position) + 270.0f, 20.0f * tickFactor);
}

namespace {



void SpriteAt(PetObject& pet, int bone, int type, float scale, const float light[3]) {
  float at[3];
  if (PetBonePoint(*pet.Object(), bone, at)) GetEffectSpawner().SpawnSprite(type, at, scale, light, pet.Object(), 0.0f, 0);
}

}  // namespace

bool PetActionStand::Release(OBJECT* pet, CHARACTER*) {
  if (pet != nullptr) GetEffectSpawner().RemoveEffects(assets::MODEL_FEATHER_FOREIGN, pet, -1);
  return true;
}

bool PetActionStand::Effect(PetObject& pet, CHARACTER&, double t) {
  OBJECT& o = *pet.Object();
  const float p1 = static_cast<float>(std::fmod(t, 3000.0) * 0.0010466668);
  const float p2 = static_cast<float>(std::fmod(t + 1500.0, 3000.0) * 0.0010466668);
  const float violet[3] = {0.7f, 0.2f, 0.6f}, blue[3] = {0.5f, 0.5f, 0.8f}, purple[3] = {0.6f, 0.2f, 0.8f};
  SpriteAt(pet, 3, 32403, 1.5f, violet);
  SpriteAt(pet, 3, 32403, 0.8f, violet);
  float under[3];
  if (PetBonePoint(o, 5, under)) {
    under[2] -= 25.0f;
    const float glow[3] = {0.3f, 0.3f, 0.6f};
    // Owned by this pet, so that its release frees only its own.
    GetEffectSpawner().SpawnEffectPaced(assets::MODEL_FEATHER_FOREIGN, under, o.Angle, glow, 4, &o);
  }
  for (int bone : {45, 42, 48, 54, 51, 57}) SpriteAt(pet, bone, 32403, 0.3f, blue);
  for (int bone : {25, 26, 27}) SpriteAt(pet, bone, 32002, 0.2f, purple);
  const float pulse2 = 2.0f * std::sin(p2), pulse1 = 2.0f * std::sin(p1);
  const float light2[3] = {pulse2, pulse2, pulse2}, light1[3] = {pulse1, pulse1, pulse1};
  SpriteAt(pet, 38, 32131, 0.5f, light2);
  SpriteAt(pet, 32, 32131, 0.5f, light1);
  return true;
}

bool PetActionStand::Move(PetObject& pet, CHARACTER&, double) {
  const OBJECT* owner = EscortOwnerOf(pet);
  if (owner == nullptr) return false;
  HoverAndChase(pet, *owner, 200.0f, EscortTickFactor());
  return true;
}

bool PetActionRound::Move(PetObject& pet, CHARACTER&, double elapsedMs) {
  const OBJECT* owner = EscortOwnerOf(pet);
  if (owner == nullptr) return false;
  CircleOwner(*pet.Object(), *owner, elapsedMs, EscortTickFactor());
  return true;
}

bool PetActionDemon::Release(OBJECT* pet, CHARACTER*) {
  if (pet == nullptr) return true;
  GetEffectSpawner().RemoveEffects(assets::BITMAP_CLUD64, pet, -1);
  GetEffectSpawner().RemoveEffects(assets::BITMAP_FIRE_HIK3, pet, -1);
  return true;
}

bool PetActionDemon::Effect(PetObject& pet, CHARACTER&, double t) {
  OBJECT& o = *pet.Object();
  const float u = static_cast<float>(std::sin(std::fmod(t, 25000.0) * 0.001256)) + 0.4f;
  const float l[3] = {0.7f * u, 0.5f * u, 0.6f * u};
  IEffectSpawner& fx = GetEffectSpawner();
  SpriteAt(pet, 8, 32403, 1.0f, l);
  SpriteAt(pet, 8, 32131, 0.5f, l);
  float at[3];
  for (int bone : {34, 51, 61, 56, 66})
    if (PetBonePoint(o, bone, at)) fx.SpawnParticlePaced(assets::BITMAP_CLUD64, at, o.Angle, l, 11, 0.5f);
  for (int bone : {52, 58}) SpriteAt(pet, bone, 32403, 0.5f, l);
  if (PetBonePoint(o, 44, at)) fx.SpawnParticlePaced(assets::BITMAP_FIRE_HIK3, at, o.Angle, l, 1, 0.4f);
  SpriteAt(pet, 44, 32131, 1.5f, l);
  const float ember[3] = {0.7f, 0.3f, 0.3f};
  SpriteAt(pet, 44, 32131, 0.5f, ember);
  return true;
}

bool PetActionDemon::Model(PetObject& pet, CHARACTER&, double elapsedMs) {
  const float s = static_cast<float>(std::sin(std::fmod(elapsedMs, 10000.0) * 0.000314));
  for (float& channel : pet.Object()->Light) channel = s;
  return true;
}

bool PetActionDemon::Move(PetObject& pet, CHARACTER&, double) {
  const OBJECT* owner = EscortOwnerOf(pet);
  if (owner == nullptr) return false;
  HoverAndChase(pet, *owner, -1.0f, EscortTickFactor());
  return true;
}

}  // namespace qx::world
