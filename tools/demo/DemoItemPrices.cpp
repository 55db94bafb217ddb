/*
 * Prices an item by decoding its bytes into the client's item structure and running the world
 * code's price calculation on it. The constructor fills the attribute table that Price looks types
 * up in, and Asked and Paid differ only in the mode they pass.
 */
#include "tools/demo/DemoItemPrices.h"

#include "assets/InventoryItem.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/ItemTableWriter.h"
#include "world/items/ItemBytes.h"
#include "world/items/ItemDurability.h"
#include "world/items/ItemPrices.h"
#include "world/items/ItemValueConversion.h"

namespace qx::demo {

DemoItemPrices::DemoItemPrices() {
  for (const test::ItemTableRow& row : test::SampleItemTableRows()) {
    // The row takes the detour through record bytes because the attribute reader works on a
    // record, not on a row.
    const std::vector<uint8_t> record = test::WriteItemTableRecord(row);
    world::ReadItemAttributeRecord(record.data(), table_[row.type]);
  }
}

uint32_t DemoItemPrices::Price(const test::ItemBytes12& b, int mode) const {
  const int type = world::GetItemTypeFromBytes(b.data());
  const auto found = table_.find(type);
  // A type missing from the table is priced with none_; find leaves the table unchanged, as a
  // const method must.
  const world::ITEM_ATTRIBUTE& attr = found != table_.end() ? found->second : none_;
  // The item as the client builds it from the same bytes.
  assets::ITEM item;
  world::ApplyItemBytes(item, attr, type, b[1], b[2], b[3], b[4], b[5], b[6], b.data() + 7);
  const int maxDurability = world::GetItemMaxDurability(item, attr, item.ItemLevel());
  return world::CalculateItemPrice(item, attr, maxDurability, mode);
}

uint32_t DemoItemPrices::Asked(const test::ItemBytes12& item) const { return Price(item, world::kPriceFull); }

uint32_t DemoItemPrices::Paid(const test::ItemBytes12& item) const { return Price(item, world::kPriceSell); }

std::vector<test::NpcShopWare> DemoItemPrices::Priced(std::vector<test::NpcShopWare> wares) const {
  for (test::NpcShopWare& ware : wares) ware.price = Asked(ware.item);
  return wares;
}

}  // namespace qx::demo
