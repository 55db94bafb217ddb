/*
 * Spawns the timed buff effect at both hands and draws each hand's weapon with its lights.
 * RenderHandWeapon first asks whether the slot is drawn at all, then sets the weapon's own
 * animation, draws the model and its glow, and only then places sprites, particles and joints
 * along the blade. Those lights start from a colour chosen by item level and scaled by the
 * caller's flicker value, which many weapon types replace with their own. Places are given either
 * as offsets from the character's hand bone or as bones of the weapon itself.
 */
#include "world/character/HandWeapons.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/EffectSpawner.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRelease.h"
#include "world/character/ItemAttributes.h"
#include "world/character/LinkedItems.h"
#include "world/character/WeaponGlows.h"

namespace qx::world {

namespace {

constexpr int kWeaponBuffIntervalMs = 1600;

// The interval timer {interval ms, last tick + 1}: 0 in the second value
// means not armed yet, so a start at tick 0 still counts as armed. True once
// the interval passed (restarting it); the first call only arms it.
bool HandTimerElapsed(double timer[2]) {
  // A first call at tick 5000 stores 5001 and answers false. A call at 6599 is still early; one at
  // 6600 measures 6600 - 5000 = 1600, answers true and stores 6601.
  const double now = static_cast<double>(client::GetClientTickCount());
  // A zero-filled timer needs no set-up: an interval of zero or less becomes 1600 ms and is
  // written back.
  if (timer[0] <= 0.0) timer[0] = kWeaponBuffIntervalMs;
  if (timer[1] == 0.0) {
    timer[1] = now + 1.0;
    return false;
  }
  if (now - (timer[1] - 1.0) < timer[0]) return false;
  // The next interval counts from this call and not from the moment it was due, so a late call is
  // not followed by extra ones to catch up.
  timer[1] = now + 1.0;
  return true;
}

float HandPlayerActionSpeed(int action) {
  return assets::CGMModelManager::GetInstance().GetPlayerAction(action)->PlaySpeed;
}

// Guards action numbers that the loaded player model may not reach; a model that is not loaded
// counts as having no actions.
bool HandPlayerHasAction(int action) {
  const assets::BMD* player = assets::CGMModelManager::GetInstance().TableRecord(MODEL_PLAYER);
  return player != nullptr && action >= 0 && action < player->NumActions;
}

// A half-open range: it takes in every model number from MODEL_BOW up to, but not including,
// MODEL_STAFF.
bool HandIsBowGroup(int type) { return type >= MODEL_BOW && type < MODEL_STAFF; }

// The blade effects of one weapon in the frame of its hand bone.
struct HandBladePass {
  // The references point at the caller's objects, so a pass must not outlive the call that builds
  // it.
  OBJECT& object;
  const assets::BMD& model;
  const client::Matrix34& bone;
  const assets::BMD* item;  // the posed item, for its own bones
  // The light used when a call passes none. SetColour changes it for the later calls of the same
  // case, so their order matters.
  float colour[3];
  // The caller's flicker value, used as a brightness factor; some cases ignore it and pulse by the
  // clock instead.
  float f;

  // The offset is in the space of the hand bone, so it is turned with the character's model and
  // not the weapon's.
  void At(float x, float y, float z, float out[3]) const {
    const float local[3] = {x, y, z};
    assets::TransformPosition(model, bone, local, out, true);
  }
  void S(int type, float scale, float x, float y, float z, const float* light = nullptr,
         float rotation = 0.0f) const {
    float p[3];
    At(x, y, z, p);
    GetEffectSpawner().SpawnSprite(type, p, scale, light != nullptr ? light : colour, &object, rotation, 0);
  }
  void ItemBone(int type, int b, float scale, const float* light = nullptr) const {
    // A weapon whose model is not loaded, or has fewer bones than the case names, loses only these
    // sprites; those placed through At still appear.
    if (item == nullptr || b >= item->NumBones) return;
    SpawnSpriteAtPoseBone(*item, type, b, scale, light != nullptr ? light : colour, &object);
  }
  bool ItemBonePoint(int b, float out[3]) const {
    // The matrix comes from the shared bone buffer and not from the item, so the point is right
    // only while that buffer holds this item's pose. On false, out is left unwritten.
    if (item == nullptr || b < 0 || b >= item->NumBones || b >= assets::kMaxModelBones) return false;
    const float zero[3] = {0, 0, 0};
    assets::TransformPosition(*item, assets::SharedBoneBuffer[b], zero, out, true);
    return true;
  }
  void ItemBoneTurned(int type, int b, float scale, float rotation) const {
    float p[3];
    if (ItemBonePoint(b, p)) GetEffectSpawner().SpawnSprite(type, p, scale, colour, &object, rotation, 0);
  }
  void Joint(int type, const float a[3], const float b[3], int subType, OBJECT* owner, float scale) const {
    float pa[3], pb[3];
    At(a[0], a[1], a[2], pa);
    At(b[0], b[1], b[2], pb);
    GetEffectSpawner().SpawnJointPaced(type, pa, pb, object.Angle, subType, owner, scale);
  }
  void SetColour(float r, float g, float b) { SetVector(colour, r, g, b); }
};

double HandTime() { return client::WorldTimeMs; }

// A type without a case gets no lights. A case that sets no colour, such as 1308, keeps the level
// colour RenderHandWeapon stored in the pass.
void HandRenderBladeEffects(HandBladePass& p, int type) {
  const float f = p.f;
  switch (type) {
    case 1308:
    case 1309:
    case 1317:
      p.S(32002, 1.4f, 0, -110, 5);
      break;
    case 1311:
    case 1314:
      p.S(32002, 1.4f, 0, -110, 0);
      break;
    case 1312:
    case 1313:
      p.S(32002, 1.4f, 0, -110, -5);
      break;
    case 1315:
    case 1318:
      p.S(32002, 1.4f, 0, -150, 0);
      break;
    case 1316: {
      const float white[3] = {f, f, f};
      p.S(32002, 1.4f, 0, -160, 0, white);
      break;
    }
    case 1321: {
      // The sine repeats about every 1571 ms (2 pi / 0.004) and moves the joint scale between 10
      // and 30.
      const float s = static_cast<float>(std::sin(HandTime() * 0.004)) * 10.0f + 20.0f;
      const float a1[3] = {0, -20, -40}, b1[3] = {0, -160, -10}, a2[3] = {0, -10, 28}, b2[3] = {0, -145, 18};
      p.Joint(32132, a1, b1, 4, &p.object, s);
      p.Joint(32132, a2, b2, 4, &p.object, s);
      break;
    }
    case 1322: {
      // v runs from 0 to 0.6, so the light fades out fully at the low end, while the sprite scale
      // runs from 1.0 to 1.6 and the joint scale from 20 to 32.
      const float v = static_cast<float>(std::sin(HandTime() * 0.004)) * 0.3f + 0.3f;
      p.SetColour(0.2f * v, 0.2f * v, v);
      const float a[3] = {0, -20, 15}, b[3] = {0, -133, 7};
      p.S(32114, v + 1.0f, a[0], a[1], a[2]);
      for (int i = 0; i < 3; ++i) p.Joint(32134, a, b, 10, nullptr, 20.0f * v + 20.0f);
      break;
    }
    case 2333:
      p.SetColour(f, 0.6f * f, 0.4f * f);
      // Eight places from -30 down to -170, each drawn with a chance of three in four, so the row
      // changes from call to call.
      for (int y = 0; y >= -140; y -= 20)
        if (RandomBelow(4) != 0) p.S(32002, 1.0f, 0, static_cast<float>(y - 30), 0);
      break;
    case 2334: {
      // v stays between 0.4 and 1.0, so this light never goes out; the scale of the large sprite
      // runs from 1.9 to 2.5.
      const float v = static_cast<float>(std::sin(HandTime() * 0.004)) * 0.3f + 0.7f;
      p.SetColour(v, 0.2f * v, 0.1f * v);
      p.S(32114, v + 1.5f, 0, -84, 0);
      for (int y : {-10, -30, -50, -70, -90}) p.S(32114, 1.0f, 0, static_cast<float>(y), 0);
      // Half the colour of the sprites above, so it may be set only after those are spawned.
      p.SetColour(0.5f * v, 0.1f * v, 0.05f * v);
      p.ItemBone(32114, 2, 1.0f);
      p.ItemBone(32114, 6, 1.0f);
      break;
    }
    case 3365:
    case 3366:
      if (type == 3365) p.SetColour(0.2f * f, 0.4f * f, 0.6f * f); else p.SetColour(0.6f * f, 0.4f * f, 0.2f * f);
      for (int z = 0; z >= -100; z -= 20) p.S(32002, 2.0f, 0, -20, static_cast<float>(z));
      break;
    case 3368:
      p.SetColour(0.4f * f, 0.6f * f, f);
      for (int z = 0; z >= -100; z -= 20) p.S(32002, 2.0f, 0, -10, static_cast<float>(z));
      break;
    case 3868:
      p.SetColour(0.4f * f, 0.8f * f, 0.6f * f);
      p.S(32114, 2.0f, 0, -90, 0);
      break;
    case 3869:
      p.SetColour(0.4f * f, 0.6f * f, f);
      p.S(32114, 1.5f, 0, -145, 0);
      p.S(32066, 0.3f, 0, -145, 0);
      break;
    case 3870: {
      p.SetColour(f, 0.6f * f, 0.4f * f);
      p.S(32048, 3.0f, 0, -145, 0);
      p.S(32115, 1.5f, 0, -145, 0);
      for (int i = 0; i < 4; ++i) {
        float at[3];
        // Each particle starts at a random point with x and z from -10 to 9 and y from -100 to
        // -81.
        p.At(static_cast<float>(RandomBelow(20) - 10), static_cast<float>(RandomBelow(20) - 100),
             static_cast<float>(RandomBelow(20) - 10), at);
        GetEffectSpawner().SpawnParticlePaced(32048, at, p.object.Angle, p.colour, 1, 1.0f);
      }
      p.SetColour(f, 0.2f * f, 0.1f * f);
      for (int y = 60; y >= -120; y -= 20)
        if (RandomBelow(4) != 0) p.S(32002, 1.0f, 0, static_cast<float>(y), 0);
      break;
    }
    case 3871:
      p.SetColour(0.4f * f, 0.6f * f, f);
      p.ItemBone(32114, 27, 2.0f);
      for (int b = 28; b <= 37; ++b) p.ItemBone(32002, b, 1.5f);
      break;
    case 3873:
      p.SetColour(0.6f * f, 0.6f * f, 2 * f);
      p.S(32114, 1.5f, 0, -120, 5);
      p.S(32002, f + 1.0f, 0, -120, 5);
      p.S(32002, f + 1.0f, 0, 100, 10);
      break;
    case 3879: {
      p.SetColour(0.2f * f, 0.3f * f, 1.4f * f);
      // The angle grows by 0.1 per millisecond, so by 10 in 100 ms, and the opposite signs below
      // turn the two sprites against each other.
      const float t = static_cast<float>(std::floor(HandTime())) * 0.1f;
      p.ItemBoneTurned(32114, 1, 1.0f, -t);
      p.ItemBoneTurned(32114, 2, 0.5f, t);
      break;
    }
    case 3880: {
      p.SetColour(f, 0.3f * f, 0.4f * f);
      const double t = HandTime();
      p.ItemBoneTurned(32114, 1, 1.0f, static_cast<float>(-t * 0.1));
      // Both sprites sit on bone 1 at the same scale; the rates 0.1 and 0.13 differ, so they drift
      // apart instead of turning as one.
      p.ItemBoneTurned(32114, 1, 1.0f, static_cast<float>(-t * 0.13));
      break;
    }
    case 3881:
    case 3882:
    case 3883: {
      // The absolute value gives a wave from 0 to 1 that repeats about every 1571 ms, so the scale
      // a + 1 runs from 1.0 to 1.2. The flicker value plays no part in these three types.
      const float w = std::fabs(static_cast<float>(std::sin(HandTime() * 0.002)));
      const float a = 0.2f * w, b = 0.4f * w;
      p.SetColour(b + 0.5f, b + 0.2f, b + 0.9f);
      if (type == 3881) {
        for (int bone = 1; bone <= 4; ++bone) p.ItemBone(32002, bone, a + 1.0f);
      } else if (type == 3882) {
        for (int bone : {1, 2}) {
          p.ItemBone(32114, bone, a + 1.0f);
          p.ItemBone(32002, bone, a + 1.0f);
        }
        p.SetColour(b + 0.8f, b + 0.6f, b + 0.3f);
        p.ItemBone(32002, 3, a + 1.0f);
      } else {
        p.ItemBone(32002, 2, a + 1.0f);
        p.ItemBone(32002, 3, a + 1.0f);
        p.SetColour(b + 0.8f, b + 0.6f, b + 0.3f);
        p.ItemBone(32115, 2, a + 1.0f);
      }
      break;
    }
    case 3884: {
      const double t = HandTime();
      p.SetColour(1.0f, 0.2f, 0.1f);
      p.ItemBoneTurned(31766, 2, 0.25f, static_cast<float>(-t * 0.1));
      p.ItemBoneTurned(31766, 2, 0.25f, static_cast<float>(-t * 0.2));
      p.SetColour(1.0f, 0.4f, 0.3f);
      p.ItemBone(32114, 2, 1.0f);
      float at[3];
      // The particles need the point itself, so both are left out when the weapon has no bone 2.
      if (p.ItemBonePoint(2, at)) {
        const float light[3] = {1.0f, 0.2f, 0.0f};
        GetEffectSpawner().SpawnParticlePaced(32049, at, p.object.Angle, light, 16, 1.0f);
        GetEffectSpawner().SpawnParticlePaced(32049, at, p.object.Angle, light, 23, 1.0f);
      }
      break;
    }
    case 4390:
      p.SetColour(0.4f * f, 0.6f * f, 1.5f * f);
      p.S(32114, 1.5f, 20, 0, 0);
      break;
    default:
      break;
  }
}

}  // namespace

bool SpawnWeaponBuffEffect(CHARACTER& c, OBJECT& o) {
  // Buff 18 suppresses the effect even while 5 or 149 is on. These tests stand before the timer,
  // so it is armed and restarted only for a character that should show the effect.
  if (o.Buffs.HasBuff(18) || !(o.Buffs.HasBuff(5) || o.Buffs.HasBuff(149))) return true;
  if (o.Kind != 1 || o.Type != MODEL_PLAYER) return true;
  if (!HandTimerElapsed(c.WeaponBuffTimer)) return true;
  const assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr) return false;
  // One roll serves both hands: about one time in twenty, effect 448 joins at every hand that is
  // handled.
  const int r = RandomBelow(20);
  const float colour[3] = {1.0f, 0.6f, 0.3f};
  const float zero[3] = {0, 0, 0};
  IEffectSpawner& spawner = GetEffectSpawner();
  int rightS = -1;
  for (int k = 0; k < 2; ++k) {
    _PART_t& weapon = c.Weapon[k];
    if (weapon.Type == (k == 0 ? 3367 : 3359)) continue;
    const client::Matrix34* bone = o.GetBoneTransform(weapon.LinkBone);
    // The timer has already restarted, so after a missing bone the next try waits a full interval,
    // and the sound is not played.
    if (bone == nullptr) return false;
    float point[3];
    assets::TransformPosition(*model, *bone, zero, point, true);
    // A bow-group weapon passes 1. Otherwise the right hand passes 65535 and the left repeats the
    // right hand's value, so a bow-group weapon on the right gives 1 for both. The left passes -1
    // when the right was left out above.
    int s = HandIsBowGroup(weapon.Type) ? 1 : (k == 0 ? 65535 : rightS);
    if (k == 0) rightS = s;
    spawner.SpawnEffectOnBone(32230, point, o.Angle, o.Light, 1, &o, s, weapon.LinkBone);
    if (r == 0) spawner.SpawnEffect(448, point, o.Angle, colour, k, nullptr);
  }
  audio::PlaySoundEffect(463, &o);
  return true;
}

bool IsHandWeaponSkipped(CHARACTER& c, const OBJECT& o, int slot) {
  if (slot == 0) {
    // Tested before the repeated shots, so Skill keeps its value during the first frames of action
    // 66.
    if (o.CurrentAction == 66 && o.AnimationFrame <= 4.0f) return true;
    if (c.HasRepeatShots()) {
      c.Skill = 0;
      return true;
    }
  }
  const _PART_t& part = c.Weapon[slot];
  if (part.Type < 0 || part.Type == 7965) return true;
  // Type is a model number; subtracting MODEL_ITEM gives the item number. Empty slots have
  // returned already, so no negative type gets here.
  const int kind = CGMItemMng::GetInstance().GetItemKind(part.Type - MODEL_ITEM);
  return kind == 10 || kind == 11 || kind == 75;
}

// The first matching branch wins: actions 50 to 53 of the character override every rule by weapon
// type, and the single types before the sword range keep their own rule even if they lie inside
// it. Speeds are mostly taken from the player's own actions, so the weapon keeps time with the
// body.
void SetHandWeaponAction(const OBJECT& o, _PART_t& part) {
  const int type = part.Type;
  if (o.CurrentAction >= 50 && o.CurrentAction <= 53) {
    part.CurrentAction = type == 3375 ? 1 : 0;
    part.PlaySpeed = HandPlayerActionSpeed(50);
  } else if (type == 2333) {
    part.CurrentAction = 0;
    part.PlaySpeed = 2.0f * HandPlayerActionSpeed(1);
  } else if (type == 3870) {
    part.CurrentAction = 0;
    part.PlaySpeed = 15.0f * HandPlayerActionSpeed(1);
  } else if (type == 2330) {
    const bool swing = o.CurrentAction == 39 || o.CurrentAction == 40;
    part.CurrentAction = swing ? 2 : 1;
    part.PlaySpeed = HandPlayerActionSpeed(swing ? 39 : 1);
  } else if (type == 1206 || type == 1339) {
    // Plays up to frame 2 and then holds there. The sound is requested on each call before that
    // frame, and the speed stays as it was when the player model has no action 283.
    if (part.AnimationFrame < 2.0f) {
      part.CurrentAction = 0;
      if (HandPlayerHasAction(283)) part.PlaySpeed = 1.5f * HandPlayerActionSpeed(283);
      audio::PlaySoundEffect(985, &o);
    } else {
      part.AnimationFrame = 2.0f;
    }
  } else if ((type >= MODEL_SWORD && type < MODEL_AXE) || type == 3375 || type == 2344 || type == 2345 ||
             type == 3898) {
    part.CurrentAction = 0;
    part.PlaySpeed = HandPlayerActionSpeed(1);
  } else if (type == 3900) {
    part.CurrentAction = 0;
    part.PlaySpeed = HandPlayerActionSpeed(3);
  } else {
    // Any other type stands still at frame 0; both frame values are cleared so that nothing
    // remains from an earlier animation of this slot.
    part.CurrentAction = 0;
    part.PlaySpeed = 0.0f;
    part.AnimationFrame = 0.0f;
    part.PriorAnimationFrame = 0.0f;
    assets::GetModel(type);
  }
}

// Level 5 with f = 0.8 falls in the third band and gives 0.24, 0.24, 0.4, a bluish light.
// Everything from level 7 up shares the last band.
void WeaponLevelColour(int level, float f, float out[3]) {
  if (level <= 2)
    SetVector(out, 0.3f * f, 0.3f * f, 0.3f * f);
  else if (level <= 4)
    SetVector(out, 0.5f * f, 0.3f * f, 0.3f * f);
  else if (level <= 6)
    SetVector(out, 0.3f * f, 0.3f * f, 0.5f * f);
  else
    SetVector(out, 0.5f * f, 0.4f * f, 0.3f * f);
}

bool RenderHandWeapon(CHARACTER& c, OBJECT& o, int slot, float flicker, int glowMode) {
  if (IsHandWeaponSkipped(c, o, slot)) return true;
  _PART_t& part = c.Weapon[slot];
  // Comes before the draw, so that the weapon is drawn with the action chosen for this frame.
  SetHandWeaponAction(o, part);
  const assets::BMD* ownerModel = FindLoadedModel(o.Type);
  if (CharacterEffectServices().IsPairedItem(part.Type))
    CharacterAttachmentServices().MonkRenderWeapon(c, part.Type, slot, o.Alpha, true, glowMode);
  else
    RenderLinkedItem(0, 0, 0, &c, &part, part.Type, part.Level, part.ExcellentOption, false, 1, 0, true);
  RenderItemGlow(o, ownerModel, part, slot);

  // These characters keep the weapon and its glow but get no blade lights, which still counts as
  // success.
  if (c.PKLevel >= 6 || c.LookVariant == 4) return true;
  const client::Matrix34* bone = o.GetBoneTransform(part.LinkBone);
  // The weapon is already drawn here, so false reports only that its lights are missing.
  if (bone == nullptr || ownerModel == nullptr) return false;
  HandBladePass pass{o, *ownerModel, *bone, FindLoadedModel(part.Type), {}, flicker};
  WeaponLevelColour(part.Level, flicker, pass.colour);
  HandRenderBladeEffects(pass, part.Type);
  return true;
}

}  // namespace qx::world
