#include "world/items/ItemBytes.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/TestCaseName.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {
namespace item_bytes_test {

// Socket items by type, as the socket item manager will know them.
class SocketTypes final : public ISocketItemManager {
 public:
  explicit SocketTypes(std::set<int> types) : types_(std::move(types)) { SetSocketItemManager(this); }
  ~SocketTypes() override { SetSocketItemManager(nullptr); }
  bool IsSocketItem(const assets::ITEM& item) override { return types_.count(item.Type) != 0; }

 private:
  std::set<int> types_;
};

// An item record and the bytes the move request rebuilds from it.
struct RebuildCase {
  const char* name;
  assets::ITEM item;
  ItemBytes expected;
};

assets::ITEM Record(int type, int level, int durability) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Level = level;
  item.Durability = static_cast<uint8_t>(durability);
  return item;
}

std::vector<RebuildCase> RebuildCases() {
  std::vector<RebuildCase> cases;
  {
    RebuildCase c{"GroupInTheHighNibbleOfByteFive", Record(3 * 512 + 10, 0x1C, 40), {}};
    c.expected = {10, 0x1C, 40, 0, 0, 0x30, 0, 0, 0, 0, 0, 0};
    cases.push_back(c);
  }
  {
    RebuildCase c{"HarmonyOptionThreeAtLevelSeven", Record(0, 0, 1), {}};
    c.item.HarmonyOption = 3;
    c.item.HarmonyLevel = 7;
    c.expected = {0, 0, 1, 0, 0, 0, 0x37, 0, 0, 0, 0, 0};
    cases.push_back(c);
  }
  {
    RebuildCase c{"IndexAbove255SetsBitSevenOfByteThree", Record(5 * 512 + 300, 0, 0), {}};
    c.item.ExcellentOption = 0x21;
    c.expected = {300 - 256, 0, 0, 0xA1, 0, 0x50, 0, 0, 0, 0, 0, 0};
    cases.push_back(c);
  }
  {
    RebuildCase c{"ThreeFlagsAndTheSetAndSocketBytes", Record(15 * 512 + 1, 0xFF, 255), {}};
    c.item.ExtraOptionFlag = 1;
    c.item.PeriodItem = 1;
    c.item.PeriodExpired = 1;
    c.item.AncientOption = 0x05;
    for (int i = 0; i < 5; ++i) c.item.SocketBytes[i] = static_cast<uint8_t>(0x11 * (i + 1));
    c.expected = {1, 0xFF, 255, 0, 0x05, 0xFE, 0, 0x11, 0x22, 0x33, 0x44, 0x55};
    cases.push_back(c);
  }
  {
    RebuildCase c{"SocketItemSendsItsBonusByte", Record(777, 0, 0), {}};
    c.item.SocketBonus = 0xE4;
    c.item.HarmonyOption = 3;  // ignored for a socket item
    c.expected = {777 - 512 - 256, 0, 0, 0x80, 0, 0x10, 0xE4, 0, 0, 0, 0, 0};
    cases.push_back(c);
  }
  return cases;
}

class ItemRebuildTest : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(ItemRebuildTest, BytesFollowTheRecordAndReadBackToIt) {
  const SocketTypes sockets({777});
  const RebuildCase& c = GetParam();
  const ItemBytes bytes = BuildItemBytes(c.item);
  EXPECT_EQ(bytes, c.expected);
  // Reading the bytes gives back the fields they came from.
  const assets::ITEM read = ItemFromBytes(bytes.data());
  EXPECT_EQ(read.Type, c.item.Type);
  EXPECT_EQ(read.Level & 0xFF, c.item.Level & 0xFF);
  EXPECT_EQ(read.Durability, c.item.Durability);
  EXPECT_EQ(read.PeriodItem, c.item.PeriodItem);
  EXPECT_EQ(read.PeriodExpired, c.item.PeriodExpired);
  EXPECT_EQ(BuildItemBytes(read), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Records, ItemRebuildTest, ::testing::ValuesIn(RebuildCases()), test::CaseName());

}  // namespace item_bytes_test
}  // namespace qx::world
