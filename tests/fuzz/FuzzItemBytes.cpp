// Item bytes of the item-viewport answer with the item table record of their
// type: any 12 bytes and any 140-byte record go through the conversion, the
// prices of every mode and the dropped item's name, which stays terminated
// inside its field with at most eight options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/fuzz/FuzzTarget.h"
#include "world/DroppedItems.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemPrices.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/ItemValueConversion.h"

// Input: 12 item bytes, a flags byte (bit 0 new drop), then the item table
// record of the bytes' type (zero-filled when short).
QX_FUZZ_TARGET(FuzzItemBytes)(const uint8_t* data, size_t size) {
  using namespace qx::world;
  uint8_t bytes[12] = {};
  if (size > 0) std::memcpy(bytes, data, size < 12 ? size : 12);
  const uint8_t flags = size > 12 ? data[12] : 0;
  uint8_t record[kItemAttributeRecordSize] = {};
  if (size > 13) std::memcpy(record, data + 13, size - 13 < sizeof record ? size - 13 : sizeof record);

  const int type = GetItemTypeFromBytes(bytes);
  CGMItemMng& table = CGMItemMng::GetInstance();
  ReadItemAttributeRecord(record, table.GetItemAttribute(type));

  DroppedItem* drop = GetDroppedItem(bytes[11] % kMaxDroppedItems);
  const float position[3] = {128.0f * 100.0f, 128.0f * 100.0f, 0.0f};
  CreateDroppedItem(*drop, bytes, position, (flags & 1) != 0);
  if (std::memchr(drop->Name, '\0', sizeof drop->Name) == nullptr) std::abort();
  if (drop->Item.SpecialNum > qx::assets::kItemSpecialOptions) std::abort();

  qx::assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.ExcellentOption = bytes[3];
  item.AncientOption = bytes[4];
  item.Durability = bytes[2];
  ConvertItemValues(item, bytes[1], bytes[3], bytes[4]);
  if (item.SpecialNum > qx::assets::kItemSpecialOptions) std::abort();
  for (int mode = 0; mode < 3; ++mode) (void)CalculateItemPrice(item, mode);

  table.GetItemAttribute(type) = ITEM_ATTRIBUTE{};
  return 0;
}
