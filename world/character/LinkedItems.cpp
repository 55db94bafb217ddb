/*
 * Draws one item model attached to a character's bone. RenderLinkedItem resets the model and its
 * per-model record, lets one of three placement helpers fill ParentMatrix and the item's
 * BodyOrigin, then advances the animation, poses the bones into SharedBoneBuffer, transforms them
 * and draws with effects. Wearers of the same model share the model and the record, and each new
 * item overwrites ParentMatrix and the bone buffer. That is why this state is refilled on each
 * draw and why the effects have to run before another item is posed.
 */
#include "world/character/LinkedItems.h"

#include <cmath>
#include <memory>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/LowSpecMode.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "world/ItemWings.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/ItemAttributes.h"
#include "world/character/LinkedItemEffects.h"
#include "world/object/ObjectDefaults.h"
#include "world/object/PartDrawState.h"
#include "world/object/PartLevelPasses.h"

namespace qx::world {

uint8_t LinkedBackWingDraw = 0;
uint8_t LinkedClothActive = 0;
client::Matrix34 ParentMatrix = {};

namespace {

// The offsets are stored as they stand before the half turn in LinkedPlaceBackWing: x and y change
// sign there and z stays, so row 6325 ends at (0, -9.603445, -30.059) in the frame of bone 47.
constexpr ItemAnchorRow ItemAnchorTable[] = {
    {6324, 0, {-0.203291f, 13.317391f, -53.32669f}}, {6325, 0, {0.0f, 9.603445f, -30.059f}},
    {6326, 0, {-0.000023f, 9.603621f, -27.030338f}}, {6327, 0, {0.0f, 4.864536f, -27.059f}},
    {6328, 0, {0.000002f, 16.006935f, -60.138794f}}, {6329, 0, {-0.000051f, 9.610274f, -30.122026f}},
    {6330, 0, {0.0f, 10.921687f, -50.543392f}},
};

// One row of the attach table: the first row whose monster range, model
// range and item kind (-1 any) match gives the angles and the translation.
struct LinkedAttachRow {
  int MonsterLow, MonsterHigh;  // -1, -1: any character
  int ModelLow, ModelHigh;
  int Kind;
  float Angles[3];
  float Translation[3];
};

constexpr int kLinkedAnyModelHigh = 1 << 30;

// Order decides, because the ranges overlap: 7498 stands before the open range from 7488, the kind
// 9 row before the wider 3352 to 3863, and 4376 to 4887 comes last so that 4382, 4390 to 4392 and
// 4403 keep their own angles. A new exact row has to go above any range that contains it.
constexpr LinkedAttachRow kLinkedAttachRows[] = {
    {132, 134, 3874, 3874, -1, {90, 0, 90}, {0, 80, 120}},
    {132, 134, 1323, 1323, -1, {90, 0, 90}, {0, 80, 120}},
    {132, 134, 3370, 3370, -1, {10, 0, 0}, {0, 110, 80}},
    {-1, -1, 7498, 7498, -1, {0, 90, 0}, {10, -15, 0}},
    {-1, -1, 7488, kLinkedAnyModelHigh, -1, {0, 90, 0}, {-47, -7, 0}},
    {-1, -1, 3360, 3366, -1, {0, 20, 180}, {-10, 8, 40}},
    {-1, -1, 3368, 3368, -1, {0, 20, 180}, {-10, 8, 40}},
    {-1, -1, 3370, 3371, -1, {0, 20, 180}, {-10, 8, 40}},
    {-1, -1, 674, 674, -1, {0, -90, 0}, {30, 0, 20}},
    {-1, -1, 675, 675, -1, {0, -90, 0}, {30, 0, -20}},
    {-1, -1, 676, 677, -1, {0, -90, 0}, {5, -20, 0}},
    {-1, -1, 678, 678, -1, {0, 90, 180}, {20, 15, -10}},
    {-1, -1, 679, 679, -1, {0, 90, 180}, {20, 15, 10}},
    {-1, -1, 680, 680, -1, {180, -90, 0}, {28, 20, 0}},
    {-1, -1, 681, 681, -1, {0, 90, 180}, {25, 5, -5}},
    {-1, -1, 682, 682, -1, {0, 90, 180}, {25, 5, 5}},
    {-1, -1, assets::MODEL_SWORD_35_WING, assets::MODEL_SWORD_35_WING, -1, {0, 0, 0}, {15, -5, 0}},
    {-1, -1, 3873, 3873, -1, {110, 180, 90}, {-10, 5, -10}},
    {-1, -1, 3372, 3372, -1, {-60, 0, -80}, {-5, 20, 0}},
    {-1, -1, 3375, 3375, -1, {-60, 0, -80}, {-5, 20, -5}},
    {-1, -1, 3376, 3376, -1, {90, 0, -80}, {10, 20, -5}},
    {-1, -1, 3378, 3863, 9, {0, 20, 180}, {-10, 8, 40}},
    {-1, -1, 3352, 3863, -1, {70, 0, 90}, {-10, 5, 10}},
    {-1, -1, 3872, 3872, -1, {70, 0, 90}, {-10, 5, 10}},
    {-1, -1, 4392, 4392, -1, {30, 0, 90}, {-20, 0, -20}},
    {-1, -1, 4390, 4391, -1, {50, 0, 90}, {-28, 0, -25}},
    {-1, -1, 4403, 4403, -1, {50, 0, 90}, {-28, 0, -25}},
    {-1, -1, 4382, 4382, -1, {30, 0, 90}, {-15, 0, -25}},
    {-1, -1, 4376, 4887, -1, {70, 0, 90}, {-10, 0, 0}},
};
constexpr LinkedAttachRow kLinkedAttachDefault = {-1, -1, 0, 0, -1, {70, 0, 90}, {-20, 5, 40}};

bool LinkedInRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

int LinkedItemKind(int model) { return CGMItemMng::GetInstance().GetItemKind(model - MODEL_ITEM); }

const LinkedAttachRow& FindLinkedAttachRow(int monsterIndex, int model) {
  for (const LinkedAttachRow& row : kLinkedAttachRows) {
    if (row.MonsterLow >= 0 && !LinkedInRange(monsterIndex, row.MonsterLow, row.MonsterHigh)) continue;
    if (!LinkedInRange(model, row.ModelLow, row.ModelHigh)) continue;
    if (row.Kind >= 0 && LinkedItemKind(model) != row.Kind) continue;
    return row;
  }
  return kLinkedAttachDefault;
}

bool LinkedSkippedForSubType(const OBJECT& owner, int model) {
  if (owner.SubType != 374 && owner.SubType != 375) return false;
  return LinkedInRange(model, 7448, 7454) || LinkedInRange(model, 7484, 7491) || LinkedInRange(model, 7497, 7498) ||
         model == 7583;
}

void LinkedCopyMatrix(const client::Matrix34 in, client::Matrix34 out) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) out[r][c] = in[r][c];
}

// The back-wing placement: false when a bone it needs is missing.
bool LinkedPlaceBackWing(OBJECT& owner, const ItemAnchorRow& row, int itemIndex, int model, assets::BMD& item) {
  client::Matrix34 m = {{-1, 0, 0, -row.Offset[0]}, {0, -1, 0, -row.Offset[1]}, {0, 0, 1, row.Offset[2]}};
  // Three of the wings sit 24 higher along the bone's z axis: for 6330 the translation goes from
  // -50.543392 to -26.543392.
  if (itemIndex == 6324 || itemIndex == 6328 || itemIndex == 6330) m[2][3] += 24.0f;
  const client::Matrix34* bone47 = owner.GetBoneTransform(47);
  if (bone47 == nullptr) return false;
  client::Matrix34 b;
  LinkedCopyMatrix(*bone47, b);
  // Bone 19 is required for these two items even if the model is neither 7632 nor 7634; without it
  // the wing is not drawn.
  if (itemIndex == 6328 || itemIndex == 6330) {
    const client::Matrix34* bone19 = owner.GetBoneTransform(19);
    if (bone19 == nullptr) return false;
    if (model == 7632 || model == 7634) {
      // Slides the copy of bone 47 along its own z axis until it is level with bone 19; the
      // owner's real bone does not move. Dividing by the squared length keeps the projection right
      // for a scaled bone, and the test prevents a division by zero. With axis (0, 0, 1), bone 47
      // at z 100 and bone 19 at z 120, d is 20 and the origin moves to z 120.
      const float axis[3] = {b[0][2], b[1][2], b[2][2]};
      const float len2 = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
      if (len2 > 0.0f) {
        float d = 0.0f;
        for (int k = 0; k < 3; ++k) d += ((*bone19)[k][3] - b[k][3]) * axis[k];
        d /= len2;
        for (int k = 0; k < 3; ++k) b[k][3] += axis[k] * d;
      }
    }
  }
  client::ConcatMatrix34(b, m, ParentMatrix);
  for (int k = 0; k < 3; ++k) item.BodyOrigin[k] = owner.Position[k];
  return true;
}

// The owner's model must exist for the bone-follow placement. The bone's
// translation reaches the item through the parent matrix, so the offset is
// only turned into the bone's frame here: taking the translation into the
// origin as well would hang the item a second bone length away.
bool LinkedPlaceOnBone(OBJECT& owner, int linkBone, const float offset[3], assets::BMD& item) {
  const assets::BMD* ownerModel = FindLoadedModel(owner.Type);
  const client::Matrix34* bone = owner.GetBoneTransform(linkBone);
  if (ownerModel == nullptr || bone == nullptr) return false;
  float p[3];
  client::RotateVector(offset, *bone, p);
  LinkedCopyMatrix(*bone, ParentMatrix);
  for (int k = 0; k < 3; ++k) item.BodyOrigin[k] = p[k] * ownerModel->ModelScale + owner.Position[k];
  return true;
}

// The whole attachment goes into ParentMatrix here, so BodyOrigin is the owner's plain position.
bool LinkedPlaceWithAttachMatrix(CHARACTER& c, OBJECT& owner, int linkBone, int model, const float offset[3],
                           bool noMirror, assets::BMD& item) {
  client::Matrix34 m;
  BuildLinkedItemAttachMatrix(c.MonsterIndex, c.Class, model, offset, noMirror, m, &item.ModelScale);
  const client::Matrix34* bone = owner.GetBoneTransform(linkBone);
  if (bone == nullptr) return false;
  client::ConcatMatrix34(*bone, m, ParentMatrix);
  for (int k = 0; k < 3; ++k) item.BodyOrigin[k] = owner.Position[k];
  return true;
}

// True makes the caller skip PlayAnimation, so the part keeps its frame. Buff 61 or 72 freezes any
// model. Otherwise only models from MODEL_BOW to just below MODEL_STAFF freeze, and only under an
// attach matrix; 3375 and the kind 8 models above 3377 still move.
bool LinkedAnimationFrozen(const OBJECT& owner, bool useAttachMatrix, int model) {
  if (owner.Buffs.HasBuff(61) || owner.Buffs.HasBuff(72)) return true;
  if (!useAttachMatrix || !LinkedInRange(model, MODEL_BOW, MODEL_STAFF - 1) || model == 3375) return false;
  return !(model > 3377 && LinkedItemKind(model) == 8);
}

// Model 2350 shows the frame of the world clock, the same for every wearer.
void LinkedPoseFromWorldTime(assets::BMD& item, _PART_t& part) {
  // Replaces the frames PlayAnimation may have just advanced, so the call has to come after it and
  // before the pose is built. With fewer than two keys nothing is changed.
  if (item.NumActions < 1 || item.Actions.empty() || item.Actions[0].NumKeys < 2) return;
  item.CurrentAction = 0;
  part.PriorAction = 0;
  const double t = client::WorldTimeMs;
  if (!std::isfinite(t) || t < 0.0) return;
  const int keys = item.Actions[0].NumKeys;
  // The clock moves one key every 160 ms. With 4 keys at 560 ms x is 3.5: the prior frame becomes
  // 3 and the frame 0.5, which is the fraction plus the next key, wrapped from 4 to 0.
  const double x = std::fmod(t * 0.00625, static_cast<double>(keys));
  const double whole = std::floor(x);
  part.PriorAnimationFrame = static_cast<float>(whole);
  part.AnimationFrame = static_cast<float>((x - whole) + std::fmod(whole + 1.0, static_cast<double>(keys)));
}

}  // namespace

// The table is built by the first call, even one whose model is out of range. Wearers of the same
// model get the same record, so it has to be refilled before each draw.
OBJECT* LinkObject(int model) {
  // LinkObjects, one block, so the part passes can tell a linked item's record
  // by its address.
  static const std::unique_ptr<OBJECT[]> records = [] {
    auto table = std::make_unique<OBJECT[]>(kLinkObjectCount);
    SetLinkObjectTable(table.get(), kLinkObjectCount);
    return table;
  }();
  if (model < 0 || model >= kLinkObjectCount) return nullptr;
  return &records[static_cast<size_t>(model)];
}

const ItemAnchorRow* FindItemAnchor(int itemIndex) {
  for (const ItemAnchorRow& row : ItemAnchorTable)
    if (row.ItemIndex == itemIndex) return &row;
  return nullptr;
}

bool IsFistWeapon(int classCode, int model) {
  // Only the low four bits give the base class, so a code of 0x16 counts as 6 too.
  if ((classCode & 0x0F) != 6) return false;
  return model == 1304 || model == 1305 || model == 1816 || model == 1817 || model == 1819 ||
         LinkedInRange(model, 2328, 2332);
}

bool IsNeverLinkedModel(int model) {
  return model == 7990 || model == 7497 || model == 7583 || LinkedItemKind(model) == 14;
}

void BuildLinkedItemAttachMatrix(int monsterIndex, int classCode, int model, const float offset[3], bool noMirror,
                                 client::Matrix34 out, float* bodyScale) {
  const LinkedAttachRow& row = FindLinkedAttachRow(monsterIndex, model);
  float angles[3] = {row.Angles[0], row.Angles[1], row.Angles[2]};
  // Here the offset argument carries angles; other models ignore it. The copy comes before the
  // mirror so that its z angle is flipped as well.
  if (model == assets::MODEL_SWORD_35_WING) CopyVector(offset, angles);
  float t[3] = {row.Translation[0], row.Translation[1], row.Translation[2]};
  const bool fist = IsFistWeapon(classCode, model);
  // Model 1304 on base class 6 matches no row and starts from (-20, 5, 40). The shift gives (-20,
  // 15, 65), and the mirror, when it applies, (20, 22, 65) with angles (70, 0, -90).
  if (fist) {
    t[1] += 10.0f;
    t[2] += 25.0f;
    if (bodyScale != nullptr) *bodyScale = 0.9f;
  }
  // Models from MODEL_SHIELD to just below MODEL_HELM, and model 3372, keep the same placement on
  // both sides.
  if (!noMirror && !LinkedInRange(model, MODEL_SHIELD, MODEL_HELM - 1) && model != 3372) {
    if (fist) t[1] += 7.0f;
    angles[2] = -angles[2];
    t[0] = -t[0];
  }
  client::EulerDegreesToMatrix(angles, out);
  for (int k = 0; k < 3; ++k) out[k][3] = t[k];
}

void RenderLinkedItem(float offsetX, float offsetY, float offsetZ, CHARACTER* character, _PART_t* part, int model,
                      int level, int excellentOption, bool useAttachMatrix, int translate, int renderFlags,
                      bool noMirror) {
  client::FrameProfilerStage stage("c_link");
  if (character == nullptr || part == nullptr) return;
  CHARACTER& c = *character;
  OBJECT& owner = c.Object;
  assets::BMD* itemModel = FindLoadedModel(model);
  OBJECT* linkRecord = LinkObject(model);
  if (itemModel == nullptr || linkRecord == nullptr) return;
  if (LinkedSkippedForSubType(owner, model) || IsNeverLinkedModel(model) || owner.Buffs.HasBuff(18)) return;
  assets::BMD& item = *itemModel;
  OBJECT& link = *linkRecord;

  item.HideSkin = 0;
  // Has to precede the placement, where a fist weapon under an attach matrix replaces this scale
  // with 0.9.
  item.ModelScale = owner.Scale;
  item.CurrentAction = part->CurrentAction;
  item.RootHeight = 0.0f;
  item.PerVertexLight = 0;
  link.Type = model;
  SetupObjectDefaults(link);
  link.Buffs = owner.Buffs;
  if (model == 7487) part->PlaySpeed = 0.15f;
  int flags = renderFlags;
  if (LinkedInRange(c.MonsterIndex, 529, 539)) flags = CurrentWorld() == 65 ? 0x40002 : 0x40042;

  const int index = model - MODEL_ITEM;
  const ItemAnchorRow* row = FindItemAnchor(index);
  const CustomWingEntry* wing = CGMItemWings::GetInstance().FindWing(index);
  const float offset[3] = {offsetX, offsetY, offsetZ};
  bool placed = false;
  // The anchored placement needs an anchor row, a wing entry of effect class 2, bone 47 and no
  // attach matrix all at once. An item that misses one of these is placed by the other helpers,
  // which do not use the anchor's offset.
  if (row != nullptr && wing != nullptr && wing->effectClass == 2 && part->LinkBone == 47 && !useAttachMatrix)
    placed = LinkedPlaceBackWing(owner, *row, index, model, item);
  else if (!useAttachMatrix)
    placed = LinkedPlaceOnBone(owner, part->LinkBone, offset, item);
  else
    placed = LinkedPlaceWithAttachMatrix(c, owner, part->LinkBone, model, offset, noMirror, item);
  // After a failed placement ParentMatrix may still belong to an earlier item, so nothing may be
  // posed under it.
  if (!placed) return;
  assets::SetParentBoneMatrix(item, ParentMatrix, nullptr, nullptr);

  SetVector(link.Angle, 0.0f, 0.0f, 0.0f);
  if (model == 404) {
    item.HeadBone = 0;
    link.Angle[2] = static_cast<float>(client::WorldTimeMs);
  }
  // Pins the item's frames while the player model is in frames 5 to 10 of these actions.
  // PlayAnimation comes after and moves on from the pinned frames unless the item is frozen.
  if ((c.Skill == 52 || c.Skill == 416) && owner.Type == MODEL_PLAYER && LinkedInRange(owner.CurrentAction, 38, 155) &&
      owner.AnimationFrame >= 5.0f && owner.AnimationFrame <= 10.0f) {
    part->PriorAnimationFrame = 2.0f;
    part->AnimationFrame = 3.2f;
  }
  if (part->Type == 7454 && c.SafeZone != 0) item.CurrentAction = 1;
  if (!LinkedAnimationFrozen(owner, useAttachMatrix, model))
    assets::PlayAnimation(item, &part->AnimationFrame, &part->PriorAnimationFrame, &part->PriorAction,
                          part->PlaySpeed);
  CopyVector(item.BodyOrigin, link.Position);
  if (model == 2350) LinkedPoseFromWorldTime(item, *part);

  assets::Animation(item, assets::SharedBoneBuffer, part->AnimationFrame, part->PriorAnimationFrame,
                    part->PriorAction, link.Angle, link.Angle, true, true);
  float blend = 0.0f;
  // For 2330 bone 0 is moved nine tenths of the way to bone 2, which needs at least three bones
  // and has to happen between the pose and the transform, since both use the shared buffer.
  if (IsFistWeapon(c.Class, model) && !useAttachMatrix) {
    blend = 0.9f;
    if (model == 2330 && item.NumBones > 2)
      assets::LerpBoneTranslation(assets::SharedBoneBuffer[0], assets::SharedBoneBuffer[2], 0.9f);
  }
  assets::OrientedBox box;
  assets::Transform(item, assets::SharedBoneBuffer, link.BoundingBoxMin, link.BoundingBoxMax, box, translate != 0,
                    blend);
  flags |= (c.MonsterIndex == 67 || c.MonsterIndex == 137) ? 0x102 : 0x2;

  ICharacterAttachmentServices& services = CharacterAttachmentServices();
  bool cloth = false;
  // The services are asked for cloth only after the local tests pass, so items without an anchor
  // row never reach them here.
  if (row != nullptr && !c.CrowdFarPlayer && !client::IsLowSpecClothDisabled() && services.HasAttachedPhysics(owner))
    cloth = services.HasClothFor(index, owner);
  services.ApplyCustomItemEffects(owner, item, index, assets::SharedBoneBuffer);

  // The old values are put back rather than cleared, so a draw nested in another leaves the outer
  // one's flags intact. A return added before the restore would leak this item's flags.
  const uint8_t savedBackWing = LinkedBackWingDraw;
  const uint8_t savedCloth = LinkedClothActive;
  LinkedBackWingDraw = row != nullptr ? 1 : 0;
  LinkedClothActive = cloth ? 1 : 0;
  RenderPartEffect(link, model, c.PartLight, owner.Alpha, level << 3, excellentOption, 0, 0, flags);
  // The random factor lies between 0.35 and 0.495, in steps of 0.005.
  const LinkedItemDraw draw{c, owner, link, item, model, static_cast<float>(RandomBelow(30) + 70) * 0.005f};
  RenderLinkedItemEffects(draw);
  services.ApplyModelEffectTable(model, item, link);
  LinkedBackWingDraw = savedBackWing;
  LinkedClothActive = savedCloth;
}

}  // namespace qx::world
