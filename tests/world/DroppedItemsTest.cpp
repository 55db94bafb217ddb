/*
 * Turns raw 12-byte item descriptions into dropped items and checks the resulting model, name,
 * colour, position, sound, effects and pose. ItemBytes packs a type with its options, Drop creates
 * the item in a slot of the shared item list, and the tests read that record or let it fall with
 * MoveDroppedItems. The item rows, texts and flat terrain the results depend on are set before
 * each test and cleared after it, since they are shared too.
 */
#include "world/DroppedItems.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/items/ItemRuleFakes.h"
#include "text/GlobalText.h"
#include "world/DroppedItemPoses.h"
#include "world/TerrainGrid.h"

namespace qx::world {
namespace dropped_items_test {

using Bytes = std::array<uint8_t, 12>;

// Item bytes of a type: index in byte 0 (and bit 7 of byte 3), group in the high nibble of byte 5.
Bytes ItemBytes(int type, uint8_t levelByte = 0, uint8_t durability = 0, uint8_t option = 0, uint8_t ancient = 0) {
  // Type 7183 is 14 * 512 + 15, so byte 0 is 15 and byte 5 is 0xE0. A type such as 300 has its 256
  // bit set: byte 0 is 44 and byte 3 gets 0x80, next to any option bits.
  Bytes b{};
  b[0] = static_cast<uint8_t>(type & 255);
  b[1] = levelByte;
  b[2] = durability;
  b[3] = static_cast<uint8_t>(option | ((type & 256) != 0 ? 0x80 : 0));
  b[4] = ancient;
  b[5] = static_cast<uint8_t>((type / 512) << 4);
  return b;
}

constexpr float kGround = 250.0f;

class DroppedItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<test::ItemTableRow> rows;
    auto named = [&rows](int type, const std::string& name, uint8_t kind = 0) {
      test::ItemTableRow row;
      row.type = type;
      row.name = name;
      row.kind = kind;
      rows.push_back(row);
    };
    named(7183, "Zen");
    named(5, "Short Sword");
    named(7179, "Box");
    named(6675, "Horn");
    // Kind 2 is what sets this row apart from the plain sword and gives its name the purple
    // colour.
    named(100, "Socket Blade", 2);
    named(101, std::string(63, 'L'));
    test::LoadItemRows(rows);
    // Each text becomes its own number in brackets, so a name like "Horn +2<176>" shows which
    // texts were appended and in what order.
    for (int number : {105, 176, 177, 178, 179})
      text::MainTextTable().Replace(number, "<" + std::to_string(number) + ">");
    SetTerrainSceneSource([] { return 5; });
    Terrain().TerrainHeights.fill(kGround);
  }
  void TearDown() override {
    ClearDroppedItems();
    Terrain().TerrainHeights.fill(0.0f);
    SetTerrainSceneSource(nullptr);
    text::MainTextTable().Clear();
  }

  // Calls share slot 7 unless told otherwise, so a new drop overwrites the last one and a
  // reference returned earlier then shows the new item. The given height is 0, which makes an
  // expected height of kGround proof that it was read from the terrain.
  DroppedItem& Drop(const Bytes& bytes, bool newDrop, int index = 7) {
    DroppedItem& record = *GetDroppedItem(index);
    const float position[3] = {150.0f, 250.0f, 0.0f};
    CreateDroppedItem(record, bytes.data(), position, newDrop);
    return record;
  }

  test::ItemRuleFakes fakes_;
  test::TestHero hero_;
  test::RecordingSounds sounds_;
  test::RecordingEffectSpawner effects_;
};

struct DropCase {
  const char* name;
  Bytes bytes;
  int model;
  int color;
  int bold;
  const char* text;
};

TEST_F(DroppedItemsTest, ModelsColoursAndNamesOfATableOfItemBytes) {
  Bytes money{};
  // The amount is spread over bytes 6, 1, 2 and 4, highest first. The values 1, 2, 3, 4 give
  // 0x01020304, which is 16909060 and is shown with dots between the thousands.
  money[0] = 7183 & 255;
  money[5] = (7183 / 512) << 4;
  money[6] = 1;
  money[1] = 2;
  money[2] = 3;
  money[4] = 4;
  // In the level byte, bits 3 to 6 hold the level, 0x80 the skill, 0x04 luck and the lowest bits
  // the add option. So 0x3C is level 7 with luck, and 0x90 is level 2 with the skill. Unless a
  // rule picks another model, the model is the type plus 1304: 5 gives 1309.
  const DropCase cases[] = {
      {"money carries its amount in the level field", money, 8487, 3, 0, "Zen 16.909.060"},
      {"a box keeps its model at level value 4", ItemBytes(7179, 0x20), 8483, 13, 0, "Box +4"},
      {"a box at level value 1 becomes 9526", ItemBytes(7179, 0x08), 9526, 20, 0, "<105>"},
      {"a horn at level value 2 takes model 3370 (and that model's item name) and loses its level",
       ItemBytes(6675, 0x10), 3370, 6, 0, ""},
      {"a horn with the skill bit keeps its own model", ItemBytes(6675, 0x90), 7979, 1, 0, "Horn +2<176>"},
      {"a lucky sword at level 7 is gold", ItemBytes(5, 0x3C), 1309, 3, 0, "Short Sword +7<178>"},
      {"a plain sword is white", ItemBytes(5), 1309, 0, 0, "Short Sword"},
      {"levels 1 and 2 are grey", ItemBytes(5, 1 << 3), 1309, 20, 0, "Short Sword +1"},
      {"levels 3 and 4 are orange", ItemBytes(5, 3 << 3), 1309, 13, 0, "Short Sword +3"},
      {"levels 5 and 6 are light blue", ItemBytes(5, 5 << 3), 1309, 1, 0, "Short Sword +5"},
      {"skill, luck or add bits are light blue", ItemBytes(5, 0x81), 1309, 1, 0, "Short Sword<176><177>"},
      {"the high add-option bit names the add option", ItemBytes(5, 0, 0, 0x40), 1309, 0, 0, "Short Sword<177>"},
      {"excellent bits are green", ItemBytes(5, 0, 0, 0x01), 1309, 4, 0, "Short Sword"},
      {"a socket item is purple", ItemBytes(100), 1404, 12, 0, "Socket Blade"},
  };
  // All cases go through the same slot, so each one must also replace whatever the previous case
  // left in the record.
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DroppedItem& d = Drop(c.bytes, false);
    EXPECT_EQ(d.Object.Live, 1);
    EXPECT_EQ(d.Object.SubType, 1);
    EXPECT_EQ(d.Object.Type, c.model);
    EXPECT_EQ(d.NameColor, c.color);
    EXPECT_EQ(d.NameBold, c.bold);
    EXPECT_STREQ(d.Name, c.text);
  }
}

TEST_F(DroppedItemsTest, MoneyAndItemFields) {
  const DroppedItem& sword = Drop(ItemBytes(5, 0x3C, 17, 0x01, 5), false);
  EXPECT_EQ(sword.Item.Type, 5);
  EXPECT_EQ(sword.Item.Durability, 17);
  EXPECT_EQ(sword.Item.AncientOption, 5);
  EXPECT_EQ(fakes_.objectDefaultTypes.back(), 1309) << "defaults are set after the model is chosen";
  EXPECT_FLOAT_EQ(sword.Object.BoundingBoxMax[2], 30.0f);
  EXPECT_FLOAT_EQ(sword.Object.BoundingBoxMin[0], -30.0f);
}

TEST_F(DroppedItemsTest, NewDropsFallWithASoundAndResentDropsLieOnTheGround) {
  const DroppedItem& resent = Drop(ItemBytes(5), false);
  EXPECT_FLOAT_EQ(resent.Object.Position[2], kGround);
  EXPECT_TRUE(sounds_.Ids().empty());

  // Lands in the same slot as the resent sword, which is why that one is checked first.
  const DroppedItem& fresh = Drop(ItemBytes(5), true);
  EXPECT_FLOAT_EQ(fresh.Object.Position[2], kGround + 180.0f);
  EXPECT_FLOAT_EQ(fresh.Object.Gravity, 20.0f);
  EXPECT_FLOAT_EQ(fresh.Object.Position[0], 150.0f);

  CGMJewelOfAction::GetInstance().SetJewel(6670);
  sounds_.Clear();
  Drop(ItemBytes(7181), true);
  Drop(ItemBytes(6670), true);
  Drop(ItemBytes(7209), true);
  Drop(ItemBytes(5), true);
  Bytes money = ItemBytes(7183);
  Drop(money, true);
  // Ids in drop order: 7181 and 6670, the type given to SetJewel, share 69, then come 721, 30 for
  // the sword and 31 for money.
  EXPECT_EQ(sounds_.Ids(), (std::vector<int>{69, 69, 721, 30, 31}));

  effects_.records.clear();
  // Level value 5 turns the box into 9530, as 1 gave 9526. It starts just 3 above the ground and
  // spawns two effects, which the cleared list shows on their own.
  const DroppedItem& firework = Drop(ItemBytes(7179, 5 << 3), true);
  EXPECT_EQ(firework.Object.Type, 9530);
  EXPECT_FLOAT_EQ(firework.Object.Gravity, 50.0f);
  EXPECT_FLOAT_EQ(firework.Object.Position[2], kGround + 3.0f);
  ASSERT_EQ(effects_.records.size(), 2u);
  EXPECT_EQ(effects_.records[0].type, 425);
  EXPECT_EQ(effects_.records[1].type, 423);
  EXPECT_FLOAT_EQ(effects_.records[0].position[2], kGround + 3.0f);
  EXPECT_EQ(effects_.records[0].owner, &firework.Object);

  DroppedItem& falling = Drop(ItemBytes(5), true, 9);
  // The limit of 40 frames makes an item that never lands fail the next check instead of looping
  // forever.
  for (int frame = 0; frame < 40 && falling.Object.Position[2] > kGround + 70.0f; ++frame) MoveDroppedItems(1.0f);
  EXPECT_FLOAT_EQ(falling.Object.Position[2], kGround + 70.0f) << "a sword rests 70 above the ground";
  EXPECT_FLOAT_EQ(falling.Object.Angle[0], 60.0f) << "and takes its resting pose";

  DroppedItem& shield = Drop(ItemBytes(6 * 512), true, 10);
  ASSERT_EQ(shield.Object.Type, 4376);
  const float tilt = shield.Object.Angle[0];
  MoveDroppedItems(1.0f);
  // Makes sure the shield is still in the air, because the tilt checked next applies only while it
  // falls.
  ASSERT_GT(shield.Object.Position[2], kGround + 30.0f);
  EXPECT_FLOAT_EQ(shield.Object.Angle[1], -shield.Object.Gravity * 10.0f) << "a falling shield tilts about y";
  EXPECT_FLOAT_EQ(shield.Object.Angle[0], tilt);
  for (int frame = 0; frame < 40 && shield.Object.Position[2] > kGround + 30.0f; ++frame) MoveDroppedItems(1.0f);
  EXPECT_FLOAT_EQ(shield.Object.Position[2], kGround + 30.0f) << "and rests 30 above the ground";
}

TEST_F(DroppedItemsTest, NamesStayWithinTheirFieldWhateverIsAppended) {
  fakes_.setNames[101] = std::string(70, 'S');
  text::MainTextTable().Replace(176, std::string(100, 'k'));
  // 0xFF asks for level 15, skill, luck and add option at once, so every suffix tries to extend a
  // name that is already 70 characters long.
  const DroppedItem& d = Drop(ItemBytes(101, 0xFF, 0, 0x40, 1), false);
  EXPECT_EQ(d.NameBold, 1) << "a set item's name is emphasised";
  // The bounded strnlen would return the full field size if the terminator were missing, so this
  // checks both that the name fills the field and that it ends inside it.
  EXPECT_EQ(strnlen(d.Name, sizeof(d.Name)), sizeof(d.Name) - 1);
  EXPECT_EQ(std::string(d.Name).substr(0, 70), std::string(70, 'S'));
}

TEST_F(DroppedItemsTest, PosesByModel) {
  OBJECT o;
  // An unusual scale, so it is visible whether a pose row leaves the scale alone, as for 1310, or
  // sets its own, as for 1323.
  o.Scale = 2.0f;
  o.Type = 1310;
  SetDroppedItemPose(o);
  EXPECT_FLOAT_EQ(o.Angle[0], 60.0f);
  EXPECT_FLOAT_EQ(o.Scale, 2.0f) << "kept";
  o.Type = 1323;
  SetDroppedItemPose(o);
  EXPECT_FLOAT_EQ(o.Scale, 0.7f);
  o.Type = 8067;
  SetDroppedItemPose(o);
  EXPECT_FLOAT_EQ(o.Angle[0], 270.0f);
  o.Type = 8066;
  SetDroppedItemPose(o);
  EXPECT_FLOAT_EQ(o.Angle[0], 0.0f) << "a model without a row takes the default";
  EXPECT_FLOAT_EQ(o.Angle[2], -45.0f);
  for (int i = 1; i < kDroppedItemPoseCount; ++i)
    EXPECT_GT(kDroppedItemPoses[i].firstModel, kDroppedItemPoses[i - 1].lastModel) << "rows sorted and apart";
}

TEST_F(DroppedItemsTest, AccessorAndClear) {
  for (int index : {-1, 1000, 5000}) EXPECT_EQ(GetDroppedItem(index), nullptr) << index;
  ASSERT_NE(GetDroppedItem(0), nullptr);
  ASSERT_NE(GetDroppedItem(999), nullptr);
  // The first and last slots are filled, so a clear that stops short at either end would show.
  Drop(ItemBytes(5), false, 0);
  Drop(ItemBytes(5), false, 999);
  ClearDroppedItems();
  EXPECT_EQ(GetDroppedItem(0)->Object.Live, 0);
  EXPECT_EQ(GetDroppedItem(999)->Object.Live, 0);
}

}  // namespace dropped_items_test
}  // namespace qx::world
