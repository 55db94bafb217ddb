/*
 * Runs the monsters and objects of worlds 33 and 54. Monster hooks use two keys: the attack hooks
 * go by MonsterIndex, and the drawing hooks go by the model after Worlds33BaseModel has folded the
 * variants into their base models. The drawing hooks place glows and particles at named bone
 * links, so the link names in the monster rows and in the effects must agree. Monster creation and
 * drawing have no world test, while action starts, attack effects and object hooks work only in
 * the two worlds.
 */
#include "world/maps/special/Worlds33And54Module.h"

#include <string>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/fx/ParticlePool.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/CharacterLookup.h"
#include "world/maps/special/ActionSounds.h"
#include "world/maps/special/Worlds33And54Parts.h"

namespace qx::world {

namespace {

constexpr float kTwinWorldsWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr int kTwinWorldsHidden = -2;
constexpr int kFogClouds = 20;

// Each entry ties a link name to a bone number. The lists for 100, 101 and 102 stand apart from
// the rows because two rows use each of them.
constexpr std::initializer_list<reravor::BoneLinkRow> kLinks100 = {
    {"Monster100_Footstepst", 0}, {"Monster100_L_Hand", 76}, {"Monster100_R_Hand", 94},
    {"Monster100_Pelvis", 2},     {"Monster100_Head", 57},   {"Monster100_z02", 107},
    {"Monster100_z03", 108},      {"Monster100_z04", 109},   {"Monster100_z05", 110}};
constexpr std::initializer_list<reravor::BoneLinkRow> kLinks101 = {
    {"Monster101_L_Arm", 12}, {"Monster101_R_Arm", 20}, {"Monster101_Head", 6}};
constexpr std::initializer_list<reravor::BoneLinkRow> kLinks102 = {{"Monster102_Footstepst", 0}, {"Monster102_Head", 6}};

const reravor::MonsterRow* TwinWorldsRow(int type) {
  static const reravor::MonsterRow k304{100, 1.4f, kLinks100, nullptr};
  static const reravor::MonsterRow k305{101, 1.35f, kLinks101, nullptr};
  static const reravor::MonsterRow k306{102, 1.1f, kLinks102, nullptr};
  static const reravor::MonsterRow k307{103, 1.15f, {}, nullptr};
  static const reravor::MonsterRow k308{104,
                               1.2f,
                               {{"Monster104_Horn0", 37},
                                {"Monster104_Horn1", 38},
                                {"Monster104_Horn2", 39},
                                {"Monster104_Horn3", 40},
                                {"Monster104_Horn4", 44},
                                {"Monster104_Horn5", 45},
                                {"Monster104_Footsteps", 1}},
                               nullptr};
  static const reravor::MonsterRow k309{105,
                               1.8f,
                               {{"Monster105_R_Eye", 9},
                                {"Monster105_L_Eye", 10},
                                {"Monster105_L_Arm00", 33},
                                {"Monster105_L_Arm01", 34},
                                {"Monster105_L_Arm02", 35},
                                {"Monster105_L_Hand", 20},
                                {"Monster105_R_Hand", 39}},
                               nullptr};
  static const reravor::MonsterRow k549{193, 1.35f, {}, nullptr};
  // This row and the two after it borrow the links of the base monsters. Their models are drawn as
  // the base ones, and the glows ask for names such as "Monster102_Head", so a list with names of
  // its own would leave them without glows.
  static const reravor::MonsterRow k550{194, 1.2f, kLinks102, nullptr};
  static const reravor::MonsterRow k551{195, 1.4f, kLinks101, nullptr};
  static const reravor::MonsterRow k552{196, 1.75f, kLinks100, nullptr};
  switch (type) {
    case 304: return &k304;
    case 305: return &k305;
    case 306: return &k306;
    case 307: return &k307;
    case 308: return &k308;
    case 309: return &k309;
    case 549: return &k549;
    case 550: return &k550;
    case 551: return &k551;
    case 552: return &k552;
    default: return nullptr;
  }
}

CHARACTER* CreateTwinWorldsMonster(int type, int x, int y, int key) {
  // No world is tested, so these types are created from their rows in whatever world asks for
  // them; an unknown type gives null.
  const reravor::MonsterRow* row = TwinWorldsRow(type);
  return row != nullptr ? reravor::CreateFromRow(*row, x, y, key) : nullptr;
}

bool TwinWorldsActionStart(CHARACTER& c, OBJECT& o) {
  if (!IsWorld33Or54()) return false;
  switch (c.MonsterIndex) {
    // These types leave the choice of action to the shared helper; 306, 307 and 308 have no case
    // and return false.
    case 304: case 305: case 309: case 549: case 550: return SetMonsterSkillAction(c, o);
    case 551:
    case 552: {
      const int skill = c.MonsterIndex == 551 ? 68 : 69;
      // The monster's own skill, 68 for 551 and 69 for 552, starts action 4, and another value
      // starts action 3. So 551 with skill 69 gets action 3.
      SetObjectAction(o, c.MonsterSkill == skill ? 4 : 3, 1);
      // The skill is cleared once used, so the next start does not repeat action 4 because of an
      // old value.
      c.MonsterSkill = 0xFFFF;
      return true;
    }
    default: return false;
  }
}

bool TwinWorldsAttackEffect(CHARACTER& c, OBJECT& o, assets::BMD&) {
  if (!IsWorld33Or54()) return false;
  const int type = c.MonsterIndex;
  if (type != 304 && type != 552 && type != 308 && type != 309) return false;
  // True is returned here although nothing is spawned: for these four types the hook claims the
  // attack on each call, not only when the timer passes.
  if (!c.AttackTimer.Passes(10)) return true;
  IEffectSpawner& fx = GetEffectSpawner();
  if ((type == 304 || type == 552) && o.CurrentAction == 4) fx.SpawnEffect(32215, o.Position, o.Angle, kTwinWorldsWhite, 1, nullptr);
  if (type == 308 && o.CurrentAction == 4) fx.SpawnEffect(490, o.Position, o.Angle, kTwinWorldsWhite, 0, nullptr);
  // One attack of type 309 spawns five effects, with subtypes 3 to 7.
  if (type == 309 && o.CurrentAction == 3)
    for (int sub = 3; sub <= 7; ++sub) fx.SpawnEffect(360, o.Position, o.Angle, kTwinWorldsWhite, sub, nullptr);
  return true;
}

bool TwinWorldsMonsterVisual(CHARACTER&, OBJECT& o, assets::BMD&) {
  // Variants share the light of their base model, for example 973 gets the red light of 877. The
  // result is false even when a light was placed.
  switch (Worlds33BaseModel(o.Type)) {
    case 877: reravor::GroundLight(o, 0.7f, 0.1f, 0.1f, 3); break;
    case 878: reravor::GroundLight(o, 0.0f, 0.0f, 0.7f, 3); break;
    case 882: reravor::GroundLight(o, 1.0f, 0.0f, 0.0f, 3); break;
    default: break;
  }
  return false;
}

void TwinWorldsMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  const int action = o.CurrentAction;
  switch (Worlds33BaseModel(o.Type)) {
    case 879:
      // The trail is laid only up to frame 5.06, so the rest of the action runs without one.
      if ((action == 3 || action == 4) && o.AnimationFrame <= 5.06f)
        reravor::SampledBlur(c, o, model, 10, {{18, {20, 0, 0}, 20, {100, 0, 0}, 23}, {25, {20, 0, 0}, 26, {100, 0, 0}, 24}},
                             kTwinWorldsWhite, 3, true);
      break;
    case 880:
      if (action == 3 || action == 4) {
        static constexpr float kGold[3] = {0.5f, 0.5f, 0.0f};
        // Three blur pairs are sampled in one call, each with its own two bones and its own last
        // number, 23 to 25; the other trails here use one or two pairs.
        reravor::SampledBlur(c, o, model, 10,
                             {{35, {20, 0, 0}, 37, {60, 0, 0}, 23}, {39, {20, 0, 0}, 41, {60, 0, 0}, 24},
                              {43, {20, 0, 0}, 45, {60, 0, 0}, 25}},
                             kGold, 3, true);
      }
      break;
    case 881:
      if (action == 3) {
        static constexpr float kGrey[3] = {0.3f, 0.3f, 0.3f};
        reravor::SampledBlur(c, o, model, 10, {{26, {0, 0, 20}, 27, {0, 0, 70}, 24}}, kGrey, 3, true);
      }
      break;
    default: break;
  }
}

// The first number is the base model. The table is also the gate of RenderTwinWorldsMonster: a
// model without a row gets no sounds, glows or strikes from it, so a new model needs a row here
// first.
constexpr ActionSoundRow kTwinWorldsSounds[] = {{877, 609, 612, 611, 613, 0, 0}, {878, 583, 585, 586, 587, 0, 0},
                                      {879, 588, 590, 591, 592, 0, 0}, {880, 598, 600, 601, 602, 0, 0},
                                      {881, 593, 595, 596, 597, 0, 0}, {882, 603, 607, 606, 608, 605, 0}};

void LinkSprite(OBJECT& o, const char* link, float x, float y, float z, int type, float scale, const float light[3]) {
  float p[3];
  // A link that cannot be found simply draws nothing, so callers need not check that the monster
  // has it.
  if (reravor::LinkPoint(o, link, x, y, z, p)) GetEffectSpawner().SpawnSprite(type, p, scale, light, &o, 0.0f, 0);
}

// Works as LinkSprite does, but the particle is paced and takes the caller's angle instead of
// belonging to the object.
void LinkParticle(OBJECT& o, const char* link, float x, float y, float z, int type, const float angle[3],
                  const float light[3], int sub, float scale) {
  float p[3];
  if (reravor::LinkPoint(o, link, x, y, z, p)) GetEffectSpawner().SpawnParticlePaced(type, p, angle, light, sub, scale);
}

// The attacker's target raised by 100, when it has one.
CHARACTER* Target(const CHARACTER& c, float raised[3]) {
  // Valid indices are 0 to 399, and a negative one means no target. When null is returned, raised
  // has not been written, so callers must test the pointer before they use the point.
  if (c.TargetIndex < 0 || c.TargetIndex >= 400) return nullptr;
  CHARACTER* target = GetCharacter(c.TargetIndex);
  if (target == nullptr) return nullptr;
  const float* p = target->Object.Position;
  reravor::Set(raised, p[0], p[1], p[2] + 100.0f);
  return target;
}

// The strikes of the models 877, 878, 881 and 882 in their attack actions.
void AttackVisuals(CHARACTER& c, OBJECT& o, int model) {
  static constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};
  IEffectSpawner& fx = GetEffectSpawner();
  const int action = o.CurrentAction;
  const float frame = o.AnimationFrame;
  float t[3];
  switch (model) {
    case 877: {
      // The strike has two stages: from frame 4 particles rise at the footstep link, and from
      // frame 6 the target is struck as well. At frame 5 only the first stage runs.
      if ((action != 3 && action != 4) || frame < 4.0f) return;
      static constexpr float kViolet[3] = {0.5f, 0.2f, 0.5f};
      LinkParticle(o, "Monster100_Footstepst", 70, 0, 0, 32101, kNoTurn, kViolet, 27, 2.0f);
      LinkParticle(o, "Monster100_Footstepst", 70, 0, 0, 32003, kNoTurn, kTwinWorldsWhite, 2, 1.0f);
      if (frame < 6.0f) return;
      CHARACTER* target = Target(c, t);
      if (action == 3) {
        LinkParticle(o, "Monster100_Footstepst", 70, 0, 0, 32003, kNoTurn, kTwinWorldsWhite, 3, 1.3f);
        // The target's particle is the same as the one at the footstep link, but without a target
        // only the latter appears.
        if (target != nullptr) fx.SpawnParticlePaced(32003, t, kNoTurn, kTwinWorldsWhite, 3, 1.3f);
      } else if (target != nullptr) {
        // The joint gets the target's position and the point 100 above it, so it stands upright
        // over the target.
        fx.SpawnJointPaced(32134, target->Object.Position, t, o.Angle, 16, nullptr, 10.0f);
      }
      return;
    }
    case 878: {
      if (action != 3 || frame < 4.0f) return;
      static constexpr float kTilt[3] = {0.0f, 45.0f, 45.0f};
      LinkParticle(o, "Monster101_L_Arm", 30, 0, 0, 32101, kTilt, kTwinWorldsWhite, 25, 1.0f);
      // The bright particle belongs to a short part of the swing, frames 5.0 to 5.5, on top of the
      // one spawned from frame 4 on.
      if (frame >= 5.0f && frame <= 5.5f) {
        static constexpr float kBright[3] = {5.0f, 5.0f, 5.0f};
        LinkParticle(o, "Monster101_L_Arm", 30, 0, 0, 32279, kTilt, kBright, 3, 0.5f);
      }
      // The target is looked up only from frame 6.9 on, and that lookup also fills t, so the joint
      // is never spawned with an unset point.
      if (CHARACTER* target = frame >= 6.9f ? Target(c, t) : nullptr)
        fx.SpawnJointPaced(32223, t, o.Position, target->Object.Angle, 16, &o, 20.0f);
      return;
    }
    case 881:
      if (action == 4) {
        static constexpr float kMoss[3] = {0.5f, 0.7f, 0.5f};
        LinkParticle(o, "Monster104_Footsteps", 0, -100, 20, 32101, o.Angle, kMoss, 26, 1.0f);
      }
      return;
    default: return;
  }
}

// Works in a fixed order: sounds, then the steady glows of the model, then the strikes of
// AttackVisuals. It returns false at the end as well as for an unknown model.
bool RenderTwinWorldsMonster(CHARACTER& c, OBJECT& o, assets::BMD&) {
  const int model = Worlds33BaseModel(o.Type);
  const ActionSoundRow* row = FindActionSoundRow(kTwinWorldsSounds, model);
  if (row == nullptr) return false;
  // The thunder of model 877's strike comes before its own cry.
  if (model == 877 && o.CurrentAction == 4 && o.SubType == 0) reravor::PlaySound(reravor::EitherOf(156), &o);
  PlayActionSounds(o, *row);
  static constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};
  switch (model) {
    case 877: {
      // k is 0.6 to 0.89, so red and blue run from 1.1 to 1.39 and green from 0.55 to 0.84. One
      // roll serves all five sprites, which makes them flicker together.
      const float k = static_cast<float>(client::Rand() % 30) / 100.0f + 0.6f;
      const float glow[3] = {k + 0.5f, k - 0.05f, k + 0.5f};
      LinkSprite(o, "Monster100_L_Hand", 0, 0, 0, 32003, 0.8f, glow);
      LinkSprite(o, "Monster100_z02", 0, 0, 0, 32003, 1.1f, glow);
      LinkSprite(o, "Monster100_z03", 0, 0, 0, 32003, 1.0f, glow);
      LinkSprite(o, "Monster100_z04", 0, 0, 0, 32003, 1.7f, glow);
      LinkSprite(o, "Monster100_z05", 0, 0, 0, 32003, 0.8f, glow);
      static constexpr float kMauve[3] = {0.7f, 0.5f, 0.7f};
      LinkParticle(o, "Monster100_Footstepst", 0, 0, -65, 32003, kNoTurn, kMauve, 4, 4.0f);
      break;
    }
    case 878:
      for (const char* link : {"Monster101_L_Arm", "Monster101_R_Arm", "Monster101_Head"})
        LinkParticle(o, link, 0, 0, 0, 32288, kNoTurn, kTwinWorldsWhite, 1, 1.0f);
      break;
    case 879: {
      const float green[3] = {0.0f, static_cast<float>(client::Rand() % 10) / 100.0f + 0.2f, 0.0f};
      LinkSprite(o, "Monster102_Head", 60, -30, 0, 32003, 3.0f, green);
      LinkParticle(o, "Monster102_Head", 60, -30, 0, 32049, kNoTurn, green, 7, 1.0f);
      break;
    }
    case 881:
      for (int i = 0; i < 6; ++i) {
        // The names run from Horn0 to Horn5 and must match the links of row 308. The string is
        // kept in a variable because both calls below use its characters.
        const std::string link = "Monster104_Horn" + std::to_string(i);
        // The light is rolled inside the loop, so each horn flickers on its own, with green from
        // 0.8 to 0.89.
        const float light[3] = {0.4f, static_cast<float>(client::Rand() % 10) / 100.0f + 0.8f, 0.5f};
        LinkSprite(o, link.c_str(), 0, 0, 0, 32003, 0.4f, light);
        LinkParticle(o, link.c_str(), 0, 0, 0, 32049, kNoTurn, light, 6, 1.0f);
      }
      break;
    case 882: {
      // Red is 0.6 to 1.3, rolled once for the eyes, arms and hands alike.
      const float red[3] = {static_cast<float>(client::Rand() % 8) / 10.0f + 0.6f, 0.0f, 0.0f};
      LinkSprite(o, "Monster105_R_Eye", 0, 0, 0, 32003, 0.3f, red);
      LinkSprite(o, "Monster105_L_Eye", 0, 0, 0, 32003, 0.3f, red);
      for (const char* link : {"Monster105_L_Arm00", "Monster105_L_Arm01", "Monster105_L_Arm02"})
        LinkSprite(o, link, 0, 0, 0, 32003, 1.0f, red);
      const bool striking = o.CurrentAction == 4;
      LinkParticle(o, "Monster105_L_Hand", 0, 0, 0, 32283, kNoTurn, red, 6, striking ? 5.0f : 2.5f);
      // Outside action 4 the right hand's particle sits 10 lower on the link's z axis and is
      // smaller, 2.1 against 5.0.
      LinkParticle(o, "Monster105_R_Hand", 0, 0, striking ? 0.0f : -10.0f, 32283, kNoTurn, red, 6, striking ? 5.0f : 2.1f);
      float hand[3];
      // The link is looked up last, so hand is filled only within the strike's frames and is read
      // only when the lookup worked.
      if (striking && reravor::FrameWithin(o, 9.0f, 10.0f) && reravor::LinkPoint(o, "Monster105_R_Hand", 0, 0, 0, hand))
        GetEffectSpawner().SpawnEffectPaced(32089, hand, o.Angle, red, 1, nullptr);
      break;
    }
    default: break;
  }
  AttackVisuals(c, o, model);
  return false;
}

bool UpdateTwinWorldsObject(OBJECT& o) {
  if (!IsWorld33Or54()) return false;
  // The roll adds 0 to 0.04, a faint flicker over the fixed colours of types 30 and 71.
  const float r = static_cast<float>(client::Rand() % 5) * 0.01f;
  switch (o.Type) {
    case 25:
    // The step is scaled by the frame time, so the texture scrolls at the same pace at different
    // frame rates.
    case 28: o.BlendMeshTexCoordV -= static_cast<float>(client::ScaleByFrameTime(0.015)); break;
    case 30: reravor::GroundLight(o, r + 0.4f, r + 0.6f, r + 0.4f, 2); break;
    case 71: reravor::GroundLight(o, r + 0.2f, r + 0.9f, r + 0.9f, 2); break;
    case 41: o.Alpha = 0.5f; break;
    case 56: case 57: case 58: case 59: case 62: case 63: case 67: case 70: o.HiddenMesh = kTwinWorldsHidden; break;
    case 64: o.AnimationSpeed = 0.05f; break;
    default: break;
  }
  audio::PlaySoundEffect(582, &o);
  return true;
}

void StatueGlow(OBJECT& o, assets::BMD& model) {
  struct StatuePoint {
    int bone;
    float x, y, z;
    int size;  // 0 bone 6, 1 bones 7 and 12, 2 the others
  };
  // The last number of a point indexes the two scale tables below. For bone 7 it is 1, which gives
  // 4.5 for the blue glow and 5.5 for the red one. A value outside 0 to 2 would read past those
  // tables.
  static constexpr StatuePoint kPoints[6] = {{6, 0, -3, 1, 0},   {7, 0, -3, 0, 1},   {8, 0, -3, 0, 2},
                                       {12, -3, -1, 0, 1}, {13, -3, -3, 0, 2}, {17, 0, 2, -8, 2}};
  const bool red = o.Type == 71;
  static constexpr float kBlueScales[3] = {5.5f, 4.5f, 4.0f};
  static constexpr float kRedScales[3] = {6.0f, 5.5f, 5.0f};
  IEffectSpawner& fx = GetEffectSpawner();
  for (const StatuePoint& pt : kPoints) {
    float p[3];
    // A bone without a point is skipped alone, and the other points still glow.
    if (!BonePoint(model, o, pt.bone, pt.x, pt.y, pt.z, p)) continue;
    float large[3], small[3];
    if (red) {
      // Only bone 6 gets the stronger red of 0.5; the other five points use 0.25. The blue glow
      // has the same colour at each point.
      reravor::Set(large, pt.bone == 6 ? 0.5f : 0.25f, 0.0f, 0.0f);
      reravor::Set(small, 0.15f, 0.0f, 0.0f);
    } else {
      reravor::Set(large, 0.1f, 0.1f, 0.3f);
      reravor::Set(small, 0.15f, 0.15f, 0.15f);
    }
    // Each point gets two sprites of one type: a large coloured one sized by the table, and a
    // small dim one fixed at 3.0.
    fx.SpawnSprite(32049, p, (red ? kRedScales : kBlueScales)[pt.size], large, &o, 0.0f, 0);
    fx.SpawnSprite(32049, p, 3.0f, small, &o, 0.0f, 0);
  }
}

// A fog bank keeps one set of clouds alive at a time: the clouds clear the
// owner's marker when they end, and a new set starts only then.
void FogBank(OBJECT& o, const float light[3]) {
  if (o.HiddenMesh == kTwinWorldsHidden || o.CloudMarker != 0) return;
  o.CloudMarker = 1;
  for (int i = 0; i < kFogClouds; ++i) fx::SpawnParticlePaced(assets::BITMAP_CLOUD, o.Position, o.Angle, light, 1, o.Scale, &o);
}

bool RenderTwinWorldsObjectVisual(OBJECT& o, assets::BMD& model) {
  if (!IsWorld33Or54()) return false;
  IEffectSpawner& fx = GetEffectSpawner();
  switch (o.Type) {
    case 30:
    case 71: StatueGlow(o, model); break;
    case 56:
      if (client::Rand() % 2 == 0) fx.SpawnParticlePaced(32287, o.Position, o.Angle, kTwinWorldsWhite, 2, o.Scale);
      break;
    case 57: fx.SpawnParticlePaced(32289, o.Position, o.Angle, kTwinWorldsWhite, 4, o.Scale); break;
    case 58:
      if (reravor::OneIn(3)) fx.SpawnParticlePaced(32288, o.Position, o.Angle, kTwinWorldsWhite, 2, o.Scale);
      break;
    case 59: {
      static constexpr float kLight[3] = {0.01f, 0.03f, 0.05f};
      FogBank(o, kLight);
      break;
    }
    case 62: {
      static constexpr float kLight[3] = {0.05f, 0.05f, 0.05f};
      FogBank(o, kLight);
      break;
    }
    case 63: {
      static constexpr float kLight[3] = {0.05f, 0.02f, 0.02f};
      FogBank(o, kLight);
      break;
    }
    case 60:
      // The effect is allowed during the first 10 ticks of each 1024. The client's clock decides,
      // not the object, so objects of this type go off in the same short span.
      if (client::GetClientTickCount() % 1024 < 10) fx.SpawnEffectPaced(294, o.Position, o.Angle, kTwinWorldsWhite, 3, &o);
      o.HiddenMesh = kTwinWorldsHidden;
      break;
    case 67: {
      // This changes the object's own light, which stays set after the call; the other emitters
      // pass a constant instead.
      reravor::Set(o.Light, 0.3f, 0.3f, 0.3f);
      fx.SpawnParticlePaced(32077, o.Position, o.Angle, o.Light, 7, o.Scale);
      break;
    }
    case 70:
      // Two conditions must meet: a roll of one in five, and the first 30 of each 1024 ticks.
      if (reravor::OneIn(5) && client::GetClientTickCount() % 1024 < 30) {
        static constexpr float kDim[3] = {0.1f, 0.1f, 0.1f};
        fx.SpawnEffect(299, o.Position, o.Angle, kDim, 0, &o);
      }
      break;
    case 75: {
      float p[3];
      if (BonePoint(model, o, 4, 0.0f, 0.0f, 0.0f, p))
        fx.SpawnSprite(32131, p, 3.0f, kTwinWorldsWhite, &o, reravor::WorldTime() / 10.0f, 0);
      break;
    }
    // The scrolling object meshes are drawn from this hook and not from the mesh hook, which
    // handles only monsters. The result is dropped, so true is returned even for a type that has
    // no pass there.
    default: RenderWorld33ObjectMesh(o, model); break;
  }
  return true;
}

}  // namespace

// The variants run against the base models: 970 is drawn as 880 and 973 as 877. Other numbers come
// back unchanged, so calling it twice does no harm. Code that switches on a base model must pass
// the type through here first, or the variants lose their effects.
int Worlds33BaseModel(int model) {
  switch (model) {
    case 970: return 880;
    case 971: return 879;
    case 972: return 878;
    case 973: return 877;
    default: return model;
  }
}

bool IsWorld33Or54() {
  const int world = reravor::CurrentWorld();
  return world == 33 || world == 54;
}

WorldModuleHooks Worlds33And54ModuleHooks() {
  WorldModuleHooks hooks;
  hooks.createMonster = CreateTwinWorldsMonster;
  hooks.attackEffect = TwinWorldsAttackEffect;
  hooks.monsterActionStart = TwinWorldsActionStart;
  hooks.updateMonsterMove = TwinWorldsMonsterMove;
  hooks.updateMonsterVisual = TwinWorldsMonsterVisual;
  hooks.renderMonsterVisual = RenderTwinWorldsMonster;
  hooks.setupObject = [](OBJECT&) { return IsWorld33Or54(); };
  hooks.updateObject = UpdateTwinWorldsObject;
  // The mesh number that comes with the call is ignored: the monster pass draws the meshes of its
  // model in one go, and returns false for models it does not draw.
  hooks.renderObjectMesh = [](OBJECT& o, assets::BMD& m, int) { return RenderWorld33MonsterMesh(o, m); };
  hooks.renderObjectVisual = RenderTwinWorldsObjectVisual;
  // Returns false for each weather particle and leaves it unchanged, so this module creates no
  // weather itself.
  hooks.createWeather = [](WeatherParticle&) { return false; };
  return hooks;
}

}  // namespace qx::world
