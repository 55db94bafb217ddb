// The demo hero's items as the client reads them: no item carries sockets
// (their socket bytes end the list at once), so the inventory's socket label
// stays grey until the hero wears a socket item.
#include <gtest/gtest.h>

#include "assets/InventoryItem.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "world/items/ItemBytes.h"

namespace qx::test {
namespace {

TEST(SampleHeroItems, TheSampleItemsCarryNoSockets) {
  for (const std::vector<InventoryRecord>& bag : {SampleHeroInventory(), SampleBowHeroInventory()})
    for (const InventoryRecord& record : bag) {
      assets::ITEM item;
      world::ReadItemBytes(item, record.item.data());
      EXPECT_EQ(item.SocketCount, 0) << "the item at " << record.position;
    }
}

}  // namespace
}  // namespace qx::test
