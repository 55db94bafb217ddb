// Thornvale's monsters: the roster, the per-frame effects and trails, the
// ice giant's shatter, the knight's spear throw, the egg clutches, the boss's
// magic, falling ice, rage glow and skill actions, the special mesh passes
// and the sounds.
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsEventMaps.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectAnimation.h"
#include "world/TerrainHeight.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/SubFrameTrail.h"
#include "world/maps/event/ThornvaleMap.h"

namespace qx::world::TALVEN4A {

namespace {

// These are object types, not the server's monster numbers. Each equals a roster model index plus
// 777 (see Model): 145 gives 922 and 205 gives 982. The roster and these constants must change
// together, or the switches below stop matching.
constexpr int kIceWalker = 922, kGiant = 923, kIceGiant = 924, kCoolertin = 925, kIronKnight = 926, kBoss = 927;
constexpr int kEggSmall = 928, kEggLarge = 930;
constexpr int kGiant2 = 982, kIceGiant2 = 983, kCoolertin2 = 984, kIronKnight2 = 985;

constexpr int kCrackSound = 706;
// Marks a skill field as used up. MonsterActionStart writes it after a skill attack, and
// StartBossSkillAction reads it as no skill.
constexpr uint16_t kNoSkill = 0xFFFF;

// CreateMonster attaches these named links to both giants, and the death smoke in
// UpdateMonsterVisual looks the points up by the same names. That loop runs over exactly six rows,
// so the row count has to stay in step with it.
const reravor::BoneLinkRow kGiantLinks[] = {
    {"GIANT_MAMUD_BIP_TAIL", 45},    {"GIANT_MAMUD_BIP_TAIL_1", 6},   {"GIANT_MAMUD_BIP_TAIL_2", 7},
    {"GIANT_MAMUD_BIP_SPAIN_1", 3}, {"GIANT_MAMUD_BIP_SPAIN_2", 4}, {"GIANT_MAMUD_BIP_SPAIN_3", 5},
};

struct RosterRow {
  int type;
  int modelIndex;
  float scale;
  const char* name;
};

// Searched from the top by monster type. The three egg rows must keep consecutive model indices,
// because IsEgg tests a range and the clutch drawing uses the distance from the first egg as an
// index.
const RosterRow kRoster[] = {
    {454, 145, 1.2f, "Ice Walker"},  {455, 146, 1.7f, "Giant Mamud"},  {456, 147, 1.0f, "Ice Giant"},
    {457, 148, 1.0f, "Coolertin"},   {458, 149, 1.5f, "Iron Knight"},  {459, 150, 2.0f, "Vizavuz"},
    {460, 151, 0.3f, "Egg"},         {461, 152, 0.3f, "Egg"},          {462, 153, 0.3f, "Egg"},
    {562, 205, 1.9f, "Giant Mamud"}, {563, 206, 1.1f, "Ice Giant"},    {564, 207, 1.3f, "Coolertin"},
    {565, 208, 1.8f, "Iron Knight"},
};

float RandF(int n) { return static_cast<float>(client::Rand() % n); }
// True for one call in n on average. It is rolled per call, so code that runs every frame gets
// more hits at a higher frame rate unless something else paces it.
bool Chance(int n) { return client::Rand() % n == 0; }
bool LogicTick() { return client::runtime::GetClockService().IsLogicTick(); }
bool InOwnWorlds() { return IsThornvaleOrDoppelGanger1World(); }
bool FrameIn(const OBJECT& o, float from, float to) { return reravor::FrameWithin(o, from, to); }
void Sound(int id) { audio::PlaySoundEffect(id, nullptr, false); }

// The offset comes last so that callers wanting the bone itself can leave it out. Callers test the
// result before they use the point.
bool Bone(const assets::BMD& m, const OBJECT& o, int bone, float out[3], float x = 0, float y = 0, float z = 0) {
  return BonePoint(m, o, bone, x, y, z, out);
}

// An effect with a scale (0 the pool's default).
void Effect(int type, const float* p, const float* angle, const float* light, int sub, OBJECT* owner, float scale) {
  reravor::Fx().SpawnEffectKeyed(type, p, angle, light, sub, owner, scale, -1, 0);
}
// Spawns on logic ticks alone, which keeps the number of effects independent of the frame rate
// when the caller runs every frame. Plain Effect has no such gate, so its callers must test the
// tick or fire once.
void EffectPaced(int type, const float* p, const float* angle, const float* light, int sub, OBJECT* owner,
                 float scale) {
  if (LogicTick()) Effect(type, p, angle, light, sub, owner, scale);
}
void Particle(int type, const float* p, const float* angle, const float* light, int sub, float scale) {
  reravor::Fx().SpawnParticlePaced(type, p, angle, light, sub, scale);
}

int Model(int modelIndex) { return modelIndex + 777; }
bool IsEgg(int model) { return model >= kEggSmall && model <= kEggLarge; }

// Picks one of two looks on each call: two calls in three splash green from the bones, the rest
// put smoke, a cloud and sparks near the body. The boss flag doubles the spread and the sizes in
// the second look and does not affect the first.
void DeathBurst(OBJECT& o, const assets::BMD& m, bool boss) {
  const int s1 = boss ? 200 : 100;
  const int s2 = boss ? 250 : 125;
  if (client::Rand() % 3 != 0) {
    const float green[3] = {0.0f, 1.0f, 0.2f};
    const float bright[3] = {0.1f, 1.0f, 0.1f};
    for (int bone = 0; bone < m.NumBones; ++bone) {
      float p[3];
      if (!Bone(m, o, bone, p)) continue;
      // The two rolls are independent, so a bone may give both particles, one or none. A model
      // with 50 bones averages ten of each per call.
      if (Chance(5)) Particle(assets::BITMAP_WATERFALL_5, p, o.Angle, green, 8, 2.0f);
      if (Chance(5)) Particle(assets::BITMAP_WATERFALL_3, p, o.Angle, bright, 8, 2.5f);
    }
    return;
  }
  float p[3] = {o.Position[0], o.Position[1], o.Position[2]};
  p[0] += RandF(2 * s1) - static_cast<float>(s1);
  p[1] += RandF(2 * s1) - static_cast<float>(s1);
  Particle(assets::BITMAP_SMOKE, p, o.Angle, kWhiteLight, 1, boss ? 1.0f : 0.5f);
  Particle(assets::BITMAP_SMOKE, p, o.Angle, kWhiteLight, 24, boss ? 2.5f : 1.25f);
  float q[3] = {o.Position[0], o.Position[1], o.Position[2]};
  q[0] += RandF(2 * s2) - static_cast<float>(s2);
  q[1] += RandF(2 * s2) - static_cast<float>(s2);
  const float green[3] = {0.1f, 1.0f, 0.1f};
  EffectPaced(assets::BITMAP_CLOUD, q, o.Angle, green, 0, nullptr, boss ? 2.0f : 1.0f);
  // Raised after the cloud has been spawned, so the sparks start 50 units above it at the same x
  // and y.
  q[2] += 50.0f;
  Particle(assets::BITMAP_SPARK + 1, q, o.Angle, kWhiteLight, 5, boss ? 1.5f : 0.75f);
}

void BossCrack(OBJECT& boss) {
  const float blue[3] = {0.3f, 0.5f, 1.0f};
  EffectPaced(assets::BITMAP_DAMAGE_01_MONO, boss.Position, boss.Angle, blue, 0, nullptr, 0.0f);
  // Three fires at 0, 120 and 240 degrees, 200 units from the boss's centre. The turn ignores the
  // boss's own heading, so the triangle is fixed to the world.
  for (int i = 0; i < 3; ++i) {
    const float turn[3] = {0.0f, 0.0f, static_cast<float>(i * 120)};
    float p[3];
    TurnedPoint(boss.Position, turn, 0.0f, 200.0f, 0.0f, p);
    EffectPaced(assets::BITMAP_FIRE_HIK2_MONO, p, boss.Angle, blue, 0, &boss, 0.0f);
  }
  const float deep[3] = {0.0f, 0.0f, 1.0f};
  EffectPaced(assets::BITMAP_FIRE_HIK2_MONO, boss.Position, boss.Angle, deep, 1, &boss, 0.0f);
  const float crack[3] = {0.1f, 0.2f, 1.0f};
  EffectPaced(assets::MODEL_THORNVALE_BOSS_CRACKEFFECT, boss.Position, boss.Angle, crack, 0, &boss, 2.0f);
}

// Maps the rage level to a glow size: 4 and 5 give 0.5, 6 gives 1.0, 7 and 8 give 1.5. Levels
// below 4 or above 8 keep strength at 0 and show nothing.
void RageGlow(OBJECT& boss, const assets::BMD& m, int level) {
  float strength = 0.0f;
  if (level == 4 || level == 5) strength = 0.5f;
  else if (level == 6) strength = 1.0f;
  else if (level == 7 || level == 8) strength = 1.5f;
  // The exact comparison with 0 holds because strength is only assigned constants. The roll then
  // drops half of the remaining calls.
  if (strength == 0.0f || client::Rand() % 2 != 0) return;
  const float red[3] = {1.0f, 0.1f, 0.1f};
  for (int bone : {34, 52}) {
    float p[3];
    if (!Bone(m, boss, bone, p)) continue;
    Particle(assets::BITMAP_SMOKE, p, boss.Angle, red, 50, strength);
    Particle(assets::BITMAP_SMOKELINE1 + client::Rand() % 3, p, boss.Angle, red, 0, strength);
    if (level >= 7) Particle(assets::BITMAP_FIRE_HIK1_MONO, p, boss.Angle, red, 0, boss.Scale);
  }
}

// The state-2 quake's ice, falling around the boss.
void FallingIceAroundBoss(OBJECT& boss) {
  // This gate does the pacing for the whole function, since the spawns below use the plain Effect.
  if (!LogicTick()) return;
  const float blue[3] = {0.3f, 0.5f, 1.0f};
  auto around = [&](float out[3]) {
    out[0] = boss.Position[0] + RandF(2000) - 1000.0f;
    out[1] = boss.Position[1] + RandF(2000) - 1000.0f;
    // The height is absolute, 500 to 599, and is not measured from the boss or the ground.
    out[2] = RandF(100) + 500.0f;
  };
  float p[3];
  around(p);
  Effect(assets::MODEL_EFFECT_BROKEN_ICE1, p, boss.Angle, blue, 2, nullptr, RandF(20) / 5.0f + 2.0f);
  around(p);
  Effect(assets::MODEL_EFFECT_BROKEN_ICE3, p, boss.Angle, blue, 2, nullptr, RandF(10) / 5.0f + 0.5f);
  const float stone[3] = {1.0f, 0.8f, 0.8f};
  around(p);
  Effect(assets::MODEL_FALL_STONE_EFFECT, p, boss.Angle, stone, 2, nullptr, RandF(10) / 20.0f + 0.05f);
  const float spray[3] = {0.7f, 0.7f, 0.8f};
  const int type = assets::BITMAP_WATERFALL_3 + client::Rand() % 2;
  const float dx = RandF(80) - 40.0f;
  const float dy = RandF(80) - 40.0f;
  // p still holds the stone's point from the last around call, so the spray appears within 40
  // units of the stone.
  const float q[3] = {p[0] + dx, p[1] + dy, p[2]};
  Particle(type, q, boss.Angle, spray, 2, 1.0f);
}

// Keyed on the actions that StartBossSkillAction sets: skill 35 leads to action 3, 34 to 4, 37 to
// 7 and 36 to 8, while 6 is the death. Each effect is tied to a window of animation frames, so a
// changed animation needs new windows.
void BossVisual(OBJECT& boss, const assets::BMD& m, int rageLevel) {
  float p[3];
  switch (boss.CurrentAction) {
    case 3:
      // The tick test keeps the burst from repeating on each rendered frame inside the window;
      // every logic tick that falls in it still fires.
      if (FrameIn(boss, 3.7f, 4.0f) && LogicTick()) {
        const float blue[3] = {0.2f, 0.4f, 1.0f};
        const float at[3] = {boss.Position[0], boss.Position[1] + 30.0f, boss.Position[2]};
        Effect(assets::MODEL_THORNVALE_BOSS_MAGIC, at, boss.Angle, blue, 0, &boss, 1.5f);
        if (Hero != nullptr) {
          const OBJECT& hero = Hero->Object;
          for (int i = 0; i < 20; ++i) {
            // The offsets move in steps of 80. The draw gives -800 to 720, so with the added 500
            // the ice lands from 300 behind to 1220 ahead of the hero along x.
            const float x = hero.Position[0] + (RandF(20) - 10.0f) * 80.0f + 500.0f;
            const float y = hero.Position[1] + (RandF(20) - 10.0f) * 80.0f + 200.0f;
            const float z = hero.Position[2] + 300.0f + RandF(10) * 100.0f;
            const int type = client::Rand() % 2 != 0 ? assets::MODEL_EFFECT_BROKEN_ICE1 : assets::MODEL_EFFECT_BROKEN_ICE3;
            const float q[3] = {x, y, z};
            Effect(type, q, boss.Angle, blue, 1, nullptr, RandF(10) / 5.0f + 1.0f);
          }
        }
      }
      break;
    case 4: {
      const float green[3] = {0.0f, 0.9f, 0.1f};
      if (Bone(m, boss, 0, p)) {
        Particle(assets::BITMAP_WATERFALL_3, p, boss.Angle, green, 11, 2.0f);
        Particle(assets::BITMAP_SMOKE, p, boss.Angle, green, 52, 2.0f);
      }
      if (FrameIn(boss, 6.8f, 7.0f) && LogicTick()) {
        const float at[3] = {boss.Position[0], boss.Position[1], boss.Position[2] + 100.0f};
        for (int i = 0; i < 5; ++i) {
          // A fan of five, 20 degrees apart, from 150 to 230 degrees past the boss's heading.
          const float turn[3] = {0.0f, 0.0f, static_cast<float>(i * 20) + boss.Angle[2] + 150.0f};
          client::Matrix34 matrix;
          client::EulerDegreesToMatrix(turn, matrix);
          const float forward[3] = {0.0f, 20.0f, 0.0f};
          float angle[3];
          client::RotateVector(forward, matrix, angle);
          // What goes in as the angle is the 20-unit vector turned to the fan's direction, not a
          // set of Euler degrees.
          Effect(assets::MODEL_MOONHARVEST_MOON, at, angle, green, 1, nullptr, 0.4f);
        }
      }
      break;
    }
    case 6:
      if (boss.AnimationFrame <= 8.0f) DeathBurst(boss, m, true);
      break;
    case 7:
      if (boss.AnimationFrame <= 3.0f) FallingIceAroundBoss(boss);
      // Draws -2 to 1 on each call inside the window. The other branch writes 0 for the rest of
      // action 7, which ends the shaking once frame 7 has passed.
      if (FrameIn(boss, 5.0f, 7.0f)) SetCameraShake(static_cast<float>(client::Rand() % 4 - 2));
      else SetCameraShake(0.0f);
      if (FrameIn(boss, 5.6f, 6.1f)) {
        BossCrack(boss);
        Sound(kCrackSound);
      }
      break;
    case 8:
      if (FrameIn(boss, 6.6f, 7.0f)) BossCrack(boss);
      break;
    default:
      break;
  }
  // Runs after the switch for every action, so the glow depends on the rage level and not on what
  // the boss is doing.
  RageGlow(boss, m, rageLevel);
}

void EggDeath(OBJECT& o) {
  // Smoke comes only in the first 12 frames of the death; afterwards the eggs fade without it.
  if (o.CurrentAction != 6 || o.AnimationFrame > 12.0f) return;
  const float blue[3] = {0.2f, 0.4f, 1.0f};
  const float dx = RandF(60) - 30.0f;
  const float dy = RandF(60) - 30.0f;
  const float dz = RandF(20) - 10.0f;
  // Centred 100 units along x from the object, towards the neighbouring eggs that
  // RenderMonsterMesh draws at positive offsets.
  const float p[3] = {o.Position[0] + 100.0f + dx, o.Position[1] + dy, o.Position[2] + dz};
  Particle(assets::BITMAP_SMOKE, p, o.Angle, blue, 11, 1.2f);
  if (client::Rand() % 2 == 0) {
    const float cx = RandF(200) - 100.0f;
    const float cy = RandF(200) - 100.0f;
    const float q[3] = {o.Position[0] + cx, o.Position[1] + cy, o.Position[2]};
    EffectPaced(assets::BITMAP_CLOUD, q, o.Angle, blue, 0, nullptr, 1.0f);
  }
}

void IceGiantVisual(OBJECT& o, const assets::BMD& m) {
  if (o.CurrentAction == 4 && o.AnimationFrame > 7.4f && o.AnimationFrame < 7.7f)
    reravor::Fx().SpawnGroundBurstRing(o.Position, 5);
  // CreateMonster starts this timer at 100, which is what lets the test pass on the first call of
  // the death action.
  if (o.CurrentAction != 6 || !o.AuxTimer.Passes(100)) return;
  // The shatter fires once: the counter goes below its mark.
  const float blue[3] = {0.3f, 0.6f, 1.0f};
  // Twelve shards at each of eight bones, up to 96 in one call. Plain Effect is enough here
  // because the timer lets this part run once.
  for (int bone : {4, 7, 10, 22, 39, 44, 12, 24}) {
    float p[3];
    if (!Bone(m, o, bone, p)) continue;
    for (int i = 0; i < 12; ++i) Effect(assets::MODEL_EFFECT_BROKEN_ICE0 + client::Rand() % 3, p, o.Angle, blue, 0, nullptr, 0.0f);
  }
  o.AuxTimer = {90.0, 90.0};
  // RenderMonsterMesh stops drawing the giant in action 6, so a shadow would be left without a
  // body.
  o.CastShadow = 0;
  // Entry i is the bone where part i starts, and the part models are reached by adding i to the
  // first id. The order of this list must follow the order of those ids.
  const int kPartBones[6] = {5, 3, 11, 23, 39, 45};
  for (int i = 0; i < 6; ++i) {
    float p[3];
    if (Bone(m, o, kPartBones[i], p)) Effect(assets::MODEL_ICE_GIANT_PART1 + i, p, o.Angle, kWhiteLight, 0, &o, 0.0f);
  }
}

// Runs the throw in overlapping phases of AttackTimer: joints gather from 2 to 8, the strike point
// follows the hand up to 8, the spear flies from 6 to 12, and the closing effect comes at 12.
// KnightVisual calls it during action 4.
void SpearThrow(CHARACTER& c, OBJECT& o, const assets::BMD& m, bool paced) {
  const double t = c.AttackTimer.current;
  const float a = o.Angle[2] * 3.1415927f / 180.0f;
  if (t > 2.0 && t <= 8.0) {
    for (int i = 0; i < 3; ++i) {
      float q[3] = {o.Position[0], o.Position[1], o.Position[2] + 120.0f};
      for (float& v : q) v += RandF(601) - 300.0f;
      // Moves the scattered start 1400 units behind the knight. At heading 0 forward is -y, so the
      // point goes to y + 1400; the hand offsets below use the opposite signs.
      q[0] += std::sin(a) * -1400.0f;
      q[1] += std::cos(a) * 1400.0f;
      reravor::Fx().SpawnJointPaced(assets::MODEL_SPEARSKILL, q, q, o.Angle, 2, &o, 40.0f);
    }
  }
  float hand[3];
  const bool haveHand = Bone(m, o, 26, hand);
  // The strike point is refreshed until 8 and then stays where it was, 300 units in front of the
  // hand.
  if (t <= 8.0 && haveHand) {
    o.StrikePoint[0] = hand[0] + std::sin(a) * 300.0f;
    o.StrikePoint[1] = hand[1] - std::cos(a) * 300.0f;
    o.StrikePoint[2] = hand[2];
  }
  if (t > 6.0 && t <= 12.0 && haveHand) {
    // The distance from the hand grows with the timer: 80 just after 6, 100 at 8 and 140 at 12.
    const float d = static_cast<float>((t - 8.0) * 10.0 + 100.0);
    const float p[3] = {hand[0] + std::sin(a) * d, hand[1] - std::cos(a) * d, hand[2]};
    reravor::Fx().SpawnEffectPaced(assets::MODEL_SPEAR, p, o.Angle, kWhiteLight, 1, &o);
    // The hit shows in the last part of the flight. The character is looked up again on each call
    // and must still be live, as the target may have gone since the throw began.
    if (c.TargetIndex != -1 && t > 10.0) {
      CHARACTER* target = GetCharacter(c.TargetIndex);
      if (target != nullptr && target->IsLive()) target->Object.ShockTicks = 35;
    }
  }
  if (t >= 12.0) {
    // 15 lies past all the windows above, so joints, strike point and spear stay off until the
    // timer is set back.
    c.AttackTimer = {15.0, 15.0};
    if (paced) EffectPaced(assets::MODEL_COMBO, o.Position, o.Angle, o.Light, 0, nullptr, 0.0f);
    else Effect(assets::MODEL_COMBO, o.Position, o.Angle, o.Light, 0, nullptr, 0.0f);
  }
}

void KnightVisual(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  const float trail[3] = {1.0f, 1.2f, 2.0f};
  // The trail is given the animation frame one play step back as its start, so it covers the
  // movement of the current step and not just its end point.
  SubFrameTrail(c, o, m, o.AnimationFrame - CurrentPlaySpeed(m, o), 10, {{35, 36, 0}}, trail, 3);
  const int kBones[4] = {20, 37, 45, 51};
  for (int bone : kBones) {
    // Each of the four bones rolls for itself, one call in six. A bone that passes smokes pale one
    // time in three and blue otherwise.
    if (!Chance(6)) continue;
    const float pale[3] = {0.8f, 0.8f, 0.8f};
    const float blue[3] = {0.3f, 0.6f, 1.0f};
    const float* light = Chance(3) ? pale : blue;
    float p[3];
    if (!Bone(m, o, bone, p)) continue;
    Particle(assets::BITMAP_SMOKE, p, o.Angle, light, 50, 1.0f);
    Particle(assets::BITMAP_SMOKELINE1 + client::Rand() % 3, p, o.Angle, light, 2, 0.8f);
  }
  if (o.CurrentAction == 4) SpearThrow(c, o, m, o.Type == kIronKnight2);
  // Only the first animation frame of the death sheds ice, six shards from each bone on a logic
  // tick, 24 in all.
  if (o.CurrentAction == 6 && o.AnimationFrame < 1.0f) {
    const float blue[3] = {0.3f, 0.5f, 1.0f};
    for (int bone : kBones) {
      float p[3];
      if (!Bone(m, o, bone, p)) continue;
      for (int i = 0; i < 6; ++i) EffectPaced(assets::MODEL_EFFECT_BROKEN_ICE0 + client::Rand() % 3, p, o.Angle, blue, 0, nullptr, 0.0f);
    }
  }
}

void BossGlow(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  const float trail[3] = {1.0f, 1.2f, 2.0f};
  SubFrameTrail(c, o, m, o.AnimationFrame - CurrentPlaySpeed(m, o), 10, {{69, 73, 0}}, trail, 0);
  reravor::Set(m.BodyOrigin, o.Position[0], o.Position[1], o.Position[2]);
  const float t = reravor::WorldTime();
  // Swings between 0 and 2, so g runs from 0 to 0.4 and the blue part of glow from 1.0 to 1.5. One
  // full swing takes about 1571 units of world time.
  const float u = std::sin(t * 0.004f) + 1.0f;
  const float g = u * 0.2f;
  const float glow[3] = {u * 0.25f + 0.3f, u * 0.25f + 0.6f, u * 0.25f + 1.0f};
  float p[3];
  // Captures p by reference and draws at whatever the last Bone call stored. Each use must
  // therefore stand inside a successful Bone test.
  auto sprite = [&](int type, float scale, const float* light, float rotation) {
    reravor::Fx().SpawnSprite(type, p, scale, light, &o, rotation, 0);
  };
  if (Bone(m, o, 9, p, 0.0f, 10.0f, 0.0f)) {
    sprite(assets::BITMAP_LIGHT, g + 2.0f, glow, 0.0f);
    sprite(assets::BITMAP_LIGHT, g + 2.0f, glow, 0.0f);
    sprite(assets::BITMAP_LIGHT, g + 3.0f, glow, 0.0f);
  }
  const float v = (std::sin(t * 0.004f) + 1.0f) * 0.1f;
  const float cold[3] = {v + 0.1f, v + 0.2f, v + 1.0f};
  // Whole time units drive the rotations. The clouds below turn the opposite way to the shine, at
  // two different speeds, so the layers slide over each other.
  const float whole = static_cast<float>(static_cast<int>(t));
  for (int bone : {70, 74}) {
    if (!Bone(m, o, bone, p)) continue;
    sprite(assets::BITMAP_LIGHT, g + 2.1f, cold, whole * 0.08f);
    sprite(assets::BITMAP_SHINY + 6, g + 1.8f, cold, 0.0f);
  }
  if (Bone(m, o, 71, p)) {
    sprite(assets::BITMAP_EVENT_CLOUD, 0.6f, cold, -whole * 0.1f);
    sprite(assets::BITMAP_EVENT_CLOUD, 0.4f, cold, -whole * 0.2f);
    sprite(assets::BITMAP_LIGHT, g + 2.3f, cold, 0.0f);
    sprite(assets::BITMAP_SHINY + 1, g + 2.3f, cold, whole * 0.08f);
    sprite(assets::BITMAP_SHINY + 6, g + 2.3f, cold, whole * 0.15f);
    Particle(assets::BITMAP_SPARK + 1, p, o.Angle, cold, 11, 1.5f);
  }
  if (Bone(m, o, 72, p)) {
    sprite(assets::BITMAP_LIGHT, g + 1.8f, cold, 0.0f);
    sprite(assets::BITMAP_SHINY + 6, g + 1.3f, cold, 0.0f);
  }
}

}  // namespace

// Finds the roster row, creates the character and then adds what its kind needs. There is no world
// check, and an unlisted type or a failed creation gives null.
CHARACTER* CGM_Thornvale::CreateMonster(int type, int x, int y, int key) {
  for (const RosterRow& row : kRoster) {
    if (row.type != type) continue;
    const bool giant = type == 455 || type == 562;
    const reravor::MonsterRow made{row.modelIndex, row.scale, {}, row.name};
    CHARACTER* c = reravor::CreateFromRow(made, x, y, key);
    if (c == nullptr) return nullptr;
    if (giant)
      for (const reravor::BoneLinkRow& link : kGiantLinks) AddBoneLink(c, link.name, link.bone);
    OBJECT& o = c->Object;
    const int model = Model(row.modelIndex);
    // Arms the shatter: IceGiantVisual fires when it finds this mark and then lowers the timer to
    // 90.
    if (model == kIceGiant || model == kIceGiant2) o.AuxTimer = {100.0, 100.0};
    if (IsEgg(model)) {
      o.CastShadow = 0;
      o.DrawAsShadow = 0;
    }
    // During states 2 to 4 the boss appears at an absolute height of 1000. The flag makes the next
    // StartBossSkillAction put it on the terrain, whatever the skill.
    if (model == kBoss && eventState_ >= 2 && eventState_ <= 4) {
      o.Position[2] = 1000.0f;
      bossRegroundPending_ = true;
    }
    return c;
  }
  return nullptr;
}

bool CGM_Thornvale::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr || model == nullptr || !InOwnWorlds()) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  float p[3];
  switch (o.Type) {
    case kIceWalker:
      // The narrow frame window picks one moment of the attack, and Bone comes last in the test so
      // that p is filled only when it is needed.
      if (o.CurrentAction == 4 && o.AnimationFrame > 4.4f && o.AnimationFrame < 4.7f && Bone(m, o, 8, p))
        EffectPaced(assets::MODEL_STREAMOFICEBREATH, p, o.Angle, o.Light, 0, nullptr, 0.2f);
      if (o.CurrentAction == 6) {
        // Overwrites the object's own light with white, so the death smoke keeps its colour
        // whatever the terrain light was.
        reravor::Set(o.Light, 1.0f, 1.0f, 1.0f);
        if (Bone(m, o, 6, p)) Particle(assets::BITMAP_SMOKE, p, o.Angle, o.Light, 3, 3.5f);
        if (Bone(m, o, 79, p)) Particle(assets::BITMAP_SMOKE, p, o.Angle, o.Light, 53, 3.5f);
      }
      break;
    case kGiant:
    case kGiant2:
      if (o.CurrentAction == 4) {
        const float speed = CurrentPlaySpeed(m, o);
        // The window is exactly one play step wide, so the stomp is met once however fast the
        // animation runs. With a speed of 0.3, going 7.9, 8.2, 8.5 hits it at 8.2 alone.
        if (o.AnimationFrame >= 8.0f && o.AnimationFrame < 8.0f + speed && BonePoint(m, o, 28, 0, 0, 0, p)) {
          const float ice[3] = {0.7f, 0.7f, 1.0f};
          Particle(assets::BITMAP_CLUD64, p, o.Angle, ice, 7, 2.0f);
          Particle(assets::BITMAP_CLUD64, p, o.Angle, ice, 7, 2.0f);
          const float wave[3] = {0.9f, 0.9f, 0.9f};
          for (int sub : {8, 13, 13}) {
            if (o.Type == kGiant) Particle(assets::BITMAP_SHOCK_WAVE, p, o.Angle, wave, sub, 1.0f);
            else EffectPaced(assets::BITMAP_SHOCK_WAVE, p, o.Angle, wave, sub, nullptr, 0.0f);
          }
          const float shards[3] = {0.4f, 0.8f, 0.9f};
          // The tick is tested once outside the loop, so either all 60 shards appear or none.
          if (LogicTick())
            for (int i = 0; i < 60; ++i) Effect(assets::MODEL_EFFECT_BROKEN_ICE0 + client::Rand() % 3, p, o.Angle, shards, 0, nullptr, 0.0f);
        }
      }
      if (o.CurrentAction == 6) {
        reravor::Set(o.Light, 1.0f, 1.0f, 1.0f);
        // Pairs by index with the rows of kGiantLinks, so tail and spine points alternate between
        // the two smoke kinds.
        const int kSubs[6] = {53, 3, 53, 3, 53, 3};
        for (int i = 0; i < 6; ++i)
          if (reravor::LinkPoint(o, kGiantLinks[i].name, 0, 0, 0, p)) Particle(assets::BITMAP_SMOKE, p, o.Angle, o.Light, kSubs[i], 3.5f);
      }
      break;
    case kCoolertin:
    case kCoolertin2:
      // The window is shared by both breaths, and the action then picks the colour: blue for 3,
      // green for 4. Other actions pass through without a spawn.
      if (FrameIn(o, 1.7f, 2.0f) && Bone(m, o, 19, p)) {
        if (o.CurrentAction == 3) {
          const float blue[3] = {0.4f, 0.6f, 1.0f};
          EffectPaced(assets::MODEL_1_STREAMBREATHFIRE, p, o.Angle, blue, 0, nullptr, 1.0f);
        } else if (o.CurrentAction == 4) {
          const float green[3] = {0.0f, 0.9f, 0.1f};
          if (o.Type == kCoolertin) Effect(assets::MODEL_1_STREAMBREATHFIRE, p, o.Angle, green, 0, nullptr, 1.0f);
          else EffectPaced(assets::MODEL_1_STREAMBREATHFIRE, p, o.Angle, green, 0, nullptr, 1.0f);
        }
      }
      if (o.CurrentAction == 6 && o.AnimationFrame <= 8.0f) DeathBurst(o, m, false);
      break;
    case kBoss:
      BossVisual(o, m, bossRageLevel);
      break;
    default:
      if (IsEgg(o.Type)) EggDeath(o);
      break;
  }
  return false;
}

void CGM_Thornvale::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return;
  OBJECT& o = *object;
  // The type is the only filter, with no world test, so ice giants leave the trail wherever they
  // are placed.
  if (o.Type != kIceGiant && o.Type != kIceGiant2) return;
  if ((o.CurrentAction != 3 && o.CurrentAction != 4) || !FrameIn(o, 3.0f, 8.0f)) return;
  const float trail[3] = {1.0f, 1.2f, 2.0f};
  SubFrameTrail(*character, o, *model, o.AnimationFrame - CurrentPlaySpeed(*model, o), 10, {{35, 36, 0}}, trail, 0);
}

// Runs per character type and returns true on every path, including null arguments and types it
// does nothing for.
bool CGM_Thornvale::RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return true;
  switch (object->Type) {
    case kIceGiant:
    case kIceGiant2:
      IceGiantVisual(*object, *model);
      break;
    case kIronKnight:
    case kIronKnight2:
      KnightVisual(*character, *object, *model);
      break;
    case kBoss:
      BossGlow(*character, *object, *model);
      break;
    default:
      break;
  }
  return true;
}

bool CGM_Thornvale::MonsterActionStart(CHARACTER* character, OBJECT* object) {
  if (character == nullptr || object == nullptr || !InOwnWorlds()) return false;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  const int type = c.MonsterIndex;
  if (type >= 454 && type <= 458) {
    // The skill that belongs to a monster follows from its type: 454 expects 29 and 458 expects
    // 33. A match plays action 4, anything else the plain attack, action 3.
    const bool skill = c.MonsterSkill == 29 + (type - 454);
    SetObjectAction(o, skill ? 4 : 3, 1);
    // Cleared so that the next attack is a plain one unless a new skill is set. Here a skill that
    // did not match stays in the field, while the group below clears it in both cases.
    if (skill) c.MonsterSkill = kNoSkill;
    return true;
  }
  if (type >= 562 && type <= 565) {
    // Indexed by type - 562, so the order follows the types: 562 expects 75 and 565 expects 32.
    static constexpr uint16_t kSkills[4] = {75, 76, 77, 32};
    SetObjectAction(o, c.MonsterSkill == kSkills[type - 562] ? 4 : 3, 1);
    c.MonsterSkill = kNoSkill;
    return true;
  }
  if (type == 459) {
    StartBossSkillAction(c, o);
    return true;
  }
  return false;
}

void CGM_Thornvale::StartBossSkillAction(CHARACTER& c, OBJECT& o) {
  const int s = c.MonsterSkill == kNoSkill ? -1 : c.MonsterSkill;
  // Puts the boss on the terrain for skill 37, for no skill or one outside 34 to 42, and whenever
  // it still hangs from its raised start. Skill 38 with no pending flag leaves the height alone.
  if (s == 37 || s < 34 || s > 42 || bossRegroundPending_) {
    o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]);
    bossRegroundPending_ = false;
  }
  switch (s) {
    case 34: SetObjectAction(o, 4, 1); break;
    case 35: SetObjectAction(o, 3, 1); break;
    case 36: SetObjectAction(o, 8, 1); break;
    case 37: SetObjectAction(o, 7, 1); break;
    case 38:
      SetObjectAction(o, 9, 1);
      Sound(835);
      break;
    case 39: {
      SetObjectAction(o, 9, 1);
      Sound(830);
      for (int i = 0; i < 20; ++i) {
        const float dx = RandF(400) - 200.0f;
        const float dy = RandF(400) - 200.0f;
        const float p[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2] - 100.0f};
        const float angle[3] = {0.0f, 0.0f, RandF(360)};
        reravor::Fx().SpawnJointPaced(assets::BITMAP_FLARE, p, p, angle, 2, nullptr, 40.0f);
      }
      const float heal[3] = {1.0f, 0.5f, 0.1f};
      for (int i = 0; i < 2; ++i) EffectPaced(assets::BITMAP_MAGIC + 1, o.Position, o.Angle, heal, 13, &o, 8.0f);
      break;
    }
    case 40:
      SetObjectAction(o, 9, 1);
      Sound(834);
      break;
    // Starts no action, so the boss carries on with the current one; a pending drop to the ground
    // has still been done above.
    case 41: break;
    case 42: {
      SetObjectAction(o, 9, 1);
      const float dust[3] = {0.3f, 0.2f, 0.1f};
      EffectPaced(assets::MODEL_STORM2, o.Position, o.Angle, dust, 1, nullptr, 1.6f);
      EffectPaced(assets::MODEL_SUMMON, o.Position, o.Angle, dust, 3, nullptr, 0.0f);
      break;
    }
    default: SetObjectAction(o, 9, 1); break;
  }
}

// True means that the type belongs to this map and has been dealt with, even if nothing was
// played. Eggs are not in the table and return false.
bool CGM_Thornvale::PlayMonsterSound(OBJECT* object) {
  if (object == nullptr || !InOwnWorlds()) return false;
  OBJECT& o = *object;
  struct Sounds {
    // A zero walk or attack id means no sound. walkChance is the n of a one-in-n roll, and 1 plays
    // on each call.
    int walk, walkChance, attack, death;
  };
  Sounds s{};
  switch (o.Type) {
    case kIceWalker: s = {818, 20, 817, 765}; break;
    case kGiant:
    case kGiant2: s = {825, 100, 826, 827}; break;
    case kIceGiant:
    case kIceGiant2: s = {819, 100, 0, 820}; break;
    case kCoolertin:
    case kCoolertin2: s = {822, 20, 821, 244}; break;
    case kIronKnight:
    case kIronKnight2: s = {823, 1, 824, 364}; break;
    case kBoss: s = {0, 0, 828, 833}; break;
    default: return false;  // out of earshot or not, the other maps' monsters are theirs
  }
  if (Hero != nullptr) {
    const float dx = o.Position[0] - Hero->Object.Position[0];
    const float dy = o.Position[1] - Hero->Object.Position[1];
    // Distance is measured flat, without height. Without a hero the test is skipped and the sounds
    // play at any range.
    if (std::sqrt(dx * dx + dy * dy) > 500.0f) return true;
  }
  const bool knight = o.Type == kIronKnight || o.Type == kIronKnight2;
  switch (o.CurrentAction) {
    case 0:
    case 1:
      if (knight) Sound(s.walk);
      break;
    case 2:
      // The test for 1 comes first, so a knight's step draws no random number; an ice walker at 20
      // sounds on one call in twenty.
      if (s.walk != 0 && (s.walkChance <= 1 || Chance(s.walkChance))) Sound(s.walk);
      break;
    case 3:
    case 4:
      if (s.attack != 0) Sound(s.attack);
      break;
    case 6: Sound(s.death); break;
    case 8:
      if (o.Type == kBoss) Sound(829);
      break;
    default: break;
  }
  return true;
}

void CGM_Thornvale::RenderMonsterMesh(OBJECT& o, assets::BMD& m) {
  const int hid = o.HiddenMesh;
  // mesh draws with the object's own blend values, while lit takes alpha, blend mesh, light and
  // texture offsets from the caller.
  auto mesh = [&](int n, int flags, int texture) { reravor::ObjectMesh(o, m, n, flags, texture); };
  auto lit = [&](int n, int flags, float alpha, int blend, float light, float u, float v, int texture) {
    reravor::Mesh(m, n, flags, alpha, blend, light, u, v, texture);
  };
  const float t = reravor::WorldTime();
  const float u = o.BlendMeshTexCoordU, v = o.BlendMeshTexCoordV;
  switch (o.Type) {
    case kIceWalker:
    case kCoolertin:
    case kCoolertin2:
      mesh(0, 2, hid);
      mesh(1, 0x42, hid);
      return;
    case kGiant:
    case kGiant2:
      reravor::ObjectBody(o, m, 2, -1);
      mesh(1, 0x10040, -1);
      return;
    case kIceGiant:
    case kIceGiant2:
      // IceGiantVisual has replaced the body with loose parts by now, so nothing is drawn for the
      // death.
      if (o.CurrentAction == 6) return;
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      mesh(0, 2, -1);
      for (int flags : {2, 0x42, 0x20042}) mesh(1, flags, -1);
      mesh(2, 2, -1);
      for (int flags : {2, 0x42, 0x46}) mesh(3, flags, -1);
      return;
    case kIronKnight:
    case kIronKnight2:
      mesh(0, 2, hid);
      // A dying knight keeps just the base mesh; the bright pulse and the see-through passes stop
      // at once.
      if (o.CurrentAction == 6) return;
      // The pulse runs from 0.2 to 1.0, so the bright texture never goes fully dark.
      lit(0, 0x42, o.Alpha, 0, (std::sin(t * 0.01f) + 1.0f) * 0.4f + 0.2f, u, v, assets::BITMAP_IRONKNIGHT_BODY_BRIGHT);
      lit(1, 2, 0.4f, o.BlendMesh, o.BlendMeshLight, u, v, hid);
      lit(1, 0x42, o.Alpha, 1, 0.7f, u, v, hid);
      lit(1, 0x44, 0.5f, 1, 0.5f, u, v, hid);
      return;
    case kBoss: {
      for (int n : {0, 1, 2}) mesh(n, 2, hid);
      mesh(3, 0x42, hid);
      mesh(4, 2, hid);
      // Climbs from 0 to 2 over each 10000 units of time. Ending on a whole number lets a
      // repeating texture start over without a visible jump.
      const float scroll = reravor::TimeMod(10000) * 0.0002f;
      lit(5, 0x42, o.Alpha, 5, o.BlendMeshLight, scroll, scroll, hid);
      mesh(4, 0x1042, -1);
      const float arm = (std::sin(t * 0.002f) + 1.0f) * 0.5f;
      for (int i = 0; i < 4; ++i) lit(0, 0x42, o.Alpha, 0, arm, u, v, assets::BITMAP_SERUFAN_ARM_R);
      // The emblem passes begin at level 3, one level before RageGlow starts its smoke.
      if (bossRageLevel > 2) {
        mesh(1, 0x10042, assets::BITMAP_MAGIC_EMBLEM);
        mesh(1, 0x1042, -1);
      }
      mesh(3, 0x42, hid);
      return;
    }
    default:
      break;
  }
  if (!IsEgg(o.Type)) return;
  // A clutch: the egg drawn at two neighbouring spots and then at its own.
  const float d = o.Type == kEggSmall ? 60.0f : 100.0f;
  const float home[3] = {o.Position[0], o.Position[1], o.Position[2]};
  // The zero offset must stay last, so that the bones end up calculated for the egg's real
  // position.
  const float offsets[3][2] = {{d, 0.0f}, {d, d}, {0.0f, 0.0f}};
  for (const auto& off : offsets) {
    o.Position[0] = home[0] + off[0];
    o.Position[1] = home[1] + off[1];
    // Bones depend on the position just written, so they are rebuilt for each spot before the
    // meshes and glow points use them.
    AnimateObject(o, 0, 0);
    if (o.CurrentAction == 6) {
      for (int n : {0, 1, 2}) mesh(n, 2, -1);
      // Fades the layer as the death plays: 1.0 at frame 5, 0.5 at frame 12.5 and 0 at frame 20.
      lit(3, 0x42, o.Alpha, 3, (20.0f - o.AnimationFrame) / 15.0f, u, v, -1);
      continue;
    }
    reravor::ObjectBody(o, m, 2, -1);
    const float f = (std::sin(t * 0.004f) + 1.2f) * 0.5f + 0.1f;
    const float light[3] = {f * 0.1f, f * 0.6f, f * 0.7f};
    // One row per egg type, indexed from the first egg, with -1 filling unused places. The
    // smallest egg glows at one bone, the next at two and the largest at three.
    static constexpr int kGlowBones[3][3] = {{57, -1, -1}, {95, 115, -1}, {95, 115, 173}};
    for (int bone : kGlowBones[o.Type - kEggSmall]) {
      float p[3];
      if (bone < 0 || !Bone(m, o, bone, p)) continue;
      reravor::Fx().SpawnSprite(assets::BITMAP_LIGHT, p, 3.0f, light, &o, 0.0f, 0);
      if (Chance(100)) Particle(assets::BITMAP_SMOKE, p, o.Angle, light, 33, 1.0f);
    }
  }
  // The loop wrote into the live object, so x and y are put back from the saved copy; the height
  // was never changed.
  o.Position[0] = home[0];
  o.Position[1] = home[1];
}

}  // namespace qx::world::TALVEN4A
