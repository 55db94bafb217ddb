/*
 * Checks the twelve-byte form of an item in both directions: BuildItemBytes packs a record, while
 * ItemFromBytes and ParseItemBytes unpack one. The meaning of byte 6 depends on whether the type
 * is a socket item, so the tests register a SocketTypes object before they convert anything.
 * ParseItemBytes also needs the item's cell size from the CGMItemMng singleton, which its fixture
 * fills and clears again. The last test leaves the bytes aside and asks a record about its option
 * kinds and durability kinds.
 */
#include "world/items/ItemBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "tests/support/TestCaseName.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {
namespace item_bytes_test {

// Socket items by type, as the socket item manager will know them.
class SocketTypes final : public ISocketItemManager {
 public:
  // Registers itself for as long as it lives, so the object must stay in scope during the
  // conversions. The destructor resets the pointer to null, which means that two of these alive at
  // once would disturb each other.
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

// Level is stored unmasked, while the type is narrowed to 16 bits and the durability to 8. Fields
// not set here keep the defaults of the record.
assets::ITEM Record(int type, int level, int durability) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Level = level;
  item.Durability = static_cast<uint8_t>(durability);
  return item;
}

// The expected arrays show the layout: byte 0 the low eight bits of the type, 1 the level, 2 the
// durability, 3 the excellent bits with index bit 8 on top, 4 the set byte, 5 the group in the
// high nibble with three flags below, 6 harmony or socket bonus, and 7 to 11 the sockets.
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
    // Option 3 goes to the high nibble and level 7 to the low one, which makes 0x37.
    c.expected = {0, 0, 1, 0, 0, 0, 0x37, 0, 0, 0, 0, 0};
    cases.push_back(c);
  }
  {
    // Index 300 is 256 + 44: byte 0 takes 44, and the 256 becomes bit 0x80 of byte 3, where it
    // joins the excellent bits 0x21 to give 0xA1. Group 5 gives 0x50.
    RebuildCase c{"IndexAbove255SetsBitSevenOfByteThree", Record(5 * 512 + 300, 0, 0), {}};
    c.item.ExcellentOption = 0x21;
    c.expected = {300 - 256, 0, 0, 0xA1, 0, 0x50, 0, 0, 0, 0, 0, 0};
    cases.push_back(c);
  }
  {
    // Group 15 fills the high nibble with 0xF0 and the three flags together add 0x0E, so byte 5 is
    // 0xFE. The socket bytes are copied in order, 0x11 to 0x55.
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
    // 777 is group 1, index 265, so byte 0 is 9, byte 3 has its top bit set and byte 5 is 0x10.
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
  // Must be registered before BuildItemBytes runs. 777 is the type of the last case alone, so the
  // other records take the harmony path for byte 6.
  const SocketTypes sockets({777});
  const RebuildCase& c = GetParam();
  const ItemBytes bytes = BuildItemBytes(c.item);
  EXPECT_EQ(bytes, c.expected);
  // Reading the bytes gives back the fields they came from.
  const assets::ITEM read = ItemFromBytes(bytes.data());
  EXPECT_EQ(read.Type, c.item.Type);
  // The record's level is wider than its byte, so just the low eight bits can be expected to
  // survive.
  EXPECT_EQ(read.Level & 0xFF, c.item.Level & 0xFF);
  EXPECT_EQ(read.Durability, c.item.Durability);
  EXPECT_EQ(read.PeriodItem, c.item.PeriodItem);
  EXPECT_EQ(read.PeriodExpired, c.item.PeriodExpired);
  // Packing the record again also covers the fields not compared one by one above, such as
  // harmony, the set byte and the sockets.
  EXPECT_EQ(BuildItemBytes(read), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Records, ItemRebuildTest, ::testing::ValuesIn(RebuildCases()), test::CaseName());

// ---- Item bytes into a record ----------------------------------------------

constexpr int kSocketSword = 0 * 512 + 26;
// Index 256 has a low byte of 0, so this type can be told from 3 * 512 just by the top bit of byte
// 3.
constexpr int kPlainSword = 3 * 512 + 256;

class ItemParseTest : public ::testing::Test {
 protected:
  // ParseItemBytes refuses a type without cells, so both swords get a size of 1 by 3 before a test
  // runs. Clearing first drops whatever an earlier test left in the shared table.
  ItemParseTest() : sockets_({kSocketSword}) {
    CGMItemMng& items = CGMItemMng::GetInstance();
    items.Clear();
    for (int type : {kSocketSword, kPlainSword}) {
      items.GetItemAttribute(type).CellWidth = 1;
      items.GetItemAttribute(type).CellHeight = 3;
    }
    items.GetItemAttribute(kSocketSword).Kind3 = 2;
  }
  ~ItemParseTest() override { CGMItemMng::GetInstance().Clear(); }
  SocketTypes sockets_;
};

// A socket byte below 0xFE holds option plus 50 times (level - 1): 126 is 2 * 50 + 26, so option
// 26 at level 3, and 249 is option 49 at level 5. 0xFE is an empty socket, read as option 255 at
// level 0. 0xFF ends the list, so the 7 behind it in the second case is not counted. For the set
// byte 0x9E, the low nibble goes to AncientOption and the high one to ExtOptionHigh.
TEST_F(ItemParseTest, BytesGiveTypeOptionsSocketsAndFlags) {
  struct Case {
    const char* why;
    ItemBytes bytes;
    int type;
    int socketCount;
    std::array<int, 5> options, levels;
    int socketBonus, harmonyOption, harmonyLevel;
    int periodItem, periodExpired, extraFlag, ancient, ancientHigh;
  } const cases[] = {
      {"type 3 x 512 + 256 from bytes 0, 3 and 5",
       {0, 0, 0, 0x80, 0, 0x30, 0x35, 0xFF, 0, 0, 0, 0}, kPlainSword, 0, {}, {}, 255, 3, 5, 0, 0, 0, 0, 0},
      {"0xFE at 2 and 0xFF at 3: three sockets, the third empty",
       {26, 0, 0, 0, 0, 0, 0x35, 1, 126, 0xFE, 0xFF, 7}, kSocketSword, 3, {1, 26, 255, 0, 0}, {1, 3, 0, 0, 0},
       0x35, 0, 0, 0, 0, 0, 0, 0},
      {"five sockets, the bonus of a socket item, the period and extra flags",
       {26, 0, 0, 0, 0x9E, 0x0E, 0x10, 49, 50, 249, 0, 0xFE}, kSocketSword, 5, {49, 0, 49, 0, 255}, {1, 2, 5, 1, 0},
       0x10, 0, 0, 1, 1, 1, 0x0E, 0x09},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    assets::ITEM item;
    ASSERT_TRUE(ParseItemBytes(c.bytes.data(), c.bytes.size(), item));
    EXPECT_EQ(item.Type, c.type);
    EXPECT_EQ(item.SocketCount, c.socketCount);
    // Compares the counted sockets; the zeros after them in the expected arrays are filler.
    for (int i = 0; i < c.socketCount; ++i) {
      EXPECT_EQ(item.SocketOption[i], c.options[static_cast<size_t>(i)]) << "socket " << i;
      EXPECT_EQ(item.SocketLevel[i], c.levels[static_cast<size_t>(i)]) << "socket " << i;
    }
    EXPECT_EQ(item.SocketBonus, c.socketBonus);
    EXPECT_EQ(item.HarmonyOption, c.harmonyOption);
    EXPECT_EQ(item.HarmonyLevel, c.harmonyLevel);
    EXPECT_EQ(item.PeriodItem, c.periodItem);
    EXPECT_EQ(item.PeriodExpired, c.periodExpired);
    EXPECT_EQ(item.ExtraOptionFlag, c.extraFlag);
    EXPECT_EQ(item.AncientOption, c.ancient);
    EXPECT_EQ(item.ExtOptionHigh, c.ancientHigh);
    EXPECT_EQ(item.Key, 0u) << "a caller's record has no key";
    EXPECT_EQ(item.RefCount, 0);
    EXPECT_EQ(item.CustomParam[0], 255) << "the decoder set nothing";
    // One cell is 20 units, so 1 by 3 cells become 20 by 60.
    EXPECT_EQ(item.Width, 20);
    EXPECT_EQ(item.Height, 60);
  }
}

TEST_F(ItemParseTest, RefusedBytesLeaveAnEmptyRecord) {
  // The two arrays differ in the type byte alone. The known type is used with the wrong lengths,
  // so those refusals come from the size and not from the table.
  const ItemBytes known = {26, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0};
  const ItemBytes unknown = {27, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0};
  struct Case {
    const char* why;
    const uint8_t* bytes;
    size_t size;
  } const cases[] = {
      {"no bytes", nullptr, 12},
      {"eleven bytes", known.data(), 11},
      {"thirteen bytes", known.data(), 13},
      {"a type without cells in the table", unknown.data(), 12},
  };
  for (const Case& c : cases) {
    assets::ITEM item;
    // A value other than the default goes in first, so the 0 below proves that a refusal resets
    // the record and does not just leave it alone.
    item.Durability = 9;
    EXPECT_FALSE(ParseItemBytes(c.bytes, c.size, item)) << c.why;
    EXPECT_EQ(item.Type, -1) << c.why;
    EXPECT_EQ(item.Durability, 0) << c.why;
  }
}

}  // namespace item_bytes_test
}  // namespace qx::world

namespace qx::world {
namespace item_bytes_test {

// The extra option flag answers kind 2, the set byte kind 0 and the excellent bits kind 1. Bit
// 0x40 of the excellent byte does not count for kind 1.
TEST(ItemRecordTest, OptionKindsAndDurabilityKinds) {
  assets::ITEM item;
  item.Type = 100;
  item.ExtraOptionFlag = 1;
  EXPECT_TRUE(item.HasOptionKind(2));
  EXPECT_FALSE(item.HasOptionKind(0));
  EXPECT_FALSE(item.HasOptionKind(3));
  item.AncientOption = 2;
  item.ExcellentOption = 0x40;  // the option bit is no excellent flag
  EXPECT_TRUE(item.HasOptionKind(0));
  EXPECT_FALSE(item.HasOptionKind(1));
  item.Type = -1;
  EXPECT_FALSE(item.HasOptionKind(2)) << "type -1 reads as 65535";
  // The two lists meet at the edges of the accepted kinds, such as 9 and 10, 20 and 21, or 28 and
  // 29, and 61 and 77 are gaps between accepted neighbours. The type is still -1 here, so the
  // answer does not depend on a valid type.
  for (int kind : {1, 9, 12, 20, 23, 28, 60, 62, 76, 78, 80, 81, 84, 89, 90}) {
    item.Kind = static_cast<uint8_t>(kind);
    EXPECT_TRUE(item.IsDurabilityKind()) << kind;
  }
  for (int kind : {0, 10, 11, 21, 22, 29, 61, 77, 91}) {
    item.Kind = static_cast<uint8_t>(kind);
    EXPECT_FALSE(item.IsDurabilityKind()) << kind;
  }
}

}  // namespace item_bytes_test
}  // namespace qx::world
