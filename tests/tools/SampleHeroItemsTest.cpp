// The demo hero's items as the client reads them: no item carries sockets
// (their socket bytes end the list at once), so the inventory's socket label
// stays grey until the hero wears a socket item.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/InventoryItem.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/HeroStateFrameWriter.h"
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

// A skill without its record has no name, icon or tooltip on the hot-key bar
// and in the skill panel.
TEST(SampleHeroItems, EverySkillTheHeroEntersWithHasANamedRecord) {
  const std::vector<SkillRow> rows = SampleSkillRows();
  for (const SkillListEntry& entry : SampleHeroSkills()) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const SkillRow& r) { return r.index == entry.skill; });
    ASSERT_NE(row, rows.end()) << "skill " << entry.skill << " at position " << int{entry.position};
    EXPECT_FALSE(row->name.empty()) << "skill " << entry.skill;
  }
}

}  // namespace
}  // namespace qx::test
