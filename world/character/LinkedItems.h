// Items that hang on a bone of a character (hand weapons, things carried on
// the back, wings, the helper item, NPC props): the per-model drawing
// records, the fixed anchors of the back wings, the attach matrices and the
// draw itself, which poses the item in the owner bone's frame, animates it,
// draws it through the part level passes and decorates it.
#pragma once

#include <cstdint>

#include "app/Matrix34.h"

namespace qx::world {

class CHARACTER;
class OBJECT;
class _PART_t;

// One record per model number: the model table's size.
inline constexpr int kLinkObjectCount = 12033;

// The drawing record of every linked item of the model (null outside the
// table); the table is built on first use, registered with the part passes
// as the link-object table, and kept for the run.
OBJECT* LinkObject(int model);

// A back wing's fixed anchor: the item index, its bone and its offset.
struct ItemAnchorRow {
  int32_t ItemIndex = 0;
  int32_t Bone = 0;
  float Offset[3] = {};
};
// The anchor row of an item index, or null.
const ItemAnchorRow* FindItemAnchor(int itemIndex);

// Set while a linked item is drawn, restored after: the item has an anchor
// row, and a running cloth replaces some of its mesh groups.
extern uint8_t LinkedBackWingDraw;
extern uint8_t LinkedClothActive;
// The matrix the last linked item was posed under (owner bone × attach matrix).
extern client::Matrix34 ParentMatrix;

// Base class 6 holds the model as a fist weapon.
bool IsFistWeapon(int classCode, int model);
// Never drawn as a linked item: models 7990, 7497, 7583 and items of kind 14.
bool IsNeverLinkedModel(int model);

// The attach-matrix placement of a model: the rotation from the table's
// angles (model 736 takes offset as its angles) with its translation column,
// the fist-weapon shift and, unless noMirror, the mirror for the second side.
// bodyScale receives 0.9 for a fist weapon and is left alone otherwise.
void BuildLinkedItemAttachMatrix(int monsterIndex, int classCode, int model, const float offset[3], bool noMirror,
                                 client::Matrix34 out, float* bodyScale);

// Draws the item model on the character's bone part->LinkBone (see the
// header comment); nothing for a missing model, owner model or bone.
void RenderLinkedItem(float offsetX, float offsetY, float offsetZ, CHARACTER* character, _PART_t* part, int model,
                      int level, int excellentOption, bool useAttachMatrix, int translate, int renderFlags,
                      bool noMirror);

}  // namespace qx::world
