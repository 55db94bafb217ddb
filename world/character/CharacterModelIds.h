// The model numbers a character record is built from, in the world's
// namespace: the item kinds, the player's body and its part slots, the faces
// and the monsters. The sources that compare or build such numbers include
// it; the record itself only stores them.
#pragma once

#include "assets/ModelIdsBases.h"

namespace qx::world {

using assets::MODEL_FACE;
inline constexpr int MODEL_FACE_LAST = 292;
using assets::MODEL_PLAYER;
using assets::MODEL_ITEM;
using assets::MODEL_SWORD;
using assets::MODEL_AXE;
using assets::MODEL_MACE;
using assets::MODEL_SPEAR;
using assets::MODEL_BOW;
using assets::MODEL_STAFF;
using assets::MODEL_SHIELD;
using assets::MODEL_HELM;
using assets::MODEL_ARMOR;
using assets::MODEL_PANTS;
using assets::MODEL_GLOVES;
using assets::MODEL_BOOTS;
using assets::MODEL_WING;
using assets::MODEL_HELPER;
using assets::MODEL_POTION;
using assets::MODEL_ETC;
using assets::MODEL_BODY_HELM;
using assets::MODEL_BODY_ARMOR;
using assets::MODEL_BODY_PANTS;
using assets::MODEL_BODY_GLOVES;
using assets::MODEL_BODY_BOOTS;
inline constexpr int MODEL_MONSTER = 777;

}  // namespace qx::world
