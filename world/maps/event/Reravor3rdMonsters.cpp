/*
 * Creates the monsters of world 39 and spawns the effects and sounds that go with their actions.
 * Creation ties link names to bone numbers, and the effect code here and in the visuals later asks
 * for points by those same names, so both sides must change together. The public functions test
 * the world first, then pick the work either by monster number or by model type, which are two
 * separate keys. Attack effects follow the character's attack timer, while the per-frame effects
 * follow the current action and animation frame.
 */
#include <cmath>

#include "app/FrameStepRange.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor3rdMap {

namespace {

using reravor::BoneLinkRow;
using reravor::MonsterRow;

using reravor::Fx;

// Spawns one joint per subtype with the same bitmap and scale. Start and target are both the
// object's position, so the subtype is what tells the joints of one monster apart.
void Joints(OBJECT& o, std::initializer_list<int> subTypes, float scale) {
  for (int sub : subTypes) Fx().SpawnJoint(assets::BITMAP_JOINT_ENERGY, o.Position, o.Position, o.Angle, sub, &o, scale);
}

CHARACTER* CreateNightmare(int x, int y, int key) {
  // These names are a contract: NightmareEffects looks up LHand_Bone and Body_Bone13, and
  // NightmareFlares looks up the other links. A misspelt name makes the lookup fail there, and the
  // effect is skipped without any error.
  const MonsterRow row{121,
                       1.6f,
                       {{"Body_Bone1", 61}, {"Body_Bone2", 62}, {"Body_Bone3", 54}, {"Body_Bone4", 55},
                        {"Body_Bone5", 21}, {"Body_Bone6", 22}, {"Body_Bone7", 25}, {"Body_Bone8", 26},
                        {"Body_Bone9", 71}, {"Body_Bone10", 70}, {"Body_Bone11", 43}, {"Body_Bone12", 44},
                        {"LHand_Bone", 14}, {"Body_Bone13", 63}, {"Sword_Bone1", 39}, {"Sword_Bone2", 40}},
                       nullptr};
  CHARACTER* c = reravor::CreateFromRow(row, x, y, key);
  Joints(c->Object, {20, 21}, 10.0f);
  // Eye links 9 and 10 are added on top of the row's own links. NightmareFlares refreshes these
  // two bones by number before it draws at them, so the numbers must match there too.
  reravor::RegisterLinks(*c, {{"Eye_Bone1", 9}, {"Eye_Bone2", 10}});
  Joints(c->Object, {18, 19}, 10.0f);
  reravor::RegisterLinks(*c, {{"Windmill_Bone1", 47}});
  return c;
}

// Both rows are built on each call and the side picks one. The scale is shared; the model number,
// the link table and the joint subtypes differ. HandFlares depends on the L_ and R_ prefixes.
CHARACTER* CreateHand(bool left, int x, int y, int key) {
  const MonsterRow leftRow{118,
                           2.28f,
                           {{"L_Hand01", 7}, {"L_Hand02", 13}, {"L_Hand03", 19}, {"L_Hand04", 25}, {"L_Hand05", 31},
                            {"L_Hand11", 11}, {"L_Hand12", 17}, {"L_Hand13", 23}, {"L_Hand14", 29}, {"L_Hand15", 5},
                            {"L_Hand21", 12}, {"L_Hand22", 18}, {"L_Hand23", 24}, {"L_Hand24", 30}, {"L_Hand25", 6}},
                           nullptr};
  const MonsterRow rightRow{119,
                            2.28f,
                            {{"R_Hand01", 59}, {"R_Hand02", 48}, {"R_Hand03", 11}, {"R_Hand04", 37}, {"R_Hand05", 26},
                             {"R_Hand11", 54}, {"R_Hand12", 43}, {"R_Hand13", 32}, {"R_Hand14", 6}, {"R_Hand15", 21},
                             {"R_Hand21", 5}, {"R_Hand22", 53}, {"R_Hand23", 42}, {"R_Hand24", 20}, {"R_Hand25", 31}},
                            nullptr};
  CHARACTER* c = reravor::CreateFromRow(left ? leftRow : rightRow, x, y, key);
  if (left)
    Joints(c->Object, {18, 19, 20, 21, 27}, 15.0f);
  else
    Joints(c->Object, {28, 29, 30, 31, 33}, 15.0f);
  return c;
}

CHARACTER* CreateMaya(int x, int y, int key) {
  // Her character never shows: map object 0 is her body.
  CHARACTER* c = reravor::CreateFromRow(MonsterRow{0, 0.2f, {}, nullptr}, x, y, key);
  // In this module -2 hides the whole object, -1 hides nothing, and a mesh number hides that one
  // mesh.
  c->Object.HiddenMesh = -2;
  return c;
}

void BladeSkill(CHARACTER& c, OBJECT& o) {
  // Two actions share this effect, and it fires at one point of the attack, when the timer passes
  // 14, not for the rest of the swing.
  if ((o.CurrentAction != 3 && o.CurrentAction != 4) || !c.AttackTimer.Passes(14)) return;
  float p[3];
  // Without the link there is no point to spawn at, so p must not be used after a failed lookup.
  if (!reravor::LinkPoint(o, "BLADE_L_HAND", 140.0f, 0.0f, -30.0f, p)) return;
  static constexpr float kBlue[3] = {0.2f, 0.2f, 1.0f};
  Fx().SpawnEffect(520, p, o.Angle, kBlue, 0, &o);
  // Six particles stack on the same point; the three scales come twice, which makes the flash
  // denser.
  for (float scale : {1.3f, 2.3f, 1.8f, 1.3f, 2.3f, 1.8f}) Fx().SpawnParticle(32096, p, o.Angle, kBlue, 0, scale);
}

void NightmareAttack(CHARACTER& c, OBJECT& o) {
  // The test stays true from 14 until the action or the timer changes, so the spawn goes through
  // the paced call rather than the plain one used for single moments.
  if (o.CurrentAction == 8 && c.AttackTimer.current >= 14.0) {
    static constexpr float kSummon[3] = {0.3f, 0.2f, 0.1f};
    Fx().SpawnEffectPaced(523, o.Position, o.Angle, kSummon, 3, &o);
  }
  if (o.CurrentAction == 9 && c.AttackTimer.current >= 10.0) {
    Fx().SpawnGroundBurstRing(o.Position, 0);
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    // The ring above is requested on each call from 10 onwards, but this effect is tied to two
    // moments, 10 and 14.
    if (c.AttackTimer.Passes(10) || c.AttackTimer.Passes(14)) Fx().SpawnEffect(356, o.Position, o.Angle, kWhite, 4, &o);
  }
}

// Both hands run the same attack; the side changes just the ring variant and the colours. The
// timer is tested first, so neither action does anything except when it passes 14.
void HandAttack(CHARACTER& c, OBJECT& o, bool left) {
  if (!c.AttackTimer.Passes(14)) return;
  if (o.CurrentAction == 3) {
    Fx().SpawnGroundBurstRing(o.Position, left ? 2 : 3);
    // Gives the left hand (0, 0.5, 1), a blue, and the right hand (1, 0.5, 0), an orange.
    const float wave[3] = {left ? 0.0f : 1.0f, 0.5f, left ? 1.0f : 0.0f};
    Fx().SpawnEffect(32279, o.Position, o.Angle, wave, 7, &o);
    reravor::PlaySound(705, &o);
  } else if (o.CurrentAction == 4) {
    const float point[3] = {o.Position[0], o.Position[1] - 160.0f, o.Position[2]};
    const float skill[3] = {left ? 0.3f : 1.0f, left ? 0.5f : 0.6f, left ? 1.0f : 0.4f};
    Fx().SpawnEffect(532, point, o.Angle, skill, 0, &o);
    reravor::PlaySound(706, &o);
  }
}

// Actions 0 and 1 clear the sound latch, which lets PlayOnce sound again for a later action.
// Actions 2 and 10 return before PlayOnce and play at random instead. Actions not listed leave the
// latch as it is.
void NightmareSounds(OBJECT& o) {
  int once = -1;
  switch (o.CurrentAction) {
    case 0:
    case 1:
      reravor::ClearSoundLatch(o);
      return;
    case 2:
    case 10:
      // The tick test comes first, so the one in 15 chance is rolled per logic tick and not per
      // drawn frame; otherwise a higher frame rate would make the sound more frequent.
      if (reravor::IsLogicTick() && reravor::OneIn(15)) reravor::PlaySound(reravor::EitherOf(718), &o);
      return;
    case 3: once = 713; break;
    case 4: once = 714; break;
    case 8: once = 715; break;
    case 9: once = 716; break;
    case 6: once = 717; break;
    default: return;
  }
  reravor::PlayOnce(o, once);
}

// The battle sub-stage splits the effects: below 14 a hand in action 6 dissolves into spray, from
// 14 on a hand in action 1 gives off particles. PosePoint takes bone numbers, so the link table
// plays no part here.
void HandEffects(OBJECT& o, const assets::BMD& model) {
  const int sub = MayaSubStage();
  float p[3];
  if (o.CurrentAction == 6 && sub < 14) {
    o.BlendMesh = -2;
    static constexpr float kSpray[3] = {0.4f, 0.6f, 1.0f};
    // Five tries per call, each at a random bone from 0 to 44; a bone that gives no point costs
    // that try.
    for (int i = 0; i < 5; ++i)
      if (reravor::PosePoint(model, o, client::Rand() % 45, 0, 0, 0, p))
        Fx().SpawnParticlePaced(32289, p, o.Angle, kSpray, 6, 2.0f, &o);
  } else {
    // Written on each call outside the spray case, so the -2 does not stick once the hand leaves
    // action 6.
    o.BlendMesh = -1;
  }
  if (o.CurrentAction != 1 || sub <= 13) return;
  const bool left = o.Type == kLeftHandModel;
  if (!reravor::PosePoint(model, o, left ? 24 : 12, left ? 0.0f : 50.0f, left ? -50.0f : 0.0f, 0.0f, p)) return;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  Fx().SpawnParticlePaced(32104, p, o.Angle, kWhite, 3, 1.5f);
  Fx().SpawnParticlePaced(32104, p, o.Angle, kWhite, 4, 0.8f);
}

void NightmareEffects(OBJECT& o) {
  float p[3];
  if (o.CurrentAction == 4 && o.AnimationFrame >= 5.2f && o.AnimationFrame <= 5.8f) {
    // Gives an offset from -40 down to -59, so the storm starts at a slightly different place on
    // each call.
    const float dy = -static_cast<float>(client::Rand() % 20) - 40.0f;
    if (reravor::LinkPoint(o, "LHand_Bone", 0.0f, dy, 0.0f, p)) {
      static constexpr float kStorm[3] = {0.5f, 0.7f, 1.0f};
      Fx().SpawnEffectPaced(522, p, o.Angle, kStorm, 0, &o);
      Fx().SpawnEffectPaced(32089, p, o.Angle, kStorm, 2, &o);
    }
  }
  if (o.CurrentAction == 6 && o.AnimationFrame >= 3.0f && reravor::LinkPoint(o, "Body_Bone13", 0, 0, 0, p)) {
    Fx().SpawnParticlePaced(32104, p, o.Angle, o.Light, 3, 1.5f);
    Fx().SpawnParticlePaced(32104, p, o.Angle, o.Light, 3, 1.5f);
    // The first draw feeds the last angle, 0 to 359; the other two give -50 to 49, which keeps the
    // tilt limited while the heading is free.
    const int r1 = client::Rand();
    const int r2 = client::Rand();
    const int r3 = client::Rand();
    const float angle[3] = {static_cast<float>(r3 % 100 - 50), static_cast<float>(r2 % 100 - 50),
                            static_cast<float>(r1 % 360)};
    Fx().SpawnJointPaced(32285, p, p, angle, 8, &o, static_cast<float>(client::Rand() % 40 + 30));
  }
  if (o.CurrentAction == 8) {
    // Both joints of one call share this heading; their places are drawn separately, each within
    // -220 to 219 of the strike point in x and y.
    const float angle[3] = {0.0f, 0.0f, static_cast<float>(client::Rand() % 360)};
    for (int i = 0; i < 2; ++i) {
      const float x = static_cast<float>(client::Rand() % 440 - 220);
      const float y = static_cast<float>(client::Rand() % 440 - 220);
      const float at[3] = {o.StrikePoint[0] + x, o.StrikePoint[1] + y, o.StrikePoint[2]};
      Fx().SpawnJointPaced(32131, at, at, angle, 2, &o, 40.0f);
    }
  }
}

}  // namespace

// Returns null outside the world and for types not listed, so the caller must be ready for null.
CHARACTER* CreateMonster(int type, int x, int y, int key) {
  if (!InWorld()) return nullptr;
  switch (type) {
    case 361: return CreateNightmare(x, y, key);
    case 362: return CreateHand(true, x, y, key);
    case 363: return CreateHand(false, x, y, key);
    case kMayaType: return CreateMaya(x, y, key);
    default: return nullptr;
  }
}

// The result tells whether the monster number belongs here, not whether an effect was spawned: it
// is true on frames where the timer has not reached its moment.
bool AttackEffect(CHARACTER& c, OBJECT& o, assets::BMD& /*model*/) {
  if (!InWorld()) return false;
  switch (c.MonsterIndex) {
    case 354: BladeSkill(c, o); return true;
    case 361: NightmareAttack(c, o); return true;
    case 362: HandAttack(c, o, true); return true;
    case 363: HandAttack(c, o, false); return true;
    case kMayaType: return true;
    default: return false;
  }
}

void UpdateMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (!InWorld() || o.Type != kNightmareModel) return;
  // The blur covers the swing of actions 3 and 9 and stops after frame 5.9, before the recovery
  // could leave a trail.
  if ((o.CurrentAction != 3 && o.CurrentAction != 9) || o.AnimationFrame > 5.9f) return;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  reravor::SampledBlur(c, o, model, 10, {{32, {10, 0, 0}, 38, {10, -10, 0}, 80}}, kWhite, 3, true);
}

// Returns false on each path, even after effects were spawned, so the result cannot be used to see
// whether this code handled the object.
bool UpdateMonsterVisual(OBJECT& o, assets::BMD& model) {
  if (!InWorld()) return false;
  if (o.Type == kNightmareModel) {
    NightmareSounds(o);
    NightmareEffects(o);
  }
  if (o.Type == kLeftHandModel || o.Type == kRightHandModel) HandEffects(o, model);
  if (o.Type == assets::MODEL_SMELTING_NPC) {
    o.Angle[2] = 0.0f;
    // The height is computed anew from the clock, not added to, so it cannot drift. It swings
    // between -65.8 and -54.2 and replaces whatever height was set before.
    o.Position[2] = std::sin(0.002f * reravor::WorldTime()) * 5.8f - 60.0f;
  }
  return false;
}

bool MonsterActionStart(CHARACTER& c, OBJECT& o) {
  // The range is inclusive at both ends, so any number between 361 and kMayaType is accepted.
  // Monster 354 has an attack effect above but is turned away here.
  if (!InWorld() || c.MonsterIndex < 361 || c.MonsterIndex > kMayaType) return false;
  return SetMonsterSkillAction(c, o);
}

}  // namespace qx::world::Reravor3rdMap
