/*
 * Supplies the monsters, sounds, scenery effects and screen haze of the swamp world, bound to the
 * world module through SwampOfQuietHooks. Two tables give each monster type its model, scale and
 * name, and each model its sounds; after creation the code works from the model number in
 * OBJECT::Type. MonsterActionStart picks the attack action, and the visual handlers then read that
 * action and the animation frame to decide which trails, bursts and glows to spawn. Death is
 * action 6, in which the shadow models break into pieces while their mesh drawing shrinks to one
 * fading mesh.
 */
#include "world/maps/event/SwampOfQuietMap.h"

#include <cmath>
#include <initializer_list>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "audio/AudioService.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/QuadPrimitives.h"
#include "graphics/VirtualScreen.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterRelease.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/RegionMapKit.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::SwampOfQuietMap {

namespace {

// OpenMonsterModel takes an index relative to this base: model 913 is opened as 136.
constexpr int kMonsterModelBase = 777;
constexpr float kSoundReach = 500.0f;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

// One creatable monster. A row without keepsWeapons has both weapon slots emptied, and lifeCounter
// starts AuxTimer at 100, the value that ShadowBreak tests before it scatters the pieces.
struct MonsterRow {
  int type;
  int model;
  float scale;
  bool lifeCounter;
  bool keepsWeapons;
  const char* name;
};

// The lookup goes by type, so two types may share a model, as 557 and 560 do with 978.
const MonsterRow kMonsters[] = {
    {441, 913, 1.0f, false, false, "Sapi"},           {442, 914, 1.0f, false, false, "Red Sapi"},
    {443, 915, 1.0f, false, false, "Blue Sapi"},      {444, 916, 1.1f, false, false, "Shadow Pawn"},
    {445, 917, 1.1f, false, false, "Shadow Knight"},  {446, 918, 1.3f, false, false, "Shadow Rook"},
    {447, 919, 0.95f, false, false, "Thunder Napin"}, {448, 920, 0.95f, false, false, "Ghost Napin"},
    {449, 921, 0.95f, false, false, "Blaze Napin"},   {557, 978, 1.5f, false, false, "Elder Sapi"},
    {560, 978, 1.5f, false, false, "Elder Sapi"},     {558, 979, 1.1f, false, false, "Elder Napin"},
    {559, 980, 1.56f, true, false, "Shadow Master"},  {561, 969, 1.5f, true, true, "Marsh Lord"},
};

// A model's sounds: the walk (1 in 100), attack and death; the Sapi's two
// play one call in three.
struct SoundRow {
  int model;
  int walk, attack, death;
  bool oneInThree;
};
// The all-zero row of 969 still matters: it makes PlayMonsterSound report the model as handled,
// while a model without a row gives false.
const SoundRow kSounds[] = {
    {913, 0, 788, 789, true},   {914, 0, 788, 789, true},   {978, 0, 788, 789, true},   {981, 0, 788, 789, true},
    {915, 0, 790, 789, true},   {916, 0, 791, 794, false},  {917, 0, 792, 794, false},  {918, 0, 793, 794, false},
    {980, 0, 793, 794, false},  {919, 795, 798, 799, false}, {920, 796, 798, 799, false},
    {921, 797, 798, 799, false}, {979, 797, 798, 799, false}, {969, 0, 0, 0, false},
};

using region::Bone;

// The object's position plus (0, -d, h) turned by its angle.
void Ahead(const OBJECT& o, float d, float h, float out[3]) {
  // Forward is negative y in the model's own space, so with a zero angle and d = 250 the point
  // lies 250 below the object's y.
  const float local[3] = {0.0f, -d, h};
  client::Matrix34 turn;
  client::EulerDegreesToMatrix(o.Angle, turn);
  float turned[3];
  client::RotateVector(local, turn, turned);
  for (int i = 0; i < 3; ++i) out[i] = o.Position[i] + turned[i];
}

float Speed(assets::BMD& m, const OBJECT& o) { return fort::PlaySpeed(m, o); }

// Action 8, which MonsterActionStart can give to model 969, does not count as attacking here, so
// it brings no hand particles.
bool Attacking(const OBJECT& o) { return o.CurrentAction == 3 || o.CurrentAction == 4; }

// An effect in its own size, created only on logic-tick frames.
void ScaledEffectPaced(int type, const float p[3], const float angle[3], const float light[3], int subType,
                       OBJECT* owner, float scale) {
  // The scaled spawn call is not a paced one, so the tick test here keeps the number of effects
  // independent of the drawing rate.
  if (reravor::IsLogicTick()) reravor::Fx().SpawnEffectKeyed(type, p, angle, light, subType, owner, scale, -1, 0);
}

// The crater of a Napin's strike with the stones it throws up.
void StoneImpact(OBJECT& o, const float p[3], const float light[3], int stones) {
  ScaledEffectPaced(32240, p, o.Angle, light, 2, nullptr, 1.5f);
  // The stones take the object's own light, while the crater takes the light passed in.
  for (int i = 0; i < stones; ++i) reravor::Fx().SpawnEffectPaced(354, p, o.Angle, o.Light, 0, nullptr);
}

// Scatters a dying shadow monster as nine separate effects, one at each listed bone, and turns off
// its cast shadow.
void ShadowBreak(OBJECT& o, const assets::BMD& m) {
  if (o.CurrentAction != 6 || !o.AuxTimer.Passes(100)) return;
  // The timer leaves 100 before anything spawns, so that the following death frames stop at the
  // test above and the pieces appear once.
  o.AuxTimer = {90.0, 90.0};
  o.CastShadow = 0;
  // Each model owns nine consecutive effect numbers: 916 uses 570..578, 917 uses 579..587, 918
  // uses 588..596 and 980 uses 683..691.
  const int base = o.Type == 916 ? 570 : o.Type == 917 ? 579 : o.Type == 918 ? 588 : 683;
  const int wrist = o.Type == 980 ? 12 : 13;
  // The position in this list selects the effect as base + i, so changing the order would put
  // pieces at the wrong bones.
  const int bones[9] = {34, 39, 0, 4, 6, 33, 38, wrist, 23};
  float p[3];
  for (int i = 0; i < 9; ++i) {
    Bone(m, o, bones[i], p);
    reravor::Fx().SpawnEffect(base + i, p, o.Angle, kWhite, 0, &o);
  }
}

void ShadowSmoke(OBJECT& o, const assets::BMD& m) {
  float light[3];
  float smokeScale = 1.0f;
  float lineScale = 1.0f;
  switch (o.Type) {
    case 916: reravor::Set(light, 1.0f, 0.1f, 0.1f); break;
    case 917: reravor::Set(light, 0.3f, 0.6f, 1.0f); break;
    case 918: reravor::Set(light, 0.5f, 1.0f, 0.5f); smokeScale = 1.5f; lineScale = 1.1f; break;
    default: reravor::Set(light, 1.0f, 1.0f, 1.0f); smokeScale = 1.5f; lineScale = 1.1f; break;
  }
  float p[3];
  for (int bone : {11, 15, 34, 21, 25, 39}) {
    // Each of the six bones has a chance of one in six, so on average one of them smokes per call.
    if (client::Rand() % 6 != 0) continue;
    Bone(m, o, bone, p);
    reravor::Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, p, o.Angle, light, 50, smokeScale);
    // The random remainder picks one of three neighbouring bitmaps, 32386 to 32388.
    reravor::Fx().SpawnParticlePaced(32386 + client::Rand() % 3, p, o.Angle, light, 0, lineScale);
  }
}

// One of the three fires (r%3), at a point.
void Fire(OBJECT& o, const float p[3], const float light[3], float scale) {
  // Each pair is a bitmap and the subtype that belongs to it, so the two must be picked with the
  // same index.
  static constexpr int kFires[3][2] = {{32392, 0}, {32371, 4}, {32393, 0}};
  const int pick = client::Rand() % 3;
  reravor::Fx().SpawnParticlePaced(kFires[pick][0], p, o.Angle, light, kFires[pick][1], scale);
}

// Dresses model 969 in sprites, joints and mist at fixed bones. These appear in every action; the
// part after the action test adds the death smoke.
void BossVisual(OBJECT& o, assets::BMD& m) {
  IEffectSpawner& fx = reravor::Fx();
  float p[3];
  const float marks[3] = {0.9f, 0.8f, 0.3f};
  const float green[3] = {0.1f, 1.0f, 0.0f};
  Bone(m, o, 5, p);
  fx.SpawnSprite(32402, p, 2.0f, marks, &o, 0.0f, 0);
  fx.SpawnSprite(assets::BITMAP_LIGHT, p, 2.4f, green, &o, 0.0f, 0);
  // The shoulder point is kept apart from p because the two red joints below start from it after
  // the sprites are placed.
  float shoulder[3];
  Bone(m, o, 33, shoulder);
  fx.SpawnSprite(32402, shoulder, 1.2f, marks, &o, 0.0f, 0);
  fx.SpawnSprite(assets::BITMAP_LIGHT, shoulder, 1.4f, green, &o, 0.0f, 0);
  UpdateObjectBonePositions(o, m, 34, 35, -1, -1, -1, -1);
  const float red[3] = {1.0f, 0.0f, 0.0f};
  for (int sub : {55, 56}) fx.SpawnJointLit(32223, shoulder, o.Position, o.Angle, red, sub, &o, 6.0f);
  for (int bone : {34, 35}) {
    Bone(m, o, bone, p);
    p[1] -= 0.8f;
    fx.SpawnSprite(32431, p, 0.4f, kWhite, &o, 0.0f, 0);
  }
  Bone(m, o, 68, p);
  fx.SpawnSprite(assets::BITMAP_LIGHT, p, 4.0f, green, &o, 0.0f, 0);
  const float wave[3] = {0.9f, 1.0f, 0.1f};
  // The same wave bitmap is laid down at two sizes, 0.35 and 0.22, around one centre.
  fx.SpawnSprite(32279, p, 0.35f, wave, &o, 0.0f, 0);
  fx.SpawnSprite(32279, p, 0.22f, wave, &o, 0.0f, 0);
  const float shine[3] = {0.9f, 1.0f, 0.9f};
  fx.SpawnSprite(32114, p, 1.2f, shine, &o, 0.0f, 0);
  if (client::Rand() % 2 == 0) fx.SpawnEffectPaced(32290, p, o.Angle, shine, 0, &o);
  const float vein[3] = {0.1f, 0.6f, 0.3f};
  for (int i = 0; i < 2; ++i) fx.SpawnJointLit(32223, p, o.Position, o.Angle, vein, 57, &o, 10.0f);
  for (int bone : {66, 67, 69, 70}) {
    Bone(m, o, bone, p);
    fx.SpawnSprite(32431, p, 0.4f, kWhite, &o, 0.0f, 0);
  }
  const float mist[3] = {0.25f, 1.0f, 0.0f};
  for (int bone : {5, 37, 52}) {
    if (client::Rand() % 6 != 0) continue;
    Bone(m, o, bone, p);
    fx.SpawnParticlePaced(assets::BITMAP_SMOKE, p, o.Angle, mist, 50, 1.0f);
    fx.SpawnParticlePaced(32386 + client::Rand() % 3, p, o.Angle, mist, 0, 1.0f);
  }
  // From here on only death remains. The shadow goes off at once, and one call in three adds two
  // smoke particles at each of three bones, six in all.
  if (o.CurrentAction != 6) return;
  o.CastShadow = 0;
  if (client::Rand() % 3 != 0) return;
  const float death[3] = {0.4f, 0.9f, 0.6f};
  for (int bone : {0, 5, 124}) {
    Bone(m, o, bone, p);
    for (int i = 0; i < 2; ++i) fx.SpawnParticlePaced(assets::BITMAP_SMOKE, p, o.Angle, death, 1, 1.0f);
  }
}

// The Napin of fire (921) and its elder (979): lights and fires at six bones.
void BlazeGlow(OBJECT& o, const assets::BMD& m) {
  const bool elder = o.Type == 979;
  float glow[3];
  float fire[3];
  if (elder) reravor::Set(glow, 1.0f, 1.0f, 1.0f);
  else reravor::Set(glow, 1.0f, 0.2f, 0.0f);
  if (elder) reravor::Set(fire, 0.25f, 0.6f, 0.7f);
  else reravor::Set(fire, 1.0f, 1.0f, 1.0f);
  // The order carries meaning: the first four bones get the big light and fire, the last two the
  // small ones.
  const int bones[6] = {10, 61, 72, 21, 122, 116};
  float p[3];
  for (int i = 0; i < 6; ++i) {
    const bool big = i < 4;
    Bone(m, o, bones[i], p);
    reravor::Fx().SpawnSprite(assets::BITMAP_LIGHT, p, big ? 4.0f : 1.0f, glow, &o, 0.0f, 0);
    const int spread = big ? 20 : 10;
    // A spread of 20 shifts the fire by -10..9 on each axis, a spread of 10 by -5..4.
    const float dx = static_cast<float>(client::Rand() % spread - spread / 2);
    const float dy = static_cast<float>(client::Rand() % spread - spread / 2);
    const float dz = static_cast<float>(client::Rand() % spread - spread / 2);
    // The bone is read again with the random shift, so the fire flickers about while the light
    // above stays on the bone itself.
    Bone(m, o, bones[i], p, dx, dy, dz);
    Fire(o, p, fire, big ? 1.2f : 0.7f);
  }
}

}  // namespace

bool IsSwampWorld() { return GetMapManager().WorldActive == kWorld; }

// Looks the type up in the table and returns null when it is not listed or the character cannot be
// created. The model is opened first, since the character is created with its number, and the look
// is set only once the character exists.
CHARACTER* CreateMonster(int type, int x, int y, int key) {
  for (const MonsterRow& row : kMonsters) {
    if (row.type != type) continue;
    MonsterCreationServices().OpenMonsterModel(row.model - kMonsterModelBase);
    CHARACTER* c = CreateCharacter(key, row.model, x, y, 0.0f);
    if (c == nullptr) return nullptr;
    c->Object.Scale = row.scale;
    if (!row.keepsWeapons) {
      c->Weapon[0].Type = -1;
      c->Weapon[1].Type = -1;
    }
    // This is the starting mark for the one-time break-up in ShadowBreak.
    if (row.lifeCounter) c->Object.AuxTimer = {100.0, 100.0};
    reravor::PresetName(*c, row.name);
    return c;
  }
  return nullptr;
}

// Tells whether the model's sound is dealt with here, not whether one was heard: a distant monster
// or a lost draw also returns true. False means another world or a model without a sound row.
bool PlayMonsterSound(OBJECT& o) {
  if (!IsSwampWorld()) return false;
  if (region::BeyondHero(o, kSoundReach)) return true;
  const SoundRow* row = nullptr;
  for (const SoundRow& r : kSounds)
    if (r.model == o.Type) row = &r;
  if (row == nullptr) return false;
  int id = 0;
  // The walk sound has a chance of one in 100 per call, because this runs again and again
  // throughout the walk.
  if (o.CurrentAction == 2 && row->walk != 0 && client::Rand() % 100 == 0) id = row->walk;
  if (Attacking(o)) id = row->attack;
  if (o.CurrentAction == 6) id = row->death;
  // For the models marked in the table two calls in three are muted, after the action has already
  // chosen the sound.
  if (id != 0 && row->oneInThree && client::Rand() % 3 != 0) id = 0;
  if (id != 0) audio::PlaySoundEffect(id, &o, false);
  return true;
}

// Draws claw-like trails for five models during the part of the attack in which the frame lies
// inside a window: 6.0 to 7.6 by default, 6.0 to 7.0 for 914 and 5.0 to 10.0 for 915. Other models
// leave before any trail is sampled.
void UpdateMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  if (!Attacking(o)) return;
  fort::TrailLook look{{1.0f, 0.6f, 0.1f}, 0};
  float to = 7.6f;
  float from = 6.0f;
  bool second = false;
  switch (o.Type) {
    case 913: case 978: case 981: break;
    case 914: reravor::Set(look.light, 2.0f, 0.0f, 0.0f); to = 7.0f; break;
    case 915: reravor::Set(look.light, 0.3f, 0.7f, 1.0f); from = 5.0f; to = 10.0f; second = true; break;
    default: return;
  }
  if (!fort::FrameWithin(o, from, to)) return;
  // Model 915 also trails from a second fan of bones around 75. Its ids go on from 5 to 9, because
  // reusing 0 to 4 would join its points to the first fan's trails.
  if (second) {
    fort::SampledTrail(c, o, m, 10, 10.0f,
                       {{42, 34, 0}, {42, 35, 1}, {42, 38, 2}, {42, 39, 3}, {42, 43, 4},
                        {75, 76, 5}, {75, 79, 6}, {75, 80, 7}, {75, 83, 8}, {75, 84, 9}},
                       look);
  } else {
    fort::SampledTrail(c, o, m, 10, 10.0f, {{42, 34, 0}, {42, 35, 1}, {42, 38, 2}, {42, 39, 3}, {42, 43, 4}}, look);
  }
}

// Spawns the attack effects tied to animation frames, and for model 969 the walking dust as well.
// The result is false on each path, even when something was spawned.
bool UpdateMonsterVisual(OBJECT& o, assets::BMD& m) {
  if (!IsSwampWorld()) return false;
  IEffectSpawner& fx = reravor::Fx();
  const float speed = Speed(m, o);
  float p[3];
  switch (o.Type) {
    case 919:
      // The window is one play speed wide, so the frame crosses it in about one step and the
      // strike does not repeat: at a speed of 0.3 it runs from 7.2 to 7.5.
      if (o.CurrentAction == 4 && fort::FrameIn(o, 7.2f, 7.2f + speed)) {
        Ahead(o, 250.0f, 0.0f, p);
        StoneImpact(o, p, kWhite, 20);
        const float cloud[3] = {0.7f, 0.7f, 1.0f};
        for (int i = 0; i < 2; ++i) fx.SpawnParticlePaced(32260, p, o.Angle, cloud, 7, 2.0f);
        const float wave[3] = {0.3f, 0.2f, 1.0f};
        for (int i = 0; i < 2; ++i) fx.SpawnEffectPaced(32279, p, o.Angle, wave, 11, nullptr);
        const float bolt[3] = {0.0f, 0.2f, 1.0f};
        // The bolt starts 100 above the impact point, and p itself stays on the ground for the
        // other effects.
        const float above[3] = {p[0], p[1], p[2] + 100.0f};
        fx.SpawnEffectPaced(606, above, o.Angle, bolt, 0, nullptr);
      }
      break;
    case 920:
      // Unlike the single strikes of the other Napins, this one has no upper limit: smoke and the
      // joint keep coming from frame 7 to the end of the attack.
      if (Attacking(o) && o.AnimationFrame >= 7.0f) {
        Ahead(o, 150.0f, 100.0f, p);
        const float ghost[3] = {0.4f, 1.0f, 0.4f};
        for (int i = 0; i < 2; ++i) {
          const float dx = static_cast<float>(client::Rand() % 20 - 10);
          const float dy = static_cast<float>(client::Rand() % 20 - 10);
          const float dz = static_cast<float>(client::Rand() % 20 - 10);
          const float at[3] = {p[0] + dx, p[1] + dy, p[2] + dz};
          fx.SpawnParticlePaced(assets::BITMAP_SMOKE, at, o.Angle, ghost, 51, 1.0f);
        }
        // The two wave particles belong to the start of the blow and stop at frame 7.8.
        if (o.AnimationFrame < 7.8f) {
          const float wave[3] = {4.0f, 10.0f, 4.0f};
          fx.SpawnParticlePaced(32279, p, o.Angle, wave, 3, 0.5f);
          fx.SpawnParticlePaced(32279, p, o.Angle, wave, 3, 0.8f);
        }
        float from[3];
        Ahead(o, 100.0f, 100.0f, from);
        fx.SpawnJointPaced(32223, from, o.Position, o.Angle, 46, &o, 20.0f);
      }
      break;
    case 921:
    case 979:
      if (Attacking(o) && fort::FrameIn(o, 5.5f, 5.5f + speed)) {
        Ahead(o, 150.0f, 0.0f, p);
        float light[3];
        // Model 921 burns white and its elder 979 blue-green, the same split as the fire colour in
        // BlazeGlow.
        if (o.Type == 921) reravor::Set(light, 1.0f, 1.0f, 1.0f);
        else reravor::Set(light, 0.25f, 0.6f, 0.7f);
        fx.SpawnEffectPaced(32371, p, o.Angle, light, 1, &o);
        StoneImpact(o, p, light, 20);
        const float wave[3] = {0.5f, 0.1f, 0.0f};
        ScaledEffectPaced(32279, p, o.Angle, wave, 12, nullptr, 0.1f);
      }
      break;
    case 969:
      if (o.CurrentAction == 2) {
        region::WalkDust(o, true);
      } else if (Attacking(o) && static_cast<int>(o.AnimationFrame) >= 3) {
        const float green[3] = {0.0f, 1.0f, 0.5f};
        // The zero pair stands for no particle. The first draw takes a remainder of 3 and cannot
        // reach it; the second takes 4 and can.
        static constexpr int kHands[4][2] = {{32394, 4}, {32395, 8}, {32396, 5}, {0, 0}};
        for (int bone : {19, 31}) {
          Bone(m, o, bone, p, 10.0f, 5.0f, 0.0f);
          const int first = client::Rand() % 3;
          fx.SpawnParticlePaced(kHands[first][0], p, o.Angle, green, kHands[first][1], o.Scale, &o);
          // A second particle needs this even draw and then one of three filled pairs out of four,
          // so it appears 1/2 * 3/4 = 3/8 of the time.
          if (client::Rand() % 2 == 0) {
            const int second = client::Rand() % 4;
            if (kHands[second][0] != 0)
              fx.SpawnParticlePaced(kHands[second][0], p, o.Angle, green, kHands[second][1], o.Scale, &o);
          }
          // The sprite's scale swings between 0.1 and 0.3.
          const float hole = (std::sin(reravor::WorldTime() * 0.005f) + 1.0f) * 0.1f + 0.1f;
          fx.SpawnSprite(32266, p, hole, kWhite, &o, 0.0f, 0);
        }
      }
      break;
    default: break;
  }
  return false;
}

// Adds the lasting glow of each model in whatever action it is, and starts the break-up of the
// shadow models. It returns false on each path, as UpdateMonsterVisual does.
bool RenderMonsterVisual(OBJECT& o, assets::BMD& m) {
  if (!IsSwampWorld()) return false;
  IEffectSpawner& fx = reravor::Fx();
  float p[3];
  switch (o.Type) {
    case 913: case 978: case 981: case 914: case 915: {
      float light[3];
      if (o.Type == 914) reravor::Set(light, 1.0f, 0.0f, 0.0f);
      else if (o.Type == 915) reravor::Set(light, 0.2f, 0.7f, 1.0f);
      else reravor::Set(light, 1.0f, 0.6f, 0.1f);
      Bone(m, o, 15, p);
      for (int i = 0; i < 2; ++i) fx.SpawnSprite(assets::BITMAP_LIGHT, p, 2.0f, light, &o, 0.0f, 0);
      break;
    }
    case 916: case 917: case 918: case 980:
      ShadowSmoke(o, m);
      ShadowBreak(o, m);
      break;
    case 919: {
      const float glow[3] = {0.1f, 0.2f, 1.0f};
      const float bolt[3] = {0.4f, 0.7f, 1.0f};
      for (int bone : {7, 4, 5, 10, 22, 11, 23, 12, 24, 34, 39}) {
        Bone(m, o, bone, p);
        fx.SpawnSprite(assets::BITMAP_LIGHT, p, 2.2f, glow, &o, 0.0f, 0);
        // The glow sits on all eleven bones, but a spark comes at only one in three, moved by
        // -15..14 on each axis.
        if (client::Rand() % 3 != 0) continue;
        const int kind = 32389 + client::Rand() % 3;
        const float dx = static_cast<float>(client::Rand() % 30 - 15);
        const float dy = static_cast<float>(client::Rand() % 30 - 15);
        const float dz = static_cast<float>(client::Rand() % 30 - 15);
        Bone(m, o, bone, p, dx, dy, dz);
        // The scale comes out between 0.32 and 1.11: a remainder of 0 gives 32 * 0.01 and 79 gives
        // 111 * 0.01.
        fx.SpawnParticlePaced(kind, p, o.Angle, bolt, 0, static_cast<float>(client::Rand() % 80 + 32) * 0.01f);
      }
      break;
    }
    case 920: {
      const float ghost[3] = {0.4f, 1.0f, 0.4f};
      for (int bone : {21, 37, 65, 66, 77, 78, 79}) {
        Bone(m, o, bone, p);
        fx.SpawnParticlePaced(32386 + client::Rand() % 3, p, o.Angle, ghost, 1, 1.0f, &o);
        fx.SpawnParticlePaced(32260, p, o.Angle, ghost, 6, 1.0f, &o);
      }
      break;
    }
    case 921: case 979: BlazeGlow(o, m); break;
    case 969: BossVisual(o, m); break;
    default: break;
  }
  return false;
}

// Turns the skill into an attack action for the monsters that have more than one. Model 969 is
// judged by Skill, the others by MonsterSkill; a type not listed returns false with the character
// and object untouched.
bool MonsterActionStart(CHARACTER& c, OBJECT& o) {
  if (!IsSwampWorld()) return false;
  int action = 0;
  switch (o.Type) {
    case 969:
      switch (c.Skill) {
        case 38: case 238: action = 4; break;
        case 237: case 496: action = 8; break;
        default: action = 3; break;
      }
      break;
    case 978: case 981: action = c.MonsterSkill == 72 ? 4 : 3; break;
    case 979: action = c.MonsterSkill == 73 ? 4 : 3; break;
    case 980: action = c.MonsterSkill == 74 ? 4 : 3; break;
    default: return false;
  }
  SetObjectAction(o, action, 1);
  // The skill is used up only after the action has been chosen from it, so the next attack without
  // a new skill falls back to action 3.
  c.MonsterSkill = fort::kNoSkill;
  return true;
}

// Replaces the mesh drawing of the three shadow models and returns false for the rest. Alive, the
// whole body is drawn with pulsing overlays; dying, a single mesh remains, since ShadowBreak has
// sent the pieces flying as effects.
bool RenderObjectMesh(OBJECT& o, assets::BMD& m, int) {
  if (o.Type != 916 && o.Type != 917 && o.Type != 918) return false;
  const bool rook = o.Type == 918;
  if (o.CurrentAction == 6) {
    // The blend light fades from frame 9 and never goes below 0.
    float b = 1.0f;
    // Frame 10.5 gives (12 - 10.5) / 3 = 0.5, and from frame 12 on the light stays at 0.
    if (o.AnimationFrame > 9.0f) b = std::fmax(0.0f, (12.0f - o.AnimationFrame) / 3.0f);
    if (o.Type == 916) m.SetBodyLight(1.0f, 0.2f, 0.2f);
    else if (o.Type == 917) m.SetBodyLight(0.5f, 0.8f, 1.0f);
    else m.SetBodyLight(0.5f, 1.0f, 0.5f);
    // The mesh left in death is the one that is drawn at a fixed alpha of 0.7 in life.
    const int mesh = rook ? 4 : 3;
    reravor::Mesh(m, mesh, 66, o.Alpha, mesh, b, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
    return true;
  }
  // The overlay light pulses between 0.1 and 1.1.
  const float b = (std::sin(reravor::WorldTime() * 0.002f) + 1.2f) * 0.5f;
  auto normal = [&](int mesh, float alpha) {
    reravor::Mesh(m, mesh, 2, alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f);
  };
  if (!rook) {
    for (int mesh : {0, 1, 2, 4}) normal(mesh, o.Alpha);
    // The translucent mesh follows the other four because it blends with what is already drawn.
    normal(3, 0.7f);
    const int texture = o.Type == 916 ? 32383 : 32384;
    // Two identical passes strengthen the glow; the texture is the only thing that differs between
    // 916 and 917 here.
    for (int i = 0; i < 2; ++i) reravor::Mesh(m, 4, 66, o.Alpha, 4, b, 0.0f, 0.0f, texture);
  } else {
    for (int mesh : {0, 1, 2, 3}) normal(mesh, o.Alpha);
    normal(4, 0.7f);
    for (int i = 0; i < 2; ++i) reravor::Mesh(m, 0, 66, o.Alpha, 0, b, 0.0f, 0.0f, 32385);
  }
  return true;
}

// Runs for any object in the swamp and returns true even for types that it leaves unchanged.
bool UpdateObject(OBJECT& o) {
  if (!IsSwampWorld()) return false;
  switch (o.Type) {
    case 57: {
      o.HiddenMesh = -2;
      // The strength is drawn anew at each call from 0.3, 0.4, 0.5 and 0.6, which makes the orange
      // ground light flicker; green and blue follow it as 0.6 and 0.2 of the red.
      const float w = static_cast<float>(client::Rand() % 4 + 3) * 0.1f;
      reravor::GroundLight(o, w, 0.6f * w, 0.2f * w, 3);
      break;
    }
    case 71: case 72: case 73: case 74: case 77: case 78: o.HiddenMesh = -2; break;
    default: break;
  }
  return true;
}

// Lets the marker objects smoke or burn. The random draws thin the particles out to one call in
// three or one in six, and the object's scale sizes them.
bool RenderObjectVisual(OBJECT& o, assets::BMD&) {
  if (!IsSwampWorld()) return false;
  IEffectSpawner& fx = reravor::Fx();
  switch (o.Type) {
    case 57:
      if (client::Rand() % 3 == 0) {
        fx.SpawnParticlePaced(32283, o.Position, o.Angle, kWhite, 5, o.Scale);
        fx.SpawnParticlePaced(assets::BITMAP_SMOKE, o.Position, o.Angle, kWhite, 21, o.Scale);
      }
      break;
    case 71:
      if (client::Rand() % 3 == 0) fx.SpawnParticlePaced(32283, o.Position, o.Angle, kWhite, 5, o.Scale);
      break;
    case 72:
      if (client::Rand() % 6 == 0) {
        // The smoke starts 50 above the object's origin.
        const float at[3] = {o.Position[0], o.Position[1], o.Position[2] + 50.0f};
        const float dark[3] = {0.03f, 0.03f, 0.03f};
        fx.SpawnParticlePaced(assets::BITMAP_SMOKE, at, o.Angle, dark, 49, o.Scale);
      }
      break;
    case 74:
      if (client::Rand() % 3 == 0) fx.SpawnParticlePaced(assets::BITMAP_SMOKE, o.Position, o.Angle, kWhite, 21, 2.0f * o.Scale);
      break;
    case 77:
    case 78:
      if (client::Rand() % 6 == 0) {
        float light[3];
        if (o.Type == 77) reravor::Set(light, 0.04f, 0.06f, 0.03f);
        else reravor::Set(light, 0.03f, 0.03f, 0.05f);
        fx.SpawnParticlePaced(32146, o.Position, o.Angle, light, 20, o.Scale, &o);
      }
      break;
    default: break;
  }
  return true;
}

// Lays two drifting haze layers over the whole screen, a tinted one first and an additive one on
// top. The additive state is still set on return, so whatever is drawn next has to choose its own
// blending.
void RenderFrontPass() {
  if (!IsSwampWorld()) return;
  namespace gfx = client::graphics;
  // At the wrap of 100000 the two drifts reach 50 and 20, whole numbers, which keep a repeating
  // texture from jumping.
  const float t = reravor::TimeMod(100000);
  gfx::EnableAlphaTest(true);
  gfx::CompatColor3f(0.4f, 0.4f, 0.45f);
  gfx::RenderBitmapTapered(32045, 0.0f, 0.0f, gfx::UiScreenWidth(), gfx::UiScreenHeight(), t * 0.0005f, 0.0f,
                           3.0f, 2.0f);
  gfx::EnableBlendAdditive();
  gfx::RenderBitmapTapered(32044, 0.0f, 0.0f, gfx::UiScreenWidth(), gfx::UiScreenHeight(), t * 0.0002f, 0.0f,
                           0.3f, 0.3f);
}

}  // namespace qx::world::SwampOfQuietMap

namespace qx::world {

// Builds the hook table of the swamp. CreateMonster, UpdateMonsterMove and RenderObjectMesh do not
// test the world themselves and go by type and action alone; the other bound functions check
// IsSwampWorld first.
WorldModuleHooks SwampOfQuietHooks() {
  namespace swamp = SwampOfQuietMap;
  WorldModuleHooks hooks;
  hooks.createMonster = swamp::CreateMonster;
  hooks.updateMonsterMove = swamp::UpdateMonsterMove;
  // The two visual functions need only the object and the model, so these lambdas drop the
  // character.
  hooks.updateMonsterVisual = [](CHARACTER&, OBJECT& o, assets::BMD& m) { return swamp::UpdateMonsterVisual(o, m); };
  hooks.renderMonsterVisual = [](CHARACTER&, OBJECT& o, assets::BMD& m) { return swamp::RenderMonsterVisual(o, m); };
  hooks.monsterActionStart = swamp::MonsterActionStart;
  hooks.updateObject = swamp::UpdateObject;
  hooks.renderObjectMesh = swamp::RenderObjectMesh;
  hooks.renderObjectVisual = swamp::RenderObjectVisual;
  hooks.renderFrontPass = swamp::RenderFrontPass;
  return hooks;
}

}  // namespace qx::world
