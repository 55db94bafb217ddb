// Turns an item's type and its level, excellent and set bytes into the values
// the client shows and calculates with: damage, magic power, blocking and
// defences grown with the level, the stat and level requirements and the
// special options.
#pragma once

#include <cstdint>

#include "world/character/ItemAttributes.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

// One option of EvaluateCustomOptionRows: an option code and its value.
struct CustomOptionCode {
  int32_t code = 0;
  int32_t value = 0;
};

// Fills the item (its type set; its stored excellent and set bytes are read too).
void ConvertItemValues(assets::ITEM& item, int levelByte, int excellentByte, int setByte);
// The same from a table record the caller gives (an item table of its own).
void ConvertItemValues(assets::ITEM& item, const ITEM_ATTRIBUTE& attr, int levelByte, int excellentByte, int setByte);
// byte 0 + 256 when bit 7 of byte 3 is set + 512 × (byte 5 >> 4).
int GetItemTypeFromBytes(const uint8_t* bytes);
// The types whose magic power does not gain twice the level.
bool IsFlatMagicPowerType(int itemType);
// The custom option rows of a type that apply; -1 when the type has no entry
// or level > 15, addLevel > 7 or excellent > 63.
int EvaluateCustomOptionRows(int itemType, int level, int skillFlag, int luckFlag, int addLevel, int excellent,
                             CustomOptionCode* out, int capacity);

}  // namespace qx::world
