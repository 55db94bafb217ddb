// Where each slot's character stands in the selection scene, for the five
// layouts the client custom data chooses between.
#pragma once

namespace qx::network {

struct SlotPlace {
  float x = 0.0f;
  float y = 0.0f;
  float angle = 0.0f;  // degrees
};

inline constexpr int kSelectSlots = 5;

// The place of slot in layout; firstOrNew matters only in layout 4 (the
// list's first record and a newly created character stand apart). False
// for a slot outside 0..4, which places nothing.
bool SelectSlotPlace(int layout, int slot, bool firstOrNew, SlotPlace& out);
// The world the character scene loads for the layout.
int CharacterSceneWorld(int layout);
// Whether a slot outside 0..4 ends the list handling (layouts 2, 3 and the
// default) rather than being skipped (layouts 1 and 4).
bool UnknownSlotEndsList(int layout);

}  // namespace qx::network
