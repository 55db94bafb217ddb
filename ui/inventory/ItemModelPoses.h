// The items whose window model is not their own item model, or not at its
// own pose: potions, boxes, tickets and armour pieces that show an extra
// model of the model table at a level, with the angles, anchor and scale
// that model sits at, and the fireworks whose model follows its level.
#pragma once

namespace qx::ui {

// What a pose row changes; what it leaves as the item's script pose is
// marked by the has* flags (a model of -1 keeps the item's model).
struct ItemModelPose {
  int model = -1;
  bool hasAngles = false;
  float angles[3] = {0, 0, 0};  // degrees about x, y and z
  bool hasAnchor = false;
  float anchor[2] = {0, 0};  // horizontal and vertical ratio of the rectangle
  float scale = 0;           // 0 keeps the script scale
  bool clearsLevel = false;  // the model is drawn with level word -1
};

// The pose row of an item type (group * 512 + index) at its level word (the
// level is the word shifted right by 3); null when the item keeps its pose.
const ItemModelPose* FindItemModelPose(int itemType, int levelWord);

// The model number an item's model is drawn with: the item type + 1304, or
// the pose row's model.
int PosedItemModelNumber(int itemType, int levelWord);

// The model that stands for a model number at a level word: the fireworks'
// model shows one extra model at level 0 and another at level 2.
int ShownItemModel(int model, int levelWord);

// The model an item is drawn with at its level word, after its pose row and
// the fireworks' levels; the level word becomes -1 for a row drawn without
// a level.
int ChooseItemModel(int itemType, int& levelWord);

}  // namespace qx::ui
