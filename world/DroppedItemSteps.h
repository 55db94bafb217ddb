// The steps over the whole table of items lying on the ground (clearing it,
// moving the falling drops), apart from the record (world/DroppedItems.h):
// the world load, the answers and the scene's frame call them without
// seeing the item and object records.
#pragma once

namespace qx::world {

// Every record's object to not live.
void ClearDroppedItems();
// One frame of the falling drops: frameFactor is the frame time in 40 ms ticks.
void MoveDroppedItems(float frameFactor);

}  // namespace qx::world
