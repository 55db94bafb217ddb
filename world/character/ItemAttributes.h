// The per-item attributes the character code reads (two-handed flag, item
// kind), indexed by item type 0..8191. The item tables of the game systems
// fill it; until they exist every record is empty.
#pragma once

#include <cstdint>

namespace qx::world {

struct ITEM_ATTRIBUTE {
  uint8_t TwoHand = 0;
  // 8 and 9 the two ranged weapon kinds, 10 and 11 their ammunition, 75 both.
  uint8_t Kind = 0;
};

class CGMItemMng {
 public:
  static CGMItemMng& GetInstance();
  // The record of index 0..8191; one static empty record for any other index.
  ITEM_ATTRIBUTE& GetItemAttribute(int index);
  int GetItemKind(int index) { return GetItemAttribute(index).Kind; }
  // Empties every record (tests, table reload).
  void Clear();

 private:
  ITEM_ATTRIBUTE records_[8192];
  ITEM_ATTRIBUTE empty_;
};

}  // namespace qx::world
