// The Doppelganger event's monsters: their creation (four creatures and six
// player-shaped doppelgangers), the visuals of the ice walker, the butchers
// and the doppelganger, the butchers' trails, their bodies and their sounds
// near the hero.
#include <cmath>
#include <cstring>

#include "app/ClientClock.h"
#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/character/CharacterModelIds.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/RegionMapKit.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/MonsterCreation.h"
#include "world/creatures/FollowerManager.h"
#include "world/effects/EffectPool.h"
#include "world/maps/event/DoppelgangerMaps.h"

namespace qx::world {

namespace {

// Subtracted from a row's model to get the index OpenMonsterModel takes: the ice walker gives 922
// - 777 = 145.
constexpr int kDoppelgangerModelBase = 777;
constexpr int kIceWalker = 922;
constexpr int kAngryButcher = 966;
constexpr int kButcher = 967;
constexpr int kDoppelganger = 968;
constexpr float kDoppelgangerEarshot = 500.0f;

struct DoppelgangerLook {
  int characterClass;
  int parts[7];  // helm, armour, pants, gloves, boots, first and second weapon; -1 empty, 0 untouched
};

struct DoppelgangerRow {
  int type;
  int model;
  const char* name;  // code page 949
  float scale;
  // Null for the creatures, which keep the equipment creation gave them; set for the player-shaped
  // rows.
  const DoppelgangerLook* look;
};

constexpr DoppelgangerLook kElf = {2, {4901, 5413, 5925, 6437, 6949, 3367, 3369}};
constexpr DoppelgangerLook kKnight = {1, {4889, 5401, 5913, 6425, 6937, 1317, -1}};
constexpr DoppelgangerLook kWizard = {0, {4906, 5418, 5930, 6442, 6954, 3873, 4391}};
constexpr DoppelgangerLook kDoppelgangerGladiator = {3, {9699, 5415, 5927, 6439, 6951, 1335, -1}};
constexpr DoppelgangerLook kLord = {4, {4915, 5427, 5939, 6451, 6963, 2338, 4383}};
// The closing 0 leaves the second weapon as creation made it, where the knight's -1 empties that
// hand.
constexpr DoppelgangerLook kSummoner = {5, {4928, 5440, 5952, 6464, 6976, 3882, 0}};

// Types and models do not run in parallel (529 uses 967, 530 uses 966), so a row has to be found
// by its type and not worked out from the model.
const DoppelgangerRow kDoppelgangerRows[] = {
    {529, 967, "\xB5\xB5\xBB\xEC\xC0\xDA", 1.0f, nullptr},
    {530, 966, "\xBA\xD0\xB3\xEB\xC7\xD1\x20\xB5\xB5\xBB\xEC\xC0\xDA", 0.8f, nullptr},
    {531, 922, "\xBE\xC6\xC0\xCC\xBD\xBA\x20\xBF\xF6\xC4\xBF", 1.2f, nullptr},
    {532, 783, "\xC0\xAF\xC3\xE6", 0.6f, nullptr},
    {533, 968, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE", 1.1f, nullptr},
    {534, MODEL_PLAYER, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xBF\xE4\xC1\xA4", 1.0f, &kElf},
    {535, MODEL_PLAYER, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB1\xE2\xBB\xE7", 1.0f, &kKnight},
    {536, MODEL_PLAYER, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB8\xB6\xB9\xFD\xBB\xE7", 1.0f, &kWizard},
    {537, MODEL_PLAYER, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB8\xB6\xB0\xCB\xBB\xE7", 1.0f, &kDoppelgangerGladiator},
    {538, MODEL_PLAYER, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xB4\xC5\xA9\xB7\xCE\xB5\xE5", 1.0f, &kLord},
    {539, MODEL_PLAYER, "\xB5\xB5\xC7\xC3\xB0\xBB\xBE\xEE\xBC\xD2\xC8\xAF\xBC\xFA\xBB\xE7", 1.0f, &kSummoner},
};

const DoppelgangerRow* FindRow(int type) {
  for (const DoppelgangerRow& row : kDoppelgangerRows)
    if (row.type == type) return &row;
  return nullptr;
}

// The first five parts go to BodyPart[1] to BodyPart[5], so the knight's 4889 lands in BodyPart[1]
// and BodyPart[0] is left alone. Only the weapons honour 0 as "untouched"; a 0 among the first
// five would be written.
void Dress(CHARACTER& c, const DoppelgangerLook& look) {
  c.Class = static_cast<uint8_t>(look.characterClass);
  for (int i = 0; i < 5; ++i) c.BodyPart[i + 1].Type = static_cast<int16_t>(look.parts[i]);
  for (int i = 0; i < 2; ++i)
    if (look.parts[5 + i] != 0) c.Weapon[i].Type = static_cast<int16_t>(look.parts[5 + i]);
}

// A whole-number offset around zero, one short at the top for even n: Spread(140) gives -70 to 69.
// n must not be 0.
float Spread(int n) { return static_cast<float>(client::Rand() % n - n / 2); }

void Particle(int type, const float* p, const float* angle, const float* light, int subType, float scale) {
  GetEffectSpawner().SpawnParticle(type, p, angle, light, subType, scale);
}

// The doppelganger bursts into slime once as it dies.
void DeathBurst(OBJECT& o) {
  const float* p = o.Position;
  float at[3];
  const float cloud[3] = {0.2f, 1.0f, 0.3f};
  for (int i = 0; i < 6; ++i) {
    at[0] = p[0] + Spread(140);
    at[1] = p[1] + Spread(140);
    at[2] = p[2];
    effects::SpawnEffect(32146, at, o.Angle, cloud, 0, nullptr, -1, 0, 0, 0, 2.0f, -1);
  }
  const float blast[3] = {0.4f, 1.0f, 0.6f};
  for (int i = 0; i < 3; ++i) {
    at[0] = p[0] + Spread(100);
    at[1] = p[1] + Spread(100);
    // Heights go in steps of 10, from 10 to 200 above the object, and the scale below runs from
    // 0.7 to 1.4.
    at[2] = p[2] + 10.0f + static_cast<float>(client::Rand() % 20) * 10.0f;
    Particle(32358, at, o.Angle, blast, 0, static_cast<float>(client::Rand() % 8 + 7) * 0.1f);
  }
  const float slime[3] = {0.0f, 0.5f, 0.0f};
  for (int i = 0; i < 15; ++i) {
    at[0] = p[0] + Spread(200);
    at[1] = p[1] + Spread(200);
    at[2] = p[2] + static_cast<float>(client::Rand() % 10) * 10.0f;
    // The slime is given the dying object as its owner, while the clouds above are given none.
    effects::SpawnEffect(668, at, o.Angle, slime, 0, &o, -1, 0, 0, 0, 0.0f, -1);
  }
  const float spark[3] = {0.2f, 0.9f, 0.3f};
  for (int i = 0; i < 30; ++i) {
    at[0] = p[0] + Spread(300);
    at[1] = p[1] + Spread(300);
    at[2] = p[2] + 20.0f + static_cast<float>(client::Rand() % 10) * 10.0f;
    Particle(32049, at, o.Angle, spark, 31, 1.0f);
  }
  const float smoke[3] = {0.8f, 1.0f, 0.8f};
  Particle(32101, p, o.Angle, smoke, 54, 2.8f);
}

// The model 783 and the player-shaped monsters are left out, so PlayMonsterSound disowns them
// although CreateMonster makes them.
bool OwnModel(int model) {
  return model == kIceWalker || model == kAngryButcher || model == kButcher || model == kDoppelganger;
}

bool IsButcher(int model) { return model == kAngryButcher || model == kButcher; }

// The ice walker's breath as it attacks and the smoke it falls apart in.
void IceWalkerVisual(OBJECT& o, const assets::BMD* model) {
  // Both branches place their effects on bones, so without a model there is nothing to do.
  if (model == nullptr) return;
  float p[3];
  // Each call with the frame strictly between the two limits spawns one breath: 4.5 does, 4.7 does
  // not.
  if (o.CurrentAction == 4 && o.AnimationFrame > 4.4f && o.AnimationFrame < 4.7f) {
    region::Bone(*model, o, 8, p);
    effects::SpawnEffect(625, p, o.Angle, o.Light, 0, nullptr, -1, 0, 0, 0, 0.2f, -1);
  } else if (o.CurrentAction == 6) {
    // The object's own light is turned white for the smoke and stays so after the call.
    for (float& channel : o.Light) channel = 1.0f;
    region::Bone(*model, o, 6, p);
    Particle(32101, p, o.Angle, o.Light, 3, 3.5f);
    region::Bone(*model, o, 79, p);
    Particle(32101, p, o.Angle, o.Light, 53, 3.5f);
  }
}

// The butchers' breath and dust, and the flames the raging one burns in.
void ButcherEffects(CHARACTER& c, OBJECT& o, const assets::BMD& model) {
  static constexpr float kSparkWhite[3] = {1.0f, 1.0f, 1.0f};
  // Smoke and dust are held to logic ticks, so their rate does not follow the frame rate; the glow
  // and flames further down are made on every call. The tick is tested first, so no random number
  // is drawn between ticks.
  const bool tick = fort::IsLogicTick();
  float p[3];
  if (tick && client::Rand() % 4 == 0) {
    region::Bone(model, o, 6, p);
    // The shift is along the fixed y axis and does not turn with the monster.
    p[1] += 50.0f;
    Particle(32101, p, o.Angle, kSparkWhite, 61, 1.0f);
  }
  if (tick && c.AttackTimer.Passes(0) && client::Rand() % 4 == 0) {
    const float dx = Spread(64);
    const float dy = Spread(64);
    const float dz = Spread(32);
    const float at[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2] + dz};
    Particle(32102, at, o.Angle, kSparkWhite, 0, 1.0f);
  }
  if (o.Type != kButcher) return;
  static constexpr float kGlow[3] = {1.0f, 0.2f, 0.1f};
  static constexpr int kGlowBones[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 33, 34};
  // One sprite for each of the 15 listed bones, on every call.
  for (int bone : kGlowBones) {
    region::Bone(model, o, bone, p);
    GetEffectSpawner().SpawnSprite(32002, p, 3.1f, kGlow, &o, 0.0f, 0);
  }
  // Each pair is a particle type and the subtype that goes with it, so the two must be picked
  // together.
  static constexpr int kTorch[3][2] = {{32392, 0}, {32371, 4}, {32393, 0}};
  for (int i = 0; i < 30; ++i) {
    // Any bone from 0 to 49 may be drawn, so the model needs at least 50 bones.
    region::Bone(model, o, client::Rand() % 50, p);
    for (float& axis : p) axis += static_cast<float>(client::Rand() % 10 - 20);
    const int* flame = kTorch[client::Rand() % 3];
    Particle(flame[0], p, o.Angle, kSparkWhite, flame[1], 0.8f);
  }
}

}  // namespace

CHARACTER* CGMDoppelGanger1::CreateMonster(int type, int x, int y, int key) {
  // Null tells the caller that the type is not one of the event's.
  const DoppelgangerRow* row = FindRow(type);
  if (row == nullptr) return nullptr;
  // The creature's model is opened before the character that uses it is created; the player model
  // is not opened here.
  if (row->model != MODEL_PLAYER) MonsterCreationServices().OpenMonsterModel(row->model - kDoppelgangerModelBase);
  CHARACTER* c = CreateCharacter(key, row->model, x, y, 0.0f);
  if (c == nullptr) return nullptr;
  OBJECT& o = c->Object;
  o.Scale = row->scale;
  std::strncpy(c->Name, row->name, sizeof c->Name - 1);
  // strncpy writes no terminator when the name fills the buffer, so the last byte is set by hand.
  // A longer name is cut by bytes, which can split a two-byte character.
  c->Name[sizeof c->Name - 1] = '\0';
  if (row->model == kIceWalker) {
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
  }
  if (row->model == kDoppelganger) o.CastShadow = 0;
  if (row->look != nullptr) Dress(*c, *row->look);
  // Only this type gets a helper and a follower. Without a follower manager the follower is left
  // out and the character is still returned.
  if (type == 538) {
    c->Helper.Type = 7964;
    if (CGoboidManager* followers = GetGoboidManager()) followers->SpawnForOwner(assets::MODEL_DARK_HORSE, o.Position, &o, 1, 0);
  }
  return c;
}

// True means the model belongs to the event, whether or not anything was spawned or changed on
// this call.
bool DoppelgangerMonsterVisual(OBJECT& o, const assets::BMD* model) {
  switch (o.Type) {
    case kIceWalker:
      IceWalkerVisual(o, model);
      return true;
    case kAngryButcher:
    case kButcher:
      // The butchers always show their walk.
      if (o.CurrentAction == 0 || o.CurrentAction == 1 || o.CurrentAction == 3 || o.CurrentAction == 4)
        o.CurrentAction = 2;
      return true;
    case kDoppelganger:
      // EventFlag is what makes the burst happen once: it is set before the spawning and not
      // cleared here, so later calls past frame 18 do nothing even if the action is still 7.
      if (o.CurrentAction == 7 && o.AnimationFrame > 18.0f && o.EventFlag == 0) {
        o.EventFlag = 1;
        DeathBurst(o);
        SetObjectAction(o, 3, 1);
      }
      return true;
    default:
      return false;
  }
}

void DoppelgangerButcherTrails(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  // DoppelgangerMonsterVisual turns actions 0, 1, 3 and 4 into 2, so a standing butcher also
  // leaves trails once that has run.
  if (!IsButcher(o.Type) || o.CurrentAction < 2 || o.CurrentAction > 4) return;
  static constexpr float kTrail[3] = {0.6f, 0.4f, 0.2f};
  reravor::SampledBlur(c, o, model, 10, {{33, {0, 0, 0}, 34, {0, 0, 0}, 0}}, kTrail, 0, false);
}

void DoppelgangerMonsterEffects(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (IsButcher(o.Type)) {
    ButcherEffects(c, o, model);
  } else if (o.Type == kDoppelganger) {
    // These two passes over mesh 0 are all that is drawn of the doppelganger here, because
    // DoppelgangerMonsterBody claims it without drawing.
    fort::Mesh(model, o, 0, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight);
    fort::Mesh(model, o, 0, 68, 0.3f, o.BlendMesh, o.BlendMeshLight);
  }
}

bool DoppelgangerMonsterBody(OBJECT& o, assets::BMD& model) {
  switch (o.Type) {
    // This is the model of type 532; mesh 0 gets a texture of its own and mesh 1 keeps the
    // object's values.
    case 783:
      fort::Mesh(model, o, 0, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, 32427);
      fort::ObjectMesh(model, o, 1, 2);
      return true;
    case kIceWalker:
      fort::Mesh(model, o, 0, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, 32425);
      fort::Mesh(model, o, 1, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, 32426);
      return true;
    case kAngryButcher:
    case kButcher: {
      for (int mesh = 0; mesh < 3; ++mesh) fort::ObjectMesh(model, o, mesh, 2);
      // The light swings between 0 and 0.8. It goes to a second pass over mesh 0, laid on after
      // the three plain meshes, with 0 in place of the object's blend mesh.
      const float light = (std::sin(static_cast<float>(fort::WorldTime()) * 0.003f) + 1.0f) * 0.5f * 0.8f;
      fort::Mesh(model, o, 0, 66, o.Alpha, 0, light, 32423);
      return true;
    }
    // Answering true without drawing keeps the scenery code from drawing a body; removing this
    // case would bring one in under the effect passes.
    case kDoppelganger: return true;
    default: return false;
  }
}

bool CGMDoppelGanger1::PlayMonsterSound(OBJECT* object) {
  if (object == nullptr || !OwnModel(object->Type)) return false;
  // Without a hero there is no distance test and the sound may play.
  if (Hero != nullptr) {
    const float dx = object->Position[0] - Hero->Object.Position[0];
    const float dy = object->Position[1] - Hero->Object.Position[1];
    // Height is ignored and the limit itself is still heard: offsets of 300 and 400 make exactly
    // 500 and pass. Beyond it the monster is still claimed, just silent.
    if (std::sqrt(dx * dx + dy * dy) > kDoppelgangerEarshot) return true;
  }
  const int action = object->CurrentAction;
  int sound = -1;
  switch (object->Type) {
    case kIceWalker:
      // The walking sound comes on about one call in 20, while the sounds below are asked for on
      // every call in their action.
      if (action == 2 && client::Rand() % 20 == 0) sound = 818;
      if (action == 3 || action == 4) sound = 817;
      if (action == 6) sound = 765;
      break;
    case kAngryButcher:
      // The visual hook rewrites a butcher's actions 3 and 4 to 2, so this sound depends on being
      // asked for before that happens. The same holds for the other butcher.
      if (action == 3 || action == 4) sound = 896;
      if (action == 6) sound = 897;
      break;
    case kButcher:
      if (action == 3 || action == 4) sound = 898;
      if (action == 6) sound = 899;
      break;
    // OwnModel has let through just four models, so this is the one left over; a model added there
    // would land here too.
    default:  // the doppelganger
      if (action == 6) sound = 895;
      if (action == 7) sound = 894;
      break;
  }
  // Actions without a sound leave -1 and play nothing, but the monster is claimed all the same.
  if (sound >= 0) audio::PlaySoundEffect(sound, object);
  return true;
}

}  // namespace qx::world
