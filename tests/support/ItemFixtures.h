// Item records for the item rule tests: a type with its level, durability,
// options and time-limit flags set as a case names them.
#pragma once

#include "assets/InventoryItem.h"

namespace qx::test {

struct ItemFixture {
  int type = 0;
  int level = 0;
  int durability = 0;
  int excellent = 0;
  int ancient = 0;
  bool timeLimited = false;
  bool expired = false;
};

inline assets::ITEM MakeItem(const ItemFixture& f) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(f.type);
  item.Level = (f.level & 15) << 3;
  item.Durability = static_cast<uint8_t>(f.durability);
  item.ExcellentOption = static_cast<uint8_t>(f.excellent);
  item.AncientOption = static_cast<uint8_t>(f.ancient);
  item.PeriodItem = f.timeLimited ? 1 : 0;
  item.PeriodExpired = f.expired ? 1 : 0;
  return item;
}

inline assets::ITEM MakeItem(int type, int level = 0) { return MakeItem(ItemFixture{type, level}); }

}  // namespace qx::test
