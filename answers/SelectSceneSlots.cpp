/*
 * Answers, without any state, where selection scene characters stand and which world is loaded. A
 * layout number outside 1 to 4 takes the default branch in all three functions.
 */
#include "answers/SelectSceneSlots.h"

namespace qx::network {

namespace {

constexpr SlotPlace kLayout2[kSelectSlots] = {
    {12880, 15046, 100}, {12863, 15251, 75}, {12974, 15425, 50}, {13151, 15533, 25}, {13349.6f, 15527, 0}};
constexpr SlotPlace kLayout3[kSelectSlots] = {
    {22628, 15012, 100}, {22700, 15201, 75}, {22840, 15355, 50}, {23019, 15443, 25}, {23211.6f, 15467, 0}};
constexpr SlotPlace kDefaultLayout[kSelectSlots] = {
    {8008, 18885, 115}, {7986, 19145, 90}, {8046, 19400, 75}, {8133, 19645, 60}, {8282, 19845, 35}};
// Layout 4 has no place per slot: all characters but the first or new one share a single spot.
constexpr SlotPlace kLayout4First = {14138, 12504, 90};
constexpr SlotPlace kLayout4Others = {8046, 19400, 90};

}  // namespace

bool SelectSlotPlace(int layout, int slot, bool firstOrNew, SlotPlace& out) {
  // This check guards the table indexing below, and out stays untouched on false.
  if (slot < 0 || slot >= kSelectSlots) return false;
  switch (layout) {
    case 1:
      // Slot 0 gives (0, -50) at -15 degrees, slot 2 gives (200, 50) at 15.
      out = SlotPlace{100.0f * slot, 50.0f * slot - 50.0f, 15.0f * (slot - 1)};
      return true;
    case 2:
      out = kLayout2[slot];
      return true;
    case 3:
      out = kLayout3[slot];
      return true;
    case 4:
      out = firstOrNew ? kLayout4First : kLayout4Others;
      return true;
    default:
      out = kDefaultLayout[slot];
      return true;
  }
}

int CharacterSceneWorld(int layout) {
  switch (layout) {
    case 1:
      return -1;
    case 2:
      return 54;
    case 3:
      return 78;
    case 4:
      return 93;
    default:
      return 74;
  }
}

bool UnknownSlotEndsList(int layout) { return layout != 1 && layout != 4; }

}  // namespace qx::network
