#include "world/items/ItemBytes.h"

#include "world/items/ItemSystemServices.h"
#include "world/items/ItemValueConversion.h"

namespace qx::world {

void ReadItemBytes(assets::ITEM& item, const uint8_t* b) {
  item = assets::ITEM{};
  item.Type = static_cast<int16_t>(GetItemTypeFromBytes(b));
  item.Level = b[1];
  item.Durability = b[2];
  item.ExcellentOption = b[3];
  item.AncientOption = b[4];
  item.ItemFlag = (b[5] >> 3) & 1;
  item.ItemFlag2 = (b[5] >> 1) & 1;
  item.ItemFlag3 = (b[5] >> 2) & 1;
  for (int i = 0; i < assets::kItemExtraBytes; ++i) item.ExtraBytes[i] = b[7 + i];
  if (GetSocketItemManager().IsSocketItem(item)) {
    item.SocketBonus = b[6];
  } else {
    item.HarmonyOption = static_cast<uint8_t>(b[6] >> 4);
    item.HarmonyLevel = static_cast<uint16_t>(b[6] & 0x0F);
  }
  ConvertItemValues(item, b[1], b[3], b[4]);
}

assets::ITEM ItemFromBytes(const uint8_t* bytes) {
  assets::ITEM item;
  ReadItemBytes(item, bytes);
  return item;
}

ItemBytes BuildItemBytes(const assets::ITEM& item) {
  const int type = static_cast<uint16_t>(item.Type);
  ItemBytes b{};
  b[0] = static_cast<uint8_t>(type & 0xFF);
  b[1] = static_cast<uint8_t>(item.Level & 0xFF);
  b[2] = item.Durability;
  b[3] = static_cast<uint8_t>((item.ExcellentOption & 0x7F) | ((type & 0x100) != 0 ? 0x80 : 0));
  b[4] = item.AncientOption;
  uint8_t flags = static_cast<uint8_t>((type >> 5) & 0xF0);
  if (item.ItemFlag == 1) flags |= 0x08;
  if (item.ItemFlag2 == 1) flags |= 0x02;
  if (item.ItemFlag3 == 1) flags |= 0x04;
  b[5] = flags;
  if (GetSocketItemManager().IsSocketItem(item))
    b[6] = item.SocketBonus;
  else
    b[6] = static_cast<uint8_t>(((item.HarmonyOption & 0x0F) << 4) | (item.HarmonyLevel & 0x0F));
  for (int i = 0; i < assets::kItemExtraBytes; ++i) b[7 + i] = item.ExtraBytes[i];
  return b;
}

}  // namespace qx::world
