// The collecting pets' sprites, particles and effects, drawn after the pet's
// model at the bones of its pose. Effects carry the pet as owner, so a
// release frees only that pet's.
#include <cmath>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterRecords.h"
#include "world/pets/CollectorPetActions.h"
#include "world/pets/PetBonePoints.h"
#include "world/pets/PetObject.h"

namespace qx::world {

namespace {

// Nothing is drawn when the bone has no point in the current pose, so a model without that bone
// just loses the sprite.
void Sprite(PetObject& pet, int bone, int type, float scale, const float light[3]) {
  float at[3];
  if (PetBonePoint(*pet.Object(), bone, at)) GetEffectSpawner().SpawnSprite(type, at, scale, light, pet.Object(), 0.0f, 0);
}

// A particle at the pet's bone; owned ones follow the pet.
void Particle(PetObject& pet, int bone, int type, int subType, float scale, const float light[3],
              const float* angle = nullptr, bool owned = false) {
  // The point stays unset until PetBonePoint succeeds, so it is read only inside the branch. A
  // null angle falls back to the pet's own angles, and a particle that isn't owned is spawned with
  // a null owner.
  float at[3];
  OBJECT& o = *pet.Object();
  if (PetBonePoint(o, bone, at))
    GetEffectSpawner().SpawnParticlePaced(type, at, angle ? angle : o.Angle, light, subType, scale,
                                          owned ? &o : nullptr);
}

// The owner's actions during which the skeleton keeps its jaw shut: walking,
// attacks and skills.
bool OwnerBusy(int action) {
  // Both ends of a pair are inclusive, so a single action is written twice: 76 matches {76, 76},
  // while 77 falls between the pairs and counts as not busy.
  constexpr int kRanges[][2] = {{1, 14},    {76, 76},   {78, 78},   {106, 109}, {122, 125}, {142, 142},
                                {186, 245}, {261, 261}, {274, 281}, {283, 283}};
  for (const auto& r : kRanges)
    if (action >= r[0] && action <= r[1]) return true;
  return false;
}

}  // namespace

bool PetActionCollecter::Effect(PetObject& pet, CHARACTER&, double t) {
  OBJECT& o = *pet.Object();
  // The product runs from 0 to about 3.14 before fmod wraps, so s is half a sine wave: 0 at the
  // start, 1 at t = 1500, close to 0 at 3000. The wrap therefore shows no jump.
  const float s = static_cast<float>(std::sin(std::fmod(t, 3000.0) * 0.0010466668));
  const float gold[3] = {1.0f, 0.8f, 0.2f};
  float a = 0.2f * s, b = 1.0f;
  // This point comes from the object's position, not from a bone, so what is spawned here doesn't
  // depend on the pose.
  const float k[3] = {o.Position[0], o.Position[1], o.Position[2] + 30.0f};
  IEffectSpawner& fx = GetEffectSpawner();
  fx.SpawnParticlePaced(32113, k, o.Angle, gold, 7, 1.0f);
  // While the pet goes for a drop, fixed sizes replace the pulse: the sprites on bone 10 go from
  // 0.5 to 0.7 up to a steady 1.3, and those on the five bones below triple, from 0.6 to 1.8.
  // Return keeps the pulse and adds effect 329.
  const CollecterState state = pet.Collector.State;
  if (state == CollecterState::Approach || state == CollecterState::PickUp) {
    a = 0.8f;
    b = 3.0f;
  } else if (state == CollecterState::Return) {
    fx.SpawnEffectPaced(329, k, o.Angle, gold, 0, &o);
  }
  const float red[3] = {1.0f, 0.1f, 0.2f};
  Sprite(pet, 10, 32231, a + 0.5f, gold);
  Sprite(pet, 10, 32002, a + 2.0f, red);
  const float amber[3] = {0.8f, 0.6f, 0.2f}, yellow[3] = {0.8f, 0.8f, 0.2f};
  for (int bone : {19, 32, 33, 34, 35}) {
    Sprite(pet, bone, 32002, 0.6f * b, amber);
    Sprite(pet, bone, 32114, 0.4f * b, yellow);
  }
  return true;
}

bool PetActionCollecterAdd::Effect(PetObject& pet, CHARACTER&, double t) {
  const float s = static_cast<float>(std::sin(std::fmod(t, 3000.0) * 0.0010471976));
  const float green[3] = {0.6f, 1.0f, 0.4f};
  if (client::Rand() % 3 == 0) Particle(pet, 7, 32005, 1, 1.0f, green);
  const float yellow[3] = {0.9f, 0.9f, 0.0f}, lime[3] = {0.6f, 1.0f, 0.2f};
  // With s between 0 and 1 the two sprites swell together, from 1.5 to 1.7 and from 2.5 to 2.7.
  Sprite(pet, 4, 32002, 0.2f * s + 1.5f, yellow);
  Sprite(pet, 4, 32002, 0.2f * s + 2.5f, lime);
  return true;
}

bool PetActionUnicorn::Effect(PetObject& pet, CHARACTER&, double) {
  OBJECT& o = *pet.Object();
  const float horn[3] = {1.0f, 0.7f, 0.0f};
  Sprite(pet, 11, 32140, 0.15f, horn);
  float at[3];
  // The random roll comes first, so the bone point is worked out in about one call of three, and
  // the point is used only if it was found.
  if (client::Rand() % 3 == 0 && PetBonePoint(o, 11, at)) {
    const float spark[3] = {1.0f, 0.7f, 0.3f};
    GetEffectSpawner().SpawnEffectPaced(32376, at, o.Angle, spark, 4, &o);
  }
  const float blue[3] = {0.5f, 0.5f, 1.0f};
  Sprite(pet, 4, 32101, 1.2f, blue);
  Sprite(pet, 4, 32002, 4.0f, blue);
  if (client::Rand() % 2 == 0) Particle(pet, 4, 32101, 67, 1.0f, blue);
  const float pale[3] = {0.7f, 0.7f, 1.0f};
  for (int type : {32386, 32387, 32388}) Particle(pet, 4, type, 4, 0.6f, pale, nullptr, true);
  return true;
}

bool PetActionCollecterSkeleton::Effect(PetObject& pet, CHARACTER&, double) {
  OBJECT& o = *pet.Object();
  const double w = client::WorldTimeMs;
  // Swings between 0.5 and 1.5: a sine of -1 gives 0.5 * 0 + 0.5, a sine of 1 gives 0.5 * 2 + 0.5.
  // Blue follows at half of green, so the hue holds while the brightness changes.
  const float c = static_cast<float>(0.5 * (std::sin(0.003 * w) + 1.0) + 0.5);
  const float glow[3] = {0.0f, c, 0.5f * c};
  for (int bone : {12, 11}) Sprite(pet, bone, 32066, 0.05f, glow);
  // Bones and scales pair up by index, so bone 46 gets 0.6; a change to one array needs the same
  // change in the other.
  const int bones[] = {44, 46, 45, 62};
  const float scales[] = {0.3f, 0.6f, 0.4f, 0.3f};
  for (int i = 0; i < 4; ++i) Sprite(pet, bones[i], 32002, scales[i], glow);
  const OBJECT* owner = static_cast<const OBJECT*>(o.Owner);
  // The glow sprites above are drawn by now, so a busy owner stops only the smoke and the last
  // sprite. A pet without an owner counts as not busy.
  if (owner != nullptr && OwnerBusy(owner->CurrentAction)) return true;
  const float smoke[3] = {0.0f, 1.0f, 0.5f};
  const float angle[3] = {o.Angle[0] + 35.0f, o.Angle[1], o.Angle[2]};
  // The first pass runs each time and the second about half the time, giving one or two particles.
  for (int draw = 0; draw < 2; ++draw) {
    if (draw == 1 && client::Rand() % 2 == 0) break;
    static constexpr int kTypes[] = {32394, 32395, 32396};
    static constexpr int kSubTypes[] = {4, 8, 5};
    // One roll indexes both tables, which keeps each type with its subtype: 1 gives 32395 with 8.
    const int r = client::Rand() % 3;
    Particle(pet, 13, kTypes[r], kSubTypes[r], o.Scale, smoke, angle, true);
  }
  const float white[3] = {1.0f, 1.0f, 1.0f};
  Sprite(pet, 13, 32266, static_cast<float>(0.1 * (std::sin(0.005 * w) + 1.0) + 0.1), white);
  return true;
}

bool PetActionWisp::Effect(PetObject& pet, CHARACTER& owner, double) {
  OBJECT& o = *pet.Object();
  if (assets::BMD* model = FindLoadedModel(o.Type)) CharacterAttachmentServices().ApplyFollowerModelEffects(o.Type, *model, o);
  // The flag works as a one-shot request: clearing it after the five joints keeps the next frame
  // from spawning them again.
  if (owner.Object.PetEventFlag == 1) {
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 5; ++i) GetEffectSpawner().SpawnJoint(32131, o.Position, o.Position, angle, 0, &o, 40.0f);
    owner.Object.PetEventFlag = 0;
  }
  return true;
}

}  // namespace qx::world
