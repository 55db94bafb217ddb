/*
 * Draws what hangs on a player's back and reports whether the hand weapons count as stowed.
 * RenderBackItems decides that first, then draws weapons, the event weapon, attached parts, the
 * wing, the slot 12 part and the helper, leaving early for some worlds and objects. The helpers
 * share c.Wing as working state: the weapon steps overwrite its LinkBone and PlaySpeed, and
 * BackRenderWing sets them again. Each drawing step must therefore set these two fields before it
 * uses the wing part.
 */
#include "world/character/BackItems.h"

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/PartCarrier.h"
#include "audio/AudioService.h"
#include "world/EffectSpawner.h"
#include "world/ItemWings.h"
#include "world/RuzoruWorlds.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterAttachments.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/ItemAttributes.h"
#include "world/character/LinkedItems.h"

namespace qx::world {

namespace {

constexpr int kBackBone = 47;
constexpr int kHighBackBone = 19;
// Each group spans 512 indices, so group 6 ends at 7 * 512 - 1 = 3583.
constexpr int kBackLastLowItemIndex = 3583;  // item groups 0 to 6

int BackItemKind(int model) { return CGMItemMng::GetInstance().GetItemKind(model - MODEL_ITEM); }

bool BackActing3435(const OBJECT& o) { return o.CurrentAction == 34 || o.CurrentAction == 35; }

// True for two fixed models and for custom wings with a non-zero effectClass; these hang from bone
// 19 instead of 47.
bool BackHangsHigh(int model) {
  if (model == 7488 || model == 7498) return true;
  const CustomWingEntry* entry = CGMItemWings::GetInstance().FindWing(model - MODEL_ITEM);
  return entry != nullptr && entry->effectClass != 0;
}

void BackClearPartAnimation(PartState& p) {
  p.CurrentAction = 0;
  p.PriorAction = 0;
  p.AnimationFrame = 0.0f;
  p.PriorAnimationFrame = 0.0f;
  p.PlaySpeed = 0.0f;
}

// One stowed (or ammunition) weapon slot on the back.
void BackRenderStowedWeapon(CHARACTER& c, OBJECT& o, int slot, int model, int level, int option, bool translate) {
  // Saved here and put back at the end, so that stowed weapons do not disturb the wing's own
  // animation.
  const float wingFrame = c.Wing.AnimationFrame;
  c.Wing.LinkBone = kBackBone;
  c.Wing.PlaySpeed = BackActing3435(o) ? 1.0f : 0.25f;
  _PART_t hold;
  if (model - MODEL_ITEM <= kBackLastLowItemIndex) {
    // Low item groups draw from a private copy of the wing state with its animation zeroed;
    // changes to the copy do not reach the wing.
    static_cast<PartState&>(hold) = static_cast<const PartState&>(c.Wing);
    BackClearPartAnimation(hold);
  }
  _PART_t& first = c.Weapon[0];
  if (model == 3375) {
    // Model 3375 is drawn through weapon slot 0 whichever slot was passed. Its LinkBone is
    // borrowed and restored, while the action and play speed set here remain.
    const uint8_t savedBone = first.LinkBone;
    first.LinkBone = kBackBone;
    first.CurrentAction = 2;
    first.PlaySpeed = 0.25f;
    RenderLinkedItem(0, 0, 15, &c, &first, 3375, level, option, true, translate, 0, true);
    first.LinkBone = savedBone;
  } else if (CharacterEffectServices().IsPairedItem(model)) {
    _PART_t& part = c.Weapon[slot];
    // Must come before the reset below: the frame is non-zero only if the weapon was animating, so
    // the sound plays on the change to rest and not on each draw.
    if (model == 1339 && part.AnimationFrame != 0.0f) audio::PlaySoundEffect(985, &o);
    if (model == 1339) {
      part.CurrentAction = 0;
      part.PlaySpeed = 0.0f;
      part.AnimationFrame = 0.0f;
      part.PriorAnimationFrame = 0.0f;
    }
    CharacterAttachmentServices().MonkRenderWeapon(c, model, slot, o.Alpha, translate, 0);
  } else {
    const int kind = BackItemKind(model);
    // Kind 10 sets the flag in both slots; other kinds set it in slot 0 only, except kind 8, which
    // never does.
    const bool noMirror = kind == 10 || (slot == 0 && kind != 8);
    RenderLinkedItem(0, 0, 15, &c, &hold, model, level, option, true, translate, 0, noMirror);
  }
  c.Wing.AnimationFrame = wingFrame;
}

void BackRenderWeapons(CHARACTER& c, OBJECT& o, bool stowed, bool translate) {
  for (int slot = 0; slot < 2; ++slot) {
    const _PART_t& part = c.Weapon[slot];
    if (part.Type < 0 || part.Type == 7965 || c.CrowdHideWeapon) continue;
    int model = part.Type, level = part.Level;
    bool forced = false;
    // For these objects the player model in slot 0 is a placeholder, swapped for model 3361 at
    // level 8. This comes before the kind lookup, which must see the new model.
    if (slot == 0 && o.Kind == 4 && CurrentWorld() == 0 && model == MODEL_PLAYER && o.SubType >= 362 &&
        o.SubType <= 364) {
      model = 3361;
      level = 8;
      forced = true;
    }
    const int kind = BackItemKind(model);
    if (kind != 14 &&
        (CCharacterManager::GetRangedWeaponTypeOfCharacter(c) != 0 || model - MODEL_ITEM <= kBackLastLowItemIndex))
      forced = true;
    const bool ammunition = kind == 10 || kind == 11 || kind == 75;
    // Kinds 10, 11 and 75 are drawn whether stowed or not. Others need both conditions: an
    // ordinary item of index 100 shows only while stowed, and one of index 3600 also needs a
    // ranged weapon type.
    if (!ammunition && !(stowed && forced)) continue;
    BackRenderStowedWeapon(c, o, slot, model, level, part.ExcellentOption, translate);
  }
}

void BackRenderEventWeapon(CHARACTER& c, OBJECT& o, bool translate) {
  // RenderBackItems calls this before RenderAttachedParts, whose default form refreshes the part
  // record, so the kind read here predates that refresh.
  const int kind = c.OverheadParts().PartKind;
  if (kind < 1 || kind > 3) return;
  constexpr int kModels[] = {3874, 1323, 3370};
  c.Wing.LinkBone = kBackBone;
  c.Wing.PlaySpeed = BackActing3435(o) ? 1.0f : 0.25f;
  // The range check above keeps the index valid: kind 2 picks model 1323.
  RenderLinkedItem(0, 0, 15, &c, &c.Wing, kModels[kind - 1], 0, 0, true, translate, 0, true);
}

void BackRenderWing(CHARACTER& c, OBJECT& o, bool translate) {
  _PART_t& wing = c.Wing;
  wing.LinkBone = kBackBone;
  wing.PlaySpeed = BackItemPlaySpeed(o, wing.Type, true);
  const int index = wing.Type - MODEL_ITEM;
  const CustomWingEntry* entry = CGMItemWings::GetInstance().FindWing(index);
  const ItemAnchorRow* row = FindItemAnchor(index);
  float offset[3] = {0, 0, 15};
  bool attach = false;
  // Tested before BackHangsHigh, which would also accept effectClass 2. With an anchor row such a
  // wing keeps bone 47 and takes the row's offset; without one it falls through to bone 19.
  if (row != nullptr && entry != nullptr && entry->effectClass == 2) {
    CopyVector(row->Offset, offset);
  } else if (BackHangsHigh(wing.Type)) {
    wing.LinkBone = kHighBackBone;
    attach = true;
  }
  RenderLinkedItem(offset[0], offset[1], offset[2], &c, &wing, wing.Type, wing.Level, wing.ExcellentOption, attach,
                   translate, 0, true);

  _PART_t& extra = c.ExtraPart11;
  // The extra part is reached only through the wing, so it is not drawn when the wing is absent or
  // hidden by the crowd setting.
  if (extra.Type == -1) return;
  extra.LinkBone = kBackBone;
  extra.PlaySpeed = BackItemPlaySpeed(o, extra.Type, true);
  const bool high = BackHangsHigh(extra.Type);
  if (high) extra.LinkBone = kHighBackBone;
  RenderLinkedItem(0, 0, 15, &c, &extra, extra.Type, extra.Level, extra.ExcellentOption, high, translate, 0, true);
}

bool BackShiftedHelperOffset(const CHARACTER& c) {
  if (c.GetBaseClass() != 6) return false;
  const int armour = c.BodyPart[2].Type;
  return armour == 5459 || armour == 5460 || armour == 5461 || armour == 5473 || armour == 5483;
}

// False when the object's model or bone 34 is missing.
bool BackRenderHelper7961(CHARACTER& c, OBJECT& o, bool translate) {
  _PART_t& helper = c.Helper;
  helper.LinkBone = 34;
  helper.PlaySpeed = 0.5f;
  const bool shifted = BackShiftedHelperOffset(c);
  RenderLinkedItem(20, shifted ? -5.0f : 0.0f, shifted ? 20.0f : 0.0f, &c, &helper, 7961, helper.Level,
                   helper.ExcellentOption, false, translate, 0, true);
  const assets::BMD* model = FindLoadedModel(o.Type);
  const client::Matrix34* bone = o.GetBoneTransform(34);
  if (model == nullptr || bone == nullptr) return false;
  // The sprite sits 15 above the helper's own offset in either case: 0 becomes 15, and 20 becomes
  // 35.
  const float local[3] = {20, shifted ? -5.0f : 0.0f, shifted ? 35.0f : 15.0f};
  float point[3];
  assets::TransformPosition(*model, *bone, local, point, true);
  // Varies the red light from draw to draw: a random 10 gives x = 0.80 and red 0.40.
  const float x = static_cast<float>(RandomBelow(30) + 70) * 0.01f;
  const float light[3] = {x * 0.5f, 0.0f, 0.0f};
  GetEffectSpawner().SpawnSprite(32002, point, 1.5f, light, &o, 0.0f, 0);
  return true;
}

}  // namespace

bool AreHandWeaponsStowed(const CHARACTER& c, const OBJECT& o) {
  const int world = CurrentWorld();
  // Comes first because it overrides the action rules below as well.
  if (IsBloodCastleWorld(world)) return false;
  bool stowed = false;
  // In the safe zone the weapons stay in hand only if all three tests fail: not a safe zone
  // walker, run counter at least 40 and action 32. A counter of 39 stows them.
  if (c.SafeZone != 0) stowed = IsSafeZoneWalker(c) || c.RunCounter.current < 40.0 || o.CurrentAction != 32;
  if (o.CurrentAction >= 187 && o.CurrentAction <= 218) stowed = true;
  if ((world == 7 || world == 67 || IsRuzoruWorld(world)) && (o.CurrentAction == 24 || o.CurrentAction == 33))
    stowed = true;
  return stowed;
}

float BackItemPlaySpeed(const OBJECT& o, int model, bool slowWing) {
  if (!BackActing3435(o)) return 0.25f;
  return slowWing && model == 7484 ? 0.5f : 1.0f;
}

bool RenderBackItems(CHARACTER* character, OBJECT* object, bool translate) {
  client::FrameProfilerStage stage("c_backitem");
  if (character == nullptr || object == nullptr) return false;
  CHARACTER& c = *character;
  OBJECT& o = *object;
  // Distant crowd players skip all drawing and report their weapons as stowed.
  if (c.CrowdFarPlayer && o.Type == MODEL_PLAYER) return true;
  const bool stowed = AreHandWeaponsStowed(c, o);
  if (o.Type != MODEL_PLAYER) return stowed;

  BackRenderWeapons(c, o, stowed, translate);
  if (IsBloodCastleWorld(CurrentWorld())) BackRenderEventWeapon(c, o, translate);
  CharacterAttachmentServices().RenderAttachedParts(c);
  // Placed after the weapons and attached parts, which are still drawn in these worlds; the wing,
  // slot 12 part and helper are not.
  if (IsChaosCastleWorld(CurrentWorld())) return stowed;

  if (c.Wing.Type != -1 && !c.CrowdHideWing) BackRenderWing(c, o, translate);
  if (c.ExtraPart12.Type != -1) {
    _PART_t& part = c.ExtraPart12;
    part.LinkBone = kBackBone;
    part.PlaySpeed = BackItemPlaySpeed(o, part.Type, false);
    RenderLinkedItem(0, 10, -15, &c, &part, part.Type, part.Level, part.ExcellentOption, false, translate, 0, true);
  }
  if (c.Helper.Type == 7961 && !BackRenderHelper7961(c, o, translate)) return false;
  return stowed;
}

}  // namespace qx::world
