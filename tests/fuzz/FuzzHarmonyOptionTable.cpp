// The harmony option table: any bytes are read as the 30 records or refused
// as a whole when short, without a crash; names stay within their field and
// every query, at any level and option, stays inside the table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/InventoryItem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/items/JewelHarmonyInfo.h"

QX_FUZZ_TARGET(FuzzHarmonyOptionTable)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  const std::vector<uint8_t> bytes(data, data + size);
  qx::world::JewelHarmonyInfo table;
  const bool accepted = table.LoadBytes(bytes);
  if (accepted != (size >= static_cast<size_t>(qx::world::kHarmonyFileSize))) std::abort();
  for (const qx::world::HarmonyOptionRecord& record : table.Records())
    if (record.name.size() > 60 || (!accepted && record.number != -1)) std::abort();
  const int types[] = {0, 2600, 3100, 6144, -1};
  for (int type : types) {
    for (int option = 0; option <= 12; ++option) {
      for (int level : {0, 7, 13, 14, 255}) {
        qx::assets::ITEM item;
        item.Type = static_cast<int16_t>(type);
        item.HarmonyOption = static_cast<uint16_t>(option);
        item.HarmonyLevel = static_cast<uint16_t>(level);
        for (int query = 0; query <= 3; ++query) {
          qx::world::HarmonyOptionEffect effect;
          table.GetItemOption(effect, item, query);
          if (level > 13 && (effect.attackSet | effect.defenceSet | effect.requirementSet) != 0) std::abort();
        }
        int32_t value = 0;
        if (table.ValueAt(qx::world::GetHarmonyItemKind(type), option, level, value) && level > 13) std::abort();
      }
    }
  }
  return 0;
}
