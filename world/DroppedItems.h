// Items lying on the ground: a fixed table of 1000 records, each an item
// record and the world object that shows it, keyed by the wire index. A
// record is filled from the 12 item bytes of the item-viewport answer, given
// its model, resting pose, name and name colour class, and cleared on world
// load, revival, teleport and logout.
#pragma once

#include <cstdint>

#include "assets/InventoryItem.h"
#include "world/DroppedItemSteps.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

inline constexpr int kMaxDroppedItems = 1000;
inline constexpr int kDroppedItemNameSize = 80;

struct DroppedItem {
  uint16_t Key = 0;
  assets::ITEM Item;
  OBJECT Object;  // Live tells whether the record is in use
  char Name[kDroppedItemNameSize] = {};
  int NameColor = 0;  // an item-name colour class (0 white, 1 light blue, 2 red, 3 gold, 4 green, ...)
  int NameBold = 0;   // 1 draws the name in the emphasised font
  // Where the name is shown: the screen pixel 30 units above the item, stored
  // by the dropped-item pass.
  int16_t NameScreenX = 0;
  int16_t NameScreenY = 0;
};

// The record of index 0..999; null for any other index.
DroppedItem* GetDroppedItem(int index);

// Fills the record from the 12 item bytes; position (x, y, z) may be null. A
// new drop (bit 15 of the wire key) falls from above with a sound.
void CreateDroppedItem(DroppedItem& record, const uint8_t* itemBytes, const float* position, bool newDrop);
// Recomputes NameColor, NameBold and Name.
void SetDroppedItemName(DroppedItem& record);
// The resting angles and scale of an item object by its model.
int SetDroppedItemPose(OBJECT& object);
// The height an item object rests at over the ground beneath it.
float DroppedItemFloor(const OBJECT& object);
// True once the item object has come down to its resting height.
bool DroppedItemLanded(const OBJECT& object);

}  // namespace qx::world
