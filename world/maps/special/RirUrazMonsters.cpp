/*
 * Builds the world's monsters from a table of rows and dresses them by model number with attack
 * effects, weapon trails, smoke, glows and sounds. AddRirUrazMonsterHooks hands the entries to the
 * module, which then calls them at creation, attack, movement and drawing. Creation works with
 * monster type numbers (310 and up), while most later steps switch on o.Type, so the two number
 * ranges must not be mixed. The create, attack, action-start and render entries test the world
 * themselves; the move and visual entries go by model alone. Event state is read from
 * RirUrazState, and one flag of it is cleared here.
 */
#include <cmath>

#include "assets/BMD.h"
#include "app/FrameClock.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainDecals.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRelease.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/ActionSounds.h"
#include "world/maps/special/BalgasModule.h"
#include "world/maps/special/RirUrazModule.h"
#include "world/maps/special/RirUrazParts.h"
#include "world/maps/special/SubStepPoses.h"
#include "world/maps/special/World35Module.h"

namespace qx::world {

namespace {

constexpr float kRirUrazWhite[3] = {1.0f, 1.0f, 1.0f};

// Wider than the scenery's InFortress: these monsters also keep their behaviour in the devil
// square worlds, so both conditions have to stay.
bool InEventWorlds() {
  const int world = reravor::CurrentWorld();
  return world == kRirUrazWorld || GetMapManager().IsDevilSquareWorld(world);
}

// The rows are function-local statics, so the returned pointer stays valid after the call. Some
// types share a row: 344 uses that of 316, 341 that of 317 and 440 that of 340. Null means the
// type does not belong here.
const reravor::MonsterRow* RirUrazRow(int type) {
  static const reravor::MonsterRow k310{98, 1.2f, {}, nullptr};
  static const reravor::MonsterRow k311{97, 1.2f, {}, nullptr};
  static const reravor::MonsterRow k312{
      96, 1.2f, {{"Monster96_Top", 27}, {"Monster96_Center", 28}, {"Monster96_Bottom", 29}}, nullptr};
  static const reravor::MonsterRow k313{95, 1.25f, {{"Monster95_Head", 6}}, nullptr};
  static const reravor::MonsterRow k314{98, 1.6f, {}, nullptr};
  static const reravor::MonsterRow k315{95, 1.65f, {{"Monster95_Head", 6}}, nullptr};
  static const reravor::MonsterRow k316{91, 1.25f, {}, nullptr};
  static const reravor::MonsterRow k317{94, 1.3f, {}, nullptr};
  static const reravor::MonsterRow k340{92, 1.5f, {{"Left_Hand", 17}}, nullptr};
  static const reravor::MonsterRow k345{93, 1.25f, {{"Monster94_zx", 27}, {"Monster94_zx01", 28}}, nullptr};
  static const reravor::MonsterRow k348{99, 1.0f, {}, nullptr};
  static const reravor::MonsterRow k349{89, 2.0f, {}, nullptr};
  switch (type) {
    case 310: return &k310;
    case 311: return &k311;
    case 312: return &k312;
    case 313: return &k313;
    case 314: return &k314;
    case 315: return &k315;
    case 316: case 344: return &k316;
    case 317: case 341: return &k317;
    case 340: case 440: return &k340;
    case 345: return &k345;
    case 348: return &k348;
    case 349: return &k349;
    default: return nullptr;
  }
}

// The world and the row are checked before anything is created, so a foreign type returns null and
// leaves no half-made character behind.
CHARACTER* CreateRirUrazMonster(int type, int x, int y, int key) {
  if (!InEventWorlds()) return nullptr;
  const reravor::MonsterRow* row = RirUrazRow(type);
  if (row == nullptr) return nullptr;
  CHARACTER* c = reravor::CreateFromRow(*row, x, y, key);
  OBJECT& o = c->Object;
  // Types 313 and 315 have rows with the same first number, 95, and the same bone, so SubType 0 or
  // 1 is what still tells them apart afterwards.
  if (type == 313 || type == 315) o.SubType = type == 313 ? 0 : 1;
  // Type 348 gets a heading of 180 degrees, except in columns 62 and 183, where it is 90. The test
  // uses the x passed by the caller, not the object's position.
  if (type == 348) {
    o.Angle[2] = 180.0f;
    if (x == 62 || x == 183) o.Angle[2] = 90.0f;
  }
  if (type == 349)
    for (int sub : {2, 3}) GetEffectSpawner().SpawnJoint(32223, o.Position, o.Position, o.Angle, sub, &o, 30.0f);
  return c;
}

// Returns true only on the call that spawns the single effect of models 873, 868 or 876. Models
// 819 and 821 add their effects and still return false, as does a timer that has not passed its
// mark.
bool RirUrazAttackEffect(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (!InEventWorlds()) return false;
  IEffectSpawner& fx = GetEffectSpawner();
  // Picks the effect number for the three models that launch one; -1 marks the rest. Model 868,
  // for example, gives 413.
  const int arrow = o.Type == 873 ? 390 : o.Type == 868 ? 413 : o.Type == 876 ? 402 : -1;
  if (arrow >= 0) {
    if (!c.AttackTimer.Passes(o.Type == 876 ? 15 : 14)) return false;
    fx.SpawnEffect(arrow, o.Position, o.Angle, o.Light, 1, &o);
    return true;
  }
  if (o.Type == 819) {
    if (c.AttackTimer.Passes(1)) fx.SpawnGroundBurstRing(o.Position, 0);
    // The ring needs the monster index and the skill as well as the model, so other monsters drawn
    // with model 819 get just the ground burst above.
    if (c.AttackTimer.Passes(14) && c.MonsterIndex == 59 && c.MonsterSkill == 50) {
      // Eighteen headings 20 degrees apart close the circle exactly: the last is 17 * 20 = 340, so
      // the first direction is not doubled. The turn is added to a copy and the monster keeps its
      // own heading.
      for (int i = 0; i < 18; ++i) {
        const float turn[3] = {o.Angle[0], o.Angle[1], o.Angle[2] + 20.0f * static_cast<float>(i)};
        fx.SpawnEffect(3872, o.Position, turn, o.Light, 0, nullptr);
      }
    }
  } else if (o.Type == 821) {
    if (c.AttackTimer.Passes(1)) reravor::PlaySound(117, &o);
    for (int hand = 0; hand < 2; ++hand) {
      float p[3];
      // A hand without a usable bone point is skipped, because p holds nothing to spawn at then;
      // the other hand is still tried.
      if (!BonePoint(model, o, c.Weapon[hand].LinkBone, 0, 0, 0, p)) continue;
      for (int i = 0; i < 2; ++i) fx.SpawnParticlePaced(32071, p, o.Angle, o.Light, 0, 1.0f);
    }
  }
  return false;
}

// Chosen by MonsterIndex, not by model. The six listed types pass the decision on to
// SetMonsterSkillAction; the others, 310 to 317 among them, return false.
bool RirUrazActionStart(CHARACTER& c, OBJECT& o) {
  if (!InEventWorlds()) return false;
  switch (c.MonsterIndex) {
    case 340: case 341: case 344: case 345: case 349: case 440: return SetMonsterSkillAction(c, o);
    default: return false;
  }
}

// The first number of a row is the model it is looked up by. Rows 866 and 869 fill all six sound
// columns, while the others end in two zeros. A model added here also reaches the final return of
// RenderRirUrazMonster.
constexpr ActionSoundRow kRirUrazSounds[] = {
    {866, 558, 560, 561, 562, 563, 564}, {869, 565, 567, 568, 569, 570, 571}, {870, 572, 574, 575, 576, 0, 0},
    {868, 553, 555, 556, 557, 0, 0},     {871, 548, 550, 551, 552, 0, 0},     {872, 528, 530, 531, 532, 0, 0},
    {874, 538, 540, 541, 542, 0, 0},     {873, 543, 545, 546, 547, 0, 0},     {875, 533, 535, 536, 537, 0, 0}};

// The current frame lies in [from, from + the action's play speed).
bool InWindow(const OBJECT& o, assets::BMD& model, float from) {
  // The window is one animation step wide so that a frame advancing by the play speed lands in it
  // once per pass. At speed 0.5 and from 7.5, frames 7.4, 7.9 and 8.4 give a single hit, at 7.9. A
  // wider window would repeat the burst.
  return o.AnimationFrame >= from && o.AnimationFrame < from + ActionPlaySpeed(model, o.CurrentAction);
}

// Rolls one in ten, and only during actions 2 and 10; the action is tested first, so other actions
// use up no random number.
void SmokeChance(OBJECT& o, const float light[3]) {
  if ((o.CurrentAction == 2 || o.CurrentAction == 10) && reravor::OneIn(10))
    GetEffectSpawner().SpawnParticlePaced(32102, o.Position, o.Angle, light, 0, 1.0f);
}

constexpr float kRirUrazEmber[3] = {0.9f, 0.2f, 0.1f};

// The red glow on the head of model 872, while it is not dying.
void HeadGlow(OBJECT& o) {
  float p[3];
  // p is filled by LinkPoint and read only when that succeeds, so the sprite call must stay behind
  // the test.
  if (o.CurrentAction != 6 && reravor::LinkPoint(o, "Monster95_Head", 0, 0, 0, p))
    GetEffectSpawner().SpawnSprite(32002, p, 3.5f, kRirUrazEmber, &o, 0.0f, 0);
}

// The piercing thrust of model 874.
void Piercing(OBJECT& o) {
  if (o.CurrentAction == 4 && reravor::FrameWithin(o, 4.0f, 6.0f)) {
    static constexpr float kPierce[3] = {1.0f, 0.0f, 0.5f};
    GetEffectSpawner().SpawnEffectPaced(446, o.Position, o.Angle, kPierce, 1, nullptr);
  }
}

// Draws what has to follow a weapon through a swing. SampledBlur lays a trail between two bone
// points, and WalkSubSteps runs a callback for positions between frames, so that fast swings leave
// no gaps.
void RirUrazMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  IEffectSpawner& fx = GetEffectSpawner();
  const int action = o.CurrentAction;
  switch (o.Type) {
    case 866:
      if (action == 3) {
        static constexpr float kBlue[3] = {0.0f, 0.0f, 5.0f};
        const int bone = c.Weapon[0].LinkBone;
        // Both ends of the trail sit on the weapon's bone, 60 and 150 units along its negative z
        // axis, which makes a strip 90 units long.
        reravor::SampledBlur(c, o, model, 10, {{bone, {0, 0, -60}, bone, {0, 0, -150}, 80}}, kBlue, 3, true);
        if (o.AnimationFrame > 3.5f && o.AnimationFrame < 4.5f)
          WalkSubSteps(o, model, [&](int) {
            float p[3];
            // The offset of -150 matches the outer end of the trail above; change the two together
            // or the particles leave the tip.
            if (SharedPosePoint(model, bone, 0, 0, -150, p)) fx.SpawnParticle(32261, p, o.Angle, kRirUrazWhite, 0, 1.0f);
          });
      }
      break;
    case 869:
      if (action == 3 || action == 4) {
        // Action 4 shares the trail of action 3 and adds this effect in the half frame between 4.5
        // and 5.0, with both ends excluded.
        if (action == 4 && o.AnimationFrame > 4.5f && o.AnimationFrame < 5.0f)
          fx.SpawnEffectPaced(497, o.Position, o.Angle, o.Light, 2, &o);
        const int bone = c.Weapon[0].LinkBone;
        reravor::SampledBlur(c, o, model, 10, {{bone, {0, 0, -60}, bone, {0, 0, -150}, 80}}, kRirUrazWhite, 3, true);
      } else if (action == 8) {
        float p[3];
        if (reravor::LinkPoint(o, "Left_Hand", 0, 0, 0, p)) {
          static constexpr float kBlue[3] = {0.2f, 0.2f, 0.7f};
          static constexpr float kDim[3] = {0.3f, 0.3f, 0.4f};
          fx.SpawnParticlePaced(32101, p, o.Angle, kBlue, 27, 1.0f);
          fx.SpawnParticlePaced(32003, p, o.Angle, kDim, 2, 0.8f);
          fx.SpawnParticlePaced(32003, p, o.Angle, kDim, 2, 0.6f);
        }
      }
      break;
    case 871:
      if (action == 4 && o.AnimationFrame > 5.0f && o.AnimationFrame < 7.0f) {
        // The flame sweeps round as the brute turns through its swing.
        WalkSubSteps(o, model, [&](int) {
          float p[3];
          if (SharedPosePoint(model, 16, 0, 100, -150, p)) fx.SpawnParticle(32071, p, o.Angle, kRirUrazWhite, 0, 1.0f);
          // The turn follows the spawn, so the first particle carries the unturned heading. It is
          // written to the object itself and adds up: ten sub-steps make half a turn.
          o.Angle[2] -= 18.0f;
        });
      }
      break;
    case 872:
      if (action == 4)
        reravor::SampledBlur(c, o, model, 10, {{80, {0, 0, -90}, 80, {0, 0, 0}, 80}, {82, {0, 0, 90}, 82, {0, 0, 0}, 84}},
                             kRirUrazWhite, 3, true);
      break;
    case 874:
      if (action == 3) reravor::SampledBlur(c, o, model, 10, {{25, {0, 0, 120}, 25, {0, 0, 0}, 25}}, kRirUrazWhite, 3, true);
      break;
    case 875:
      if (action == 3)
        reravor::SampledBlur(c, o, model, 10, {{12, {20, 0, 0}, 16, {60, 0, 0}, 23}, {20, {20, 0, 0}, 24, {60, 0, 0}, 24}},
                             kRirUrazWhite, 3, true);
      break;
    default: break;
  }
}

// Returns true in one case, the launch by model 876; otherwise its effects are additions and the
// result is false. The point p is shared scratch space, valid only right after a lookup that
// succeeded.
bool RirUrazMonsterVisual(CHARACTER&, OBJECT& o, assets::BMD& model) {
  IEffectSpawner& fx = GetEffectSpawner();
  const RirUrazValues& event = RirUrazState();
  float p[3];
  switch (o.Type) {
    case 866:
      UpdateObjectBonePositions(o, model, 9, 10);
      // SharedPosePoint is given no object, so the pose must be prepared here before the lookup
      // below; swapping them would read a pose left by something else.
      PoseOneStepBack(o, model);
      if (o.CurrentAction == 4 && InWindow(o, model, 7.5f) && SharedPosePoint(model, 33, 0, 0, 0, p)) {
        fx.SpawnEffectPaced(32240, p, o.Angle, o.Light, 2, &o);
        fx.SpawnParticle(32095, p, o.Angle, kRirUrazWhite, 2, 1.0f);
        for (int i = 0; i < 6; ++i) fx.SpawnEffectPaced(394, p, o.Angle, o.Light, 10, &o);
      }
      SmokeChance(o, kRirUrazWhite);
      break;
    case 868:
    case 870: SmokeChance(o, kRirUrazEmber); break;
    case 869:
      if (event.State == 4 && event.BattleStarted != 0) {
        // The flag is cleared before the bone lookup, so the first model 869 to see it uses it up.
        // The burst comes once per battle start, not once per monster, and is spent even when bone
        // 27 yields no point.
        ClearRirUrazBattleStarted();
        static constexpr float kRed[3] = {1.0f, 0.2f, 0.2f};
        if (BonePoint(model, o, 27, 0, 0, 0, p)) {
          fx.SpawnEffectPaced(32240, p, o.Angle, o.Light, 2, &o);
          for (int i = 0; i < 2; ++i) fx.SpawnParticle(32261, p, o.Angle, kRed, 1, 1.0f);
          for (int i = 0; i < 5; ++i) fx.SpawnEffectPaced(32279, p, o.Angle, kRed, 8, &o);
        }
      }
      break;
    case 871:
      // BonePoint takes the object along with the model, so this case needs no PoseOneStepBack
      // first, unlike 866 and 875.
      if (o.CurrentAction == 3 && InWindow(o, model, 6.5f) && BonePoint(model, o, 27, 0, 0, 0, p)) {
        static constexpr float kWarm[3] = {1.0f, 0.6f, 0.4f};
        fx.SpawnEffectPaced(32240, p, o.Angle, o.Light, 2, &o);
        for (int i = 0; i < 2; ++i) fx.SpawnParticle(32261, p, o.Angle, kRirUrazWhite, 1, 1.0f);
        for (int i = 0; i < 5; ++i) fx.SpawnEffectPaced(32279, p, o.Angle, kWarm, 8, &o);
        fx.SpawnEffectPaced(394, p, o.Angle, o.Light, 10, &o);
        fx.SpawnEffectPaced(354, p, o.Angle, o.Light, 0, &o);
      }
      SmokeChance(o, kRirUrazWhite);
      break;
    case 872:
      HeadGlow(o);
      // The comparison is strict: a scale of exactly 1.25 gets no effect and one of 1.65 does.
      // Those are the second numbers in the rows of types 313 and 315.
      if (o.CurrentAction == 3 && InWindow(o, model, 2.5f) && o.Scale > 1.25f && BonePoint(model, o, 20, 0, 0, 100, p))
        fx.SpawnEffectPaced(419, p, o.Angle, kRirUrazWhite, 1, &o);
      SmokeChance(o, kRirUrazEmber);
      break;
    case 873: RenderMonster96Glow(o); break;
    case 874: Piercing(o); break;
    case 875:
      PoseOneStepBack(o, model);
      if (o.CurrentAction == 4 && InWindow(o, model, 5.5f)) {
        for (int bone : {24, 16}) {
          if (!SharedPosePoint(model, bone, 0, 0, 0, p)) continue;
          for (int i = 0; i < 6; ++i) fx.SpawnEffectPaced(354, p, o.Angle, o.Light, 0, &o);
        }
      }
      SmokeChance(o, kRirUrazWhite);
      break;
    case 876:
      // The roll is tied to logic ticks, so the frame rate does not change how often it happens:
      // about once in 100 ticks during state 4.
      if (event.State == 4 && reravor::IsLogicTick() && reravor::OneIn(100)) {
        SetObjectAction(o, 3, 1);
        // Arms the launch below. Timer serves as a flag holding exactly 1 or 0 here, which is why
        // comparing it for equality works.
        o.Timer = 1.0f;
      }
      if (o.CurrentAction == 3 && o.Timer == 1.0f && o.AnimationFrame >= 5.0f) {
        fx.SpawnEffectPaced(402, o.Position, o.Angle, o.Light, 1, &o);
        // Disarms the launch. Without this, each call from frame 5 to the end of action 3 would
        // spawn the effect again.
        o.Timer = 0.0f;
        return true;
      }
      break;
    default: break;
  }
  return false;
}

void DrawAltarRings(OBJECT& o) {
  // The look comes from a function of the buffs and the clock alone, so the rings need no stored
  // animation state.
  const AltarRingLook look = AltarRings(o, client::WorldTimeMs);
  client::graphics::EnableBlendAdditive();
  if (o.Buffs.HasBuff(23)) {
    reravor::Set(o.Light, 0.09f, 0.09f, 0.04f);
    for (int sub : {0, 1}) GetEffectSpawner().SpawnParticlePaced(32293, o.Position, o.Angle, kRirUrazWhite, sub, 1.0f);
  }
  // The colours are doubled for drawing: a component of 0.2 from AltarRings becomes 0.4.
  const float colour[3] = {look.colour[0] * 2.0f, look.colour[1] * 2.0f, look.colour[2] * 2.0f};
  const float x = o.Position[0], y = o.Position[1];
  RenderTerrainBitmap(32259, x, y, 2.8f, 2.8f, colour, look.innerTurn, 1.0f, 5.0f, true);
  RenderTerrainBitmap(32259, x, y, 3.6f, 3.6f, colour, look.outerTurn, 1.0f, 5.0f, true);
  // Ends the additive blending, so that what is drawn next does not inherit it.
  client::graphics::DisableAlphaBlend();
}

// Altars and model 876 have no row in the sound table, so they must be handled before the lookup,
// which would otherwise turn them away.
bool RenderRirUrazMonster(CHARACTER&, OBJECT& o, assets::BMD&) {
  if (!InEventWorlds()) return false;
  if (o.Type >= 1239 && o.Type <= 1243) {
    DrawAltarRings(o);
    return false;
  }
  if (o.Type == 876) {
    const int a = o.CurrentAction;
    if (a == 3 || a == 4) reravor::PlayOnce(o, 577);
    else if (a == 6) reravor::PlayOnce(o, 578);
    else reravor::ClearSoundLatch(o);
    return false;
  }
  const ActionSoundRow* row = FindActionSoundRow(kRirUrazSounds, o.Type);
  if (row == nullptr) return false;
  PlayActionSounds(o, *row);
  switch (o.Type) {
    case 870: RenderMonster94Glow(o); break;
    case 872:
      HeadGlow(o);
      SmokeChance(o, kRirUrazEmber);
      break;
    case 873: RenderMonster96Glow(o); break;
    case 874: Piercing(o); break;
    default: break;
  }
  // Models 866 and 869 get their sounds but still report false; the other models in the sound
  // table report true.
  return o.Type != 866 && o.Type != 869;
}

}  // namespace

// Later buffs override the colour but not everything else. With buffs 23 and 25 together, the
// rings turn red yet keep the opposing turns of buff 23. With none of these buffs, the look keeps
// its default values.
AltarRingLook AltarRings(const OBJECT& altar, double worldTimeMs) {
  // One pulse lasts about 3.1 seconds. It moves a between 0.16 and 0.24, and b between 0.18 and
  // 0.38.
  const float s = static_cast<float>(std::sin(worldTimeMs * 0.002));
  const float a = 0.2f + 0.04f * s;
  const float b = 0.28f + 0.1f * s;
  const float turn = static_cast<float>(worldTimeMs * 0.01);
  AltarRingLook look;
  const Buff& buffs = altar.Buffs;
  if (buffs.HasBuff(23)) {
    reravor::Set(look.colour, a, a, 0.05f);
    look.innerTurn = turn;
    look.outerTurn = -turn;
  }
  if (buffs.HasBuff(25) || buffs.HasBuff(22)) reravor::Set(look.colour, b, 0.1f, 0.1f);
  if (buffs.HasBuff(21) || buffs.HasBuff(24)) {
    reravor::Set(look.colour, 0.15f, 0.15f, b);
    look.innerTurn = turn;
  }
  return look;
}

// Fills six members that AddRirUrazSceneryHooks does not touch, so both can write to the same
// structure in either order.
void AddRirUrazMonsterHooks(WorldModuleHooks& hooks) {
  hooks.createMonster = CreateRirUrazMonster;
  hooks.attackEffect = RirUrazAttackEffect;
  hooks.monsterActionStart = RirUrazActionStart;
  hooks.renderMonsterVisual = RenderRirUrazMonster;
  hooks.updateMonsterMove = RirUrazMonsterMove;
  hooks.updateMonsterVisual = RirUrazMonsterVisual;
}

}  // namespace qx::world
