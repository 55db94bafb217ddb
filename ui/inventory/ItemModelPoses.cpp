/*
 * Picks the model number, and where a row says so the angles, anchor and scale, for items that a
 * constant table singles out by type and level. ChooseItemModel joins the steps: it finds the row,
 * takes the row's model or the item's own, clears the level word if the row asks for it, then lets
 * the fireworks model follow the level. Nothing here keeps state, so results depend on the
 * arguments alone.
 */
#include "ui/inventory/ItemModelPoses.h"

#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int PosedItemType(int group, int index) { return group * 512 + index; }
constexpr int kPoseAnyLevel = -1;
// The number item 14/12 gets without a substitute: 1304 + 14 * 512 + 12 = 8484.
constexpr int kPosedFireworksModel = 8484;  // 14/12
constexpr int kPosedFireworksLevelTwoModel = 9523;

// Both ranges include their ends. An any-level row is recognised by firstLevel alone.
struct ItemPoseRow {
  int firstItem, lastItem;
  int firstLevel, lastLevel;  // kPoseAnyLevel: every level
  ItemModelPose pose;
};

// These builders set each has flag together with its values, so a row cannot carry angles or an
// anchor that its flag denies. A scale of 0 keeps the script scale.
constexpr ItemModelPose PoseModelOnly(int model) { return {model, false, {}, false, {}, 0, false}; }
constexpr ItemModelPose PoseWhole(int model, float ax, float ay, float az, float hx, float hy, float scale) {
  return {model, true, {ax, ay, az}, true, {hx, hy}, scale, false};
}
constexpr ItemModelPose PoseAngles(int model, float ax, float ay, float az, float scale) {
  return {model, true, {ax, ay, az}, false, {}, scale, false};
}
constexpr ItemModelPose PoseAnchor(int model, float hx, float hy) {
  return {model, false, {}, true, {hx, hy}, 0, false};
}
// Wraps another builder's pose, which it takes by value, and changes nothing but the level flag.
constexpr ItemModelPose PoseUnleveled(ItemModelPose pose) {
  pose.clearsLevel = true;
  return pose;
}

// The first row whose item and level hold the item decides.
constexpr ItemPoseRow kPoseRows[] = {
    {PosedItemType(8, 59), PosedItemType(8, 59), kPoseAnyLevel, kPoseAnyLevel, PoseModelOnly(738)},
    {PosedItemType(8, 83), PosedItemType(8, 83), kPoseAnyLevel, kPoseAnyLevel, PoseModelOnly(738)},
    {PosedItemType(8, 60), PosedItemType(8, 60), kPoseAnyLevel, kPoseAnyLevel, PoseModelOnly(739)},
    {PosedItemType(8, 61), PosedItemType(8, 61), kPoseAnyLevel, kPoseAnyLevel, PoseModelOnly(740)},
    {PosedItemType(8, 73), PosedItemType(8, 73), kPoseAnyLevel, kPoseAnyLevel, PoseModelOnly(760)},
    {PosedItemType(13, 11), PosedItemType(13, 11), 1, 1, PoseAnchor(9540, 0.5f, 0.5f)},
    {PosedItemType(13, 14), PosedItemType(13, 14), 1, 1, PoseWhole(9538, -90, 0, 0, 0.55f, 0.85f, 0.002f)},
    {PosedItemType(13, 19), PosedItemType(13, 19), 0, 0, PoseWhole(3874, 180, 270, 15, 0.5f, 0.5f, 0.001f)},
    {PosedItemType(13, 19), PosedItemType(13, 19), 1, 1, PoseWhole(1323, 180, 270, 15, 0.7f, 0.8f, 0.001f)},
    {PosedItemType(13, 19), PosedItemType(13, 19), 2, 2, PoseWhole(3370, 90, 180, 20, 0.7f, 0.7f, 0.0015f)},
    {PosedItemType(13, 20), PosedItemType(13, 20), 0, 0, PoseAngles(9537, 270, 0, 0, 0)},
    {PosedItemType(13, 20), PosedItemType(13, 20), 1, 3, PoseWhole(9536, 255, 160, 0, 0.5f, 0.8f, 0.0028f)},
    {PosedItemType(14, 9), PosedItemType(14, 9), 1, 1, PoseWhole(9529, 270, 0, 0, 0.5f, 0.8f, 0.0025f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 1, 1, PoseAngles(9526, 270, -10, 0, 0.0025f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 2, 2, PoseAngles(9527, 270, 0, 0, 0.0025f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 3, 3, PoseWhole(9528, 270, 90, 0, 0.5f, 0.5f, 0.0039f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 13, 13, PoseWhole(9528, 270, 90, 0, 0.5f, 0.5f, 0.0039f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 5, 5, PoseAngles(9530, 270, -10, 0, 0.0015f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 6, 6, PoseAngles(9531, 270, -10, 0, 0.0019f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 8, 12, PoseAngles(9532, 270, -10, 0, 0.001f)},
    {PosedItemType(14, 11), PosedItemType(14, 11), 14, 15, PoseWhole(9529, 270, 0, 0, 0.5f, 0.8f, 0.0025f)},
    {PosedItemType(14, 12), PosedItemType(14, 12), 1, 1, PoseAngles(-1, 270, -90, 0, 0.0035f)},
    {PosedItemType(14, 21), PosedItemType(14, 21), 1, 1, PoseWhole(9533, -90, -20, -20, 0.4f, 0.8f, 0.0015f)},
    {PosedItemType(14, 21), PosedItemType(14, 21), 2, 2, PoseWhole(9533, 270, 0, 0, 0.4f, 0.8f, 0.0015f)},
    {PosedItemType(14, 21), PosedItemType(14, 21), 3, 3, PoseWhole(-1, -90, -10, 0, 0.5f, 0.5f, 0.002f)},
    {PosedItemType(14, 23), PosedItemType(14, 23), 1, 1, PoseUnleveled(PoseAngles(9534, 250, 140, 0, 0.0012f))},
    {PosedItemType(14, 24), PosedItemType(14, 24), 1, 1, PoseUnleveled(PoseAnchor(9535, 0.5f, 0.8f))},
    {PosedItemType(14, 32), PosedItemType(14, 32), 1, 1, PoseAnchor(9543, 0.5f, 0.45f)},
    {PosedItemType(14, 33), PosedItemType(14, 33), 1, 1, PoseAnchor(9544, 0.5f, 0.57f)},
    {PosedItemType(14, 34), PosedItemType(14, 34), 1, 1, PoseAnchor(9545, 0.5f, 0.57f)},
    {PosedItemType(14, 46), PosedItemType(14, 48), kPoseAnyLevel, kPoseAnyLevel, PoseModelOnly(8518)},
};

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed. Item 14/11
// with word 0x48 has level 9 and meets the row for 8 to 12; at level 4 no row matches and it gets
// null.
const ItemModelPose* FindItemModelPose(int itemType, int levelWord) {
  // The upper bits are not masked off, so a word of -1 gives level -1 and matches any-level rows
  // only.
  const int level = levelWord >> 3;
  for (const ItemPoseRow& row : kPoseRows) {
    if (itemType < row.firstItem || itemType > row.lastItem) continue;
    if (row.firstLevel != kPoseAnyLevel && (level < row.firstLevel || level > row.lastLevel)) continue;
    return &row.pose;
  }
  return nullptr;
}

int PosedItemModelNumber(int itemType, int levelWord) {
  const ItemModelPose* pose = FindItemModelPose(itemType, levelWord);
  // A row with model -1 changes the pose but not the model: 14/12 at level 1 still yields 8484.
  return pose != nullptr && pose->model >= 0 ? pose->model : world::MODEL_ITEM + itemType;
}

int ShownItemModel(int model, int levelWord) {
  if (model != kPosedFireworksModel) return model;
  // Keeps the four level bits in place and ignores the low three, so level 2 reads as 0x10. Levels
  // other than 0 and 2 keep the model.
  const int levelBits = levelWord & 0x78;
  if (levelBits == 0) return assets::MODEL_EVENT;
  if (levelBits == 0x10) return kPosedFireworksLevelTwoModel;
  return model;
}

int ChooseItemModel(int itemType, int& levelWord) {
  const ItemModelPose* pose = FindItemModelPose(itemType, levelWord);
  // Both lookups must come before the level word is overwritten: 14/23 matches its row at level 1,
  // and with -1 it would fall back to its own model.
  const int model = PosedItemModelNumber(itemType, levelWord);
  if (pose != nullptr && pose->clearsLevel) levelWord = -1;
  // Sees the cleared word, which does no harm to the rows that clear it: their models, 9534 and
  // 9535, are not the fireworks'.
  return ShownItemModel(model, levelWord);
}

}  // namespace qx::ui
