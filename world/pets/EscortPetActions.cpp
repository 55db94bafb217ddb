#include "world/pets/EscortPetActions.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/Math3D.h"
#include "world/CharacterPool.h"
#include "world/character/HeadingHelpers.h"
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

// The effects of the escorts (bone sprites, particles) belong to the effect
// runtime; until it is there the pets draw without them and free nothing.
bool PetActionStand::Release(OBJECT*, CHARACTER*) { return true; }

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

bool PetActionDemon::Release(OBJECT*, CHARACTER*) { return true; }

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
