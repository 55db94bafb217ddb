#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "platform/ByteReader.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/DeferredDraws.h"
#include "assets/CharacterAttribute.h"
#include "ui/kit/KeyStates.h"
#include "world/character/ItemAttributes.h"
#include "world/items/GemTable.h"
#include "world/items/ItemStackTable.h"
#include "world/items/NewUIItemMng.h"
#include "world/pets/PetStatus.h"

namespace qx::ui {
namespace inventory_grid_test {

// Item types of the fixture table and their sizes in cells.
constexpr int kPotion = 14 * 512 + 0;   // 1 × 1
constexpr int kShield = 6 * 512 + 4;    // 2 × 2
constexpr int kStaff = 5 * 512 + 0;     // 2 × 3
constexpr int kSpear = 3 * 512 + 0;     // 1 × 3
constexpr int kRing = 13 * 512 + 8;     // 1 × 1, ring slot

void SetSize(int type, int width, int height, int slot = 255) {
  world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  a.CellWidth = static_cast<uint8_t>(width);
  a.CellHeight = static_cast<uint8_t>(height);
  a.Slot = static_cast<uint8_t>(slot);
}

class InventoryGridTest : public kittest::KitFixture {
 protected:
  void SetUp() override {
    world::CGMItemMng::GetInstance().Clear();
    SetSize(kPotion, 1, 1);
    SetSize(kShield, 2, 2, 1);
    SetSize(kStaff, 2, 3, 0);
    SetSize(kSpear, 1, 3, 0);
    SetSize(kRing, 1, 1, 10);
    ASSERT_TRUE(grid_.Create(nullptr, &items_, nullptr, 100, 50, 8, 8));
    network::g_bItemMoveWait = 0;
  }
  void TearDown() override {
    DeletePickedItem();
    network::g_bItemMoveWait = 0;
    world::CGMItemMng::GetInstance().Clear();
  }
  bool Add(int index, int type, uint8_t durability = 10) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, durability);
    return grid_.AddItem(index, bytes.data());
  }
  std::vector<int> KeyedCells() const {
    std::vector<int> cells;
    for (int i = 0; i < 64; ++i)
      if (grid_.CellKey(i) != 0u) cells.push_back(i);
    return cells;
  }

  world::CNewUIItemMng items_;
  CNewUIInventoryCtrl grid_;
};

TEST(InventoryPositionsTest, PositionsMapToTheirGridAndCell) {
  struct Case {
    int position, grid, cell;
  };
  const Case cases[] = {{0, 0, 0},   {63, 0, 63},  {64, 1, 0},  {95, 1, 31}, {100, 2, 4},
                        {191, 4, 31}, {192, 5, -1}, {-1, 5, -1}, {214, 5, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetInventoryCtrlIndexOfPos(c.position), c.grid) << c.position;
    EXPECT_EQ(GetCellOfPos(c.position), c.cell) << c.position;
  }
  EXPECT_EQ(ToInventoryPos(5, 0), 5);
  EXPECT_EQ(ToInventoryPos(5, -1), 5);
  EXPECT_EQ(ToInventoryPos(5, 2), 101);
  EXPECT_EQ(CellToInventoryPos(7, 3, 4), 191);
}

TEST_F(InventoryGridTest, PlacementKeysTheCoveredCellsAndNeverWrapsARow) {
  struct Case {
    const char* name;
    int index, type;
    bool placed;
    std::vector<int> cells;
  };
  const std::vector<Case> cases = {
      {"a 2 × 3 staff at 9", 9, kStaff, true, {9, 10, 17, 18, 25, 26}},
      {"a shield in the last column would wrap", 7, kShield, false, {}},
      {"a spear at row 5 reaches the bottom row", 40, kSpear, true, {40, 48, 56}},
      {"a spear at row 6 passes the bottom", 6 * 8, kSpear, false, {}},
      {"outside the grid", 64, kPotion, false, {}},
      {"a negative cell", -1, kPotion, false, {}},
  };
  for (const Case& c : cases) {
    grid_.RemoveAllItems();
    EXPECT_EQ(Add(c.index, c.type), c.placed) << c.name;
    EXPECT_EQ(KeyedCells(), c.cells) << c.name;
  }
  // A refused item leaves no record behind.
  grid_.RemoveAllItems();
  EXPECT_FALSE(Add(7, kShield));
  EXPECT_EQ(items_.Count(), 0u);
}

TEST_F(InventoryGridTest, SearchesFindFreeRoomInsideTheRowAndItemsByCell) {
  // A 2-wide item never lands in the last column.
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 7; ++column) ASSERT_TRUE(Add(row * 8 + column, kPotion));
  EXPECT_EQ(grid_.FindEmptySlotBySize(2, 1), -1);
  EXPECT_EQ(grid_.FindEmptySlotBySize(1, 8), 7);
  grid_.RemoveAllItems();
  ASSERT_TRUE(Add(0, kShield));
  ASSERT_TRUE(Add(3, kPotion));
  EXPECT_EQ(grid_.FindEmptySlotBySize(2, 2), 4);
  EXPECT_EQ(grid_.FindItemAtIndex(9)->Type, kShield);
  EXPECT_EQ(grid_.FindItemAtIndex(2), nullptr);
  EXPECT_EQ(grid_.FindItemPos(kPotion, -1), 3);
  EXPECT_EQ(grid_.CountEmptyCells(), 64 - 5);
  EXPECT_EQ(grid_.GetCellAtPoint(100 + 3 * 20 + 5, 50 + 1 * 20 + 19), 11);
  EXPECT_EQ(grid_.GetCellAtPoint(99, 50), -1);
}

TEST_F(InventoryGridTest, DurabilityTintsFollowTheShareOfTheMaximum) {
  // The maximum durability of a record is its table's base durability here.
  world::CGMItemMng::GetInstance().GetItemAttribute(kShield).Durability = 100;
  struct Case {
    uint8_t durability;
    int state;
  };
  const Case cases[] = {{0, 4}, {20, 3}, {21, 2}, {30, 2}, {31, 1}, {50, 1}, {51, 0}, {100, 0}};
  for (const Case& c : cases) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(kShield);
    item.Durability = c.durability;
    EXPECT_EQ(CNewUIInventoryCtrl::UpdateItemColorState(item), c.state) << int(c.durability);
  }
  assets::ITEM kept;
  kept.ColorState = 5;
  EXPECT_EQ(CNewUIInventoryCtrl::UpdateItemColorState(kept), 5);

  struct Shown {
    int type, level;
    bool shown;
  };
  const Shown shown[] = {{0, 0, true}, {6144, 1, true}, {6144, 2, false}, {6676, 1, false},
                         {6676, 3, true}, {7168, 0, false}, {6693, 0, true}};
  for (const Shown& s : shown) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(s.type);
    item.Level = s.level << 3;
    EXPECT_EQ(CNewUIInventoryCtrl::IsDurabilityShown(item), s.shown) << s.type << " level " << s.level;
  }
}

// A pile the stack rules count shows its size at the box's top right; a
// jewel bundle shows its jewels (ten per level step); a single item, a pile
// of one and an item without a counting rule show nothing. The modern look
// on a small window fits the digits to the box.
TEST_F(InventoryGridTest, CountsStandOverPilesAndJewelBundles) {
  client::SetXorMask3(test::TestXorMask3());
  test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
  const std::vector<uint8_t> rules =
      pack.StackableRule(kPotion, -1, 20, 1, 1, 0).SectionBytes(test::PackSection::kStackableItems);
  client::ByteReader reader(rules);
  ASSERT_TRUE(world::ItemStackTable::Load(reader));
  const int bundle = world::GemBundleType(0);
  SetSize(bundle, 1, 1);
  ASSERT_TRUE(Add(0, kPotion, 12));
  ASSERT_TRUE(Add(1, kPotion, 1));
  ASSERT_TRUE(Add(2, kShield, 30));
  const test::ItemBytes12 bundleBytes = test::MakeItemBytes(bundle, 2 << 3, 0);
  ASSERT_TRUE(grid_.AddItem(5, bundleBytes.data()));
  struct Shown {
    float x, y;
    int value;
    float scale;
  };
  std::vector<Shown> shown;
  SetNumberRenderer([&shown](float x, float y, int value, float scale) {
    shown.push_back({x, y, value, scale});
    return x;
  });
  grid_.RenderCountOverlay();
  ASSERT_EQ(shown.size(), 2u) << "the pile of twelve and the bundle";
  EXPECT_EQ(shown[0].value, 12);
  EXPECT_EQ(shown[0].x, 100 + 20 - 6);
  EXPECT_EQ(shown[0].y, 50 + 1);
  EXPECT_EQ(shown[0].scale, 1.0f);
  EXPECT_EQ(shown[1].value, 30) << "a bundle of level 2";
  EXPECT_EQ(shown[1].x, 100 + 5 * 20 + 20 - 6);

  // Two digits over a 20-unit box: k = 1.8, s = 16 / 1.8 held to 8.4.
  const auto savedFeatures = client::GetClientCustomData().FeatureBlock();
  const unsigned savedSize[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
  auto features = savedFeatures;
  features[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
  client::GetClientCustomData().SetFeatureBlock(features);
  client::WindowPixelWidth = 1024;
  client::WindowPixelHeight = 768;
  const CNewUIInventoryCtrl::CountPlacement fitted = CNewUIInventoryCtrl::PlaceCount(100, 50, 20, 2);
  client::WindowPixelWidth = 1920;
  client::WindowPixelHeight = 1080;
  const CNewUIInventoryCtrl::CountPlacement wide = CNewUIInventoryCtrl::PlaceCount(100, 50, 20, 2);
  client::GetClientCustomData().SetFeatureBlock(savedFeatures);
  client::WindowPixelWidth = savedSize[0];
  client::WindowPixelHeight = savedSize[1];
  SetNumberRenderer(nullptr);
  world::ItemStackTable::Clear();
  EXPECT_FLOAT_EQ(fitted.x, 100 + 20 - 2 - 8.4f * 1.8f + 2 * 8.4f / 2);
  EXPECT_FLOAT_EQ(fitted.scale, 8.4f / 12 + 0.3f);
  EXPECT_EQ(wide.x, 100 + 20 - 6) << "a window past 1024 x 768 keeps the plain placement";
  EXPECT_EQ(wide.scale, 1.0f);
}

// The wide looks draw their own cells (an empty one; an occupied one from
// the top left of its picture) with lighter durability tints, and no frame
// round the grid; the other looks draw the cell frame and the frame pieces.
TEST_F(InventoryGridTest, TheWideLooksDrawTheirOwnCellsAndNoFrame) {
  world::CGMItemMng::GetInstance().GetItemAttribute(kShield).Durability = 20;
  ASSERT_TRUE(Add(0, kShield, 0));  // broken
  const auto savedFeatures = client::GetClientCustomData().FeatureBlock();
  const struct {
    int look;
    bool wide;
  } looks[] = {{0, false}, {1, true}, {2, true}, {6, false}};
  for (const auto& l : looks) {
    auto features = savedFeatures;
    features[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(l.look);
    client::GetClientCustomData().SetFeatureBlock(features);
    draw.calls.clear();
    grid_.Render(true);
    int empty = 0, occupied = 0, cellFrames = 0, framePieces = 0;
    bool sourceCorner = false, lightRed = false;
    for (const kittest::DrawCall& call : draw.calls) {
      if (call.kind == "bitmap" && call.texture == 31071) ++empty;
      if (call.kind == "bitmap" && call.texture == 31072) {
        ++occupied;
        sourceCorner = call.u == 0 && call.v == 0 && call.uw == 0.625f && std::abs(call.vh - 0.667f) < 1e-4f;
      }
      if (call.kind == "bitmap" && call.texture == 31347) ++cellFrames;
      if (call.kind == "bitmap" && call.texture >= 31348 && call.texture <= 31355) ++framePieces;
      lightRed = lightRed || (call.kind == "setcolor" && call.r == 1.0f && call.g == 0.0f && call.a == 0.25f);
    }
    SCOPED_TRACE("look " + std::to_string(l.look));
    EXPECT_EQ(empty, l.wide ? 64 - 4 : 0);
    EXPECT_EQ(occupied, l.wide ? 4 : 0);
    EXPECT_EQ(sourceCorner, l.wide);
    EXPECT_EQ(lightRed, l.wide) << "the broken shield's tint at a quarter";
    EXPECT_EQ(cellFrames, l.wide ? 0 : 64);
    EXPECT_EQ(framePieces, l.wide ? 0 : 8);
  }
  client::GetClientCustomData().SetFeatureBlock(savedFeatures);
}

TEST_F(InventoryGridTest, TheDropPreviewColoursFreeTakenAndJewelTargets) {
  constexpr int kSoulJewel = 7182;
  SetSize(kSoulJewel, 1, 1);
  ASSERT_TRUE(Add(9, kShield));
  world::ITEM_ATTRIBUTE& sword = world::CGMItemMng::GetInstance().GetItemAttribute(1);
  sword.CellWidth = 1;
  sword.CellHeight = 1;
  sword.Kind = 1;  // an upgrade kind
  const auto previewOver = [&](int cell, int heldType, int targetLevel) {
    grid_.RemoveAllItems();
    const test::ItemBytes12 target = test::MakeItemBytes(1, static_cast<uint8_t>(targetLevel << 3), 10);
    EXPECT_TRUE(grid_.AddItem(cell, target.data()));
    assets::ITEM held;
    held.Type = static_cast<int16_t>(heldType);
    DeletePickedItem();
    EXPECT_TRUE(CreatePickedItem(&items_, nullptr, nullptr, &held));
    const auto cells = grid_.DropPreview(100 + (cell % 8) * 20 + 10, 50 + (cell / 8) * 20 + 10);
    EXPECT_EQ(cells.size(), 1u);
    return cells.empty() ? GridColor{0, 0, 0, 0} : cells[0].color;
  };
  // The target record's kind comes from the table.
  const GridColor level8 = previewOver(12, kSoulJewel, 8);
  const GridColor level9 = previewOver(12, kSoulJewel, 9);
  const GridColor potion = previewOver(12, kPotion, 0);
  EXPECT_FLOAT_EQ(level8.g, 0.4f) << "a soul jewel takes an item of level 8";
  EXPECT_FLOAT_EQ(level8.r, 0.2f);
  EXPECT_FLOAT_EQ(level9.r, 1.0f) << "but not one of level 9";
  EXPECT_FLOAT_EQ(potion.r, 1.0f);
  // A free cell is blue; a block over the right edge is one red rectangle.
  grid_.RemoveAllItems();
  const auto free = grid_.DropPreview(100 + 10, 50 + 10);
  ASSERT_EQ(free.size(), 1u);
  EXPECT_FLOAT_EQ(free[0].color.b, 0.8f);
  DeletePickedItem();
  assets::ITEM shield;
  shield.Type = static_cast<int16_t>(kShield);
  ASSERT_TRUE(CreatePickedItem(&items_, nullptr, nullptr, &shield));
  const auto edge = grid_.DropPreview(100 + 8 * 20, 50 + 30);
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_EQ(edge[0].width, 1);
  EXPECT_FLOAT_EQ(edge[0].color.r, 1.0f);
  EXPECT_TRUE(grid_.DropOutOfBounds());
}

std::vector<std::tuple<int, int, int>> g_petRequests;

TEST_F(InventoryGridTest, AHoveredCompanionItemAsksForItsStatusOnce) {
  SetSize(world::kDarkHorseItemType, 2, 2);
  ASSERT_TRUE(Add(0, kPotion));
  ASSERT_TRUE(Add(9, world::kDarkHorseItemType));
  g_petRequests.clear();
  world::ForgetLastPetRequest();
  world::SetPetInfoSender([](int flag, int source, int position) { g_petRequests.emplace_back(flag, source, position); });
  const auto hover = [&](float x, float y) {
    MoveMouse(x, y);
    LeftFrame(false);
    grid_.Update();
    grid_.UpdateMouseEvent();
  };
  hover(105, 55);  // the potion asks nothing (and the grid takes the hover)
  hover(105, 55);
  EXPECT_TRUE(g_petRequests.empty());
  hover(125, 75);  // the horse in cells 9, 10, 17 and 18
  world::ViewedPetStatus().PetKind = 1;  // its status came
  hover(145, 75);  // another cell of the same horse
  hover(125, 95);
  EXPECT_EQ(g_petRequests, (std::vector<std::tuple<int, int, int>>{{1, 0, -1}}));
  world::SetPetInfoSender(nullptr);
  world::ForgetLastPetRequest();
}

TEST_F(InventoryGridTest, AReturnedItemWhoseCellsWereTakenGoesToAFreeCellOrStaysOnTheCursor) {
  ASSERT_TRUE(Add(0, kShield));
  // Pick the shield by a click on its cell.
  MoveMouse(105, 55);
  LeftFrame(false);
  grid_.Update();
  EXPECT_TRUE(grid_.UpdateMouseEvent());  // armed
  LeftFrame(true);
  EXPECT_TRUE(grid_.UpdateMouseEvent());
  LeftFrame(false);
  EXPECT_FALSE(grid_.UpdateMouseEvent());
  ASSERT_NE(GetPickedItem(), nullptr);
  EXPECT_EQ(GetPickedItem()->GetSourceLinearPos(), 0);
  EXPECT_EQ(grid_.GetNumberOfItems(), 0);
  // Meanwhile a potion takes its first cell.
  ASSERT_TRUE(Add(1, kPotion));
  ReturnPickedItem();
  EXPECT_EQ(GetPickedItem(), nullptr);
  ASSERT_EQ(grid_.GetNumberOfItems(), 2);
  EXPECT_EQ(grid_.FindItemAtIndex(2)->Type, kShield) << "the first free 2 × 2 place";

  // A full grid keeps the item on the cursor.
  grid_.RemoveAllItems();
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(Add(i, kPotion));
  assets::ITEM held;
  held.Type = static_cast<int16_t>(kShield);
  ASSERT_TRUE(CreatePickedItem(&items_, nullptr, &grid_, &held));
  ReturnPickedItem();
  EXPECT_NE(GetPickedItem(), nullptr);
  // While a move is unanswered nothing returns.
  network::g_bItemMoveWait = 1;
  grid_.RemoveAllItems();
  ReturnPickedItem();
  EXPECT_NE(GetPickedItem(), nullptr);
}

// The pick-up remembers the item its press began on by cell and key: when a
// server answer changes the bag between the press and the release (the item
// sold and the bag refilled, a new record perhaps where the old one lay, or
// the item moved and another put in its place), the release picks nothing.
TEST_F(InventoryGridTest, AReleaseAfterTheBagChangedUnderThePressPicksNothing) {
  enum class Change { kNone, kRefilled, kMoved };
  struct Case {
    const char* name;
    Change change;
    bool picks;
  };
  const Case cases[] = {{"unchanged", Change::kNone, true},
                        {"refilled", Change::kRefilled, false},
                        {"moved", Change::kMoved, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_.RemoveAllItems();
    ASSERT_TRUE(Add(0, kPotion));
    MoveMouse(105, 55);
    LeftFrame(false);
    grid_.Update();
    EXPECT_TRUE(grid_.UpdateMouseEvent());
    LeftFrame(true);
    EXPECT_TRUE(grid_.UpdateMouseEvent());
    if (c.change == Change::kRefilled) {
      grid_.RemoveAllItems();
      ASSERT_TRUE(Add(0, kPotion));
    } else if (c.change == Change::kMoved) {
      grid_.RemoveItem(grid_.FindItemAtIndex(0));
      ASSERT_TRUE(Add(5, kPotion));
      ASSERT_TRUE(Add(0, kRing));
    }
    LeftFrame(false);
    grid_.Update();
    EXPECT_EQ(!grid_.UpdateMouseEvent(), c.picks);
    EXPECT_EQ(GetPickedItem() != nullptr, c.picks);
    DeletePickedItem();
    LeftFrame(false);
  }
}

// The windows read the mouse before their hover tracking, so a person's
// click whose pointer arrives over the item with the press (no frame of the
// button up over it first) is taken on the grid's own reading of the cell:
// a press and its release in consecutive frames, or a press held over many,
// pick the item up; a press that began beside it picks nothing.
TEST_F(InventoryGridTest, AClickWhosePointerArrivesWithThePressPicksTheItemUp) {
  struct Case {
    const char* name;
    float pressX;  // where the press comes down; the release is over the potion
    int heldFrames;
    bool picks;
  };
  const Case cases[] = {{"quick", 105, 0, true}, {"held", 105, 15, true}, {"pressed beside it", 125, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_.RemoveAllItems();
    ASSERT_TRUE(Add(0, kPotion));
    // The pointer last rested outside the grid, the button up.
    MoveMouse(20, 20);
    LeftFrame(false);
    grid_.UpdateMouseEvent();
    grid_.Update();
    const auto frame = [&](bool down, float x) {
      MoveMouse(x, 55);
      LeftFrame(down);
      const bool answered = grid_.UpdateMouseEvent();
      grid_.Update();
      return answered;
    };
    EXPECT_TRUE(frame(true, c.pressX));
    for (int n = 0; n < c.heldFrames; ++n) EXPECT_TRUE(frame(true, c.pressX));
    EXPECT_EQ(!frame(false, 105), c.picks);
    EXPECT_EQ(GetPickedItem() != nullptr, c.picks);
    EXPECT_EQ(grid_.FindItemAtIndex(0) == nullptr, c.picks);
    DeletePickedItem();
    LeftFrame(false);
  }
}

class InventoryWindowTest : public InventoryGridTest {
 protected:
  void SetUp() override {
    InventoryGridTest::SetUp();
    ASSERT_TRUE(window_.Create(&manager_, nullptr, &items_, 400, 0));
    window_.Show(true);
  }
  void TearDown() override {
    window_.Release();
    InventoryGridTest::TearDown();
  }
  void Insert(int position, int type) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, 10);
    window_.InsertItem(position, bytes.data());
  }
  // A click at the point: frames with the button up, down and released.
  void ReleaseAt(float x, float y) {
    MoveMouse(x, y);
    for (bool down : {false, true, false}) {
      LeftFrame(down);
      window_.Update();
      window_.UpdateMouseEvent();
    }
    LeftFrame(false);
  }
  float CellX(int cell) const { return 400 + 15 + (cell % 8) * 20 + 10; }
  float CellY(int cell) const { return 200 + (cell / 8) * 20 + 10; }

  CNewUIObjManager manager_;
  CNewUIMyInventory window_;
};

TEST_F(InventoryWindowTest, ServerPositionsFillOnlyOpenGridsAndNeverWrap) {
  Insert(30, kShield);
  Insert(7, kShield);    // would wrap into row 1
  Insert(86, kPotion);   // the first extension is not open
  Insert(192, kPotion);  // no cell
  EXPECT_EQ(window_.FindItem(30)->Type, kShield);
  EXPECT_EQ(window_.FindItem(39)->Type, kShield);
  EXPECT_EQ(window_.FindItem(7), nullptr);
  EXPECT_EQ(window_.FindItem(8), nullptr);
  EXPECT_EQ(window_.FindItem(86), nullptr);
  window_.SetExtensionCount(1);
  Insert(86, kPotion);
  EXPECT_EQ(window_.FindItem(86)->Type, kPotion);
  EXPECT_EQ(window_.InventoryIndexOf(window_.FindItem(86)), 86);
  window_.SetExtensionCount(0);
  EXPECT_EQ(window_.FindItem(86), nullptr) << "a closed grid answers nothing";
  window_.DeleteItem(31);
  EXPECT_EQ(window_.FindItem(30), nullptr) << "any covered cell names the item";
  EXPECT_EQ(window_.FindEmptySlot(2, 2), 0);
}

std::vector<int> g_announced;
bool g_pickUpSuppressed = false;

// Ctrl and a left press on a bag item hand its wire position (bag position +
// 22) to the announcement, and a suppressed release picks nothing up.
TEST_F(InventoryWindowTest, CtrlAndAPressAnnounceTheItemAndASuppressedReleasePicksNothing) {
  InventoryActionHooks& hooks = GetInventoryActionHooks();
  const InventoryActionHooks saved = hooks;
  g_announced.clear();
  g_pickUpSuppressed = true;
  hooks.announceItem = [](int position) { g_announced.push_back(position); };
  hooks.pickUpSuppressed = [] { return g_pickUpSuppressed; };
  Insert(10, kShield);  // cells 10, 11, 18 and 19
  client::GetInputState().SetKey(0x11, true);
  ReleaseAt(CellX(19), CellY(19));
  client::GetInputState().SetKey(0x11, false);
  EXPECT_EQ(g_announced, std::vector<int>{10 + 22}) << "the item's own cell, whichever it covers";
  EXPECT_EQ(GetPickedItem(), nullptr) << "the release was suppressed";

  ReleaseAt(CellX(10), CellY(10));
  EXPECT_EQ(g_announced.size(), 1u) << "a press without Ctrl announces nothing";
  client::GetInputState().SetKey(0x11, true);
  ReleaseAt(CellX(40), CellY(40));
  client::GetInputState().SetKey(0x11, false);
  EXPECT_EQ(g_announced.size(), 1u) << "nor one on an empty cell";

  g_pickUpSuppressed = false;
  ReleaseAt(CellX(10), CellY(10));
  EXPECT_NE(GetPickedItem(), nullptr) << "without the suppression the release picks the item up";
  hooks = saved;
}

const assets::ITEM* g_inUse = nullptr;

// The mount the server put in use stays in its cell: a click on it, quick
// or held, picks nothing up and says why once per click; another item still
// comes up.
TEST_F(InventoryWindowTest, AnItemInUseStaysInItsCellAndSaysWhy) {
  InventoryActionHooks& hooks = GetInventoryActionHooks();
  const InventoryActionHooks saved = hooks;
  hooks.itemInUse = [](const assets::ITEM* item) { return item == g_inUse; };
  Insert(10, kShield);
  Insert(0, kPotion);
  g_inUse = window_.FindItem(10);
  GetChatLogWindow()->Clear();
  const auto notices = [] {
    size_t n = 0;
    // A notice wider than the log goes in as a head line and its continuation.
    for (const ChatLine& line : GetChatLogWindow()->Lines())
      n += !line.text.empty() && line.continuation == 0 && std::string(kItemInUseNotice).rfind(line.text, 0) == 0;
    return n;
  };
  ReleaseAt(CellX(19), CellY(19));
  EXPECT_EQ(GetPickedItem(), nullptr) << "a quick click";
  EXPECT_EQ(notices(), 1u);
  // A press held a quarter second over the item, then released.
  MoveMouse(CellX(10), CellY(10));
  for (int frame = 0; frame < 8; ++frame) {
    LeftFrame(frame > 0);
    window_.Update();
    window_.UpdateMouseEvent();
  }
  LeftFrame(false);
  window_.Update();
  window_.UpdateMouseEvent();
  LeftFrame(false);
  EXPECT_EQ(GetPickedItem(), nullptr) << "a held click";
  EXPECT_EQ(notices(), 2u);
  EXPECT_EQ(window_.FindItem(10), g_inUse) << "the mount keeps its cell";

  ReleaseAt(CellX(0), CellY(0));
  EXPECT_NE(GetPickedItem(), nullptr) << "an item not in use is picked up";
  DeletePickedItem();
  g_inUse = nullptr;
  hooks = saved;
}

TEST_F(InventoryWindowTest, DragsSendOneMoveAndNoneOntoTheOwnCell) {
  Insert(0, kPotion);
  ReleaseAt(CellX(0), CellY(0));
  ASSERT_NE(GetPickedItem(), nullptr);
  // Dropped back on its own cell it returns without a request.
  ReleaseAt(CellX(0), CellY(0));
  EXPECT_EQ(GetPickedItem(), nullptr);
  EXPECT_EQ(network::g_bItemMoveWait, 0);
  EXPECT_NE(window_.FindItem(0), nullptr);
  // Picked again and dropped on another cell: one move, the item stays on the cursor until the answer.
  ReleaseAt(CellX(0), CellY(0));
  ReleaseAt(CellX(10), CellY(10));
  EXPECT_EQ(network::g_bItemMoveWait, 1);
  EXPECT_NE(GetPickedItem(), nullptr);
  EXPECT_EQ(window_.FindItem(10), nullptr);
  // The accepted answer's steps: the cursor item goes, the item lands at the target.
  window_.DeletePickedItem();
  network::g_bItemMoveWait = 0;
  Insert(10, kPotion);
  EXPECT_NE(window_.FindItem(10), nullptr);
  EXPECT_EQ(window_.FindItem(0), nullptr);
}

// The window's captions (the title, the set and socket labels, the zen)
// keep one font and colour whatever the drawing before them left in the
// text renderer: the HUD's hot-key count left its face while a potion was in
// the bag and none while the potions rode on the cursor, and the captions
// took what was left, smaller and dimmer until the potions went down.
TEST_F(InventoryWindowTest, TheCaptionsKeepTheirFontAndColourWhileAnItemIsHeld) {
  assets::CharacterAttribute hero{};
  hero.gold = 124000;
  assets::CharacterAttribute* const saved = assets::CharacterAttr;
  assets::CharacterAttr = &hero;
  Insert(0, kPotion);
  Insert(10, kShield);
  // One frame as the interface draws it, after a drawing that left the font:
  // the windows, what they queued, the cursor's item.
  const auto frame = [&](int leftFont) {
    text.SetFont(leftFont);
    text.calls.clear();
    window_.Render();
    RunDeferredDraws();
    RenderPickedItem();
    std::vector<kittest::TextCall> captions;
    for (const kittest::TextCall& c : text.calls)
      if (c.y < 60 || c.y > 360) captions.push_back(c);
    return captions;
  };
  MoveMouse(CellX(40), CellY(40));
  window_.Update();
  const std::vector<kittest::TextCall> free = frame(kKitFontBig);
  ASSERT_GE(free.size(), 4u) << "title, set label, socket label and zen";
  const struct {
    const char* name;
    int leftFont;
    bool held;
  } cases[] = {
      {"the bag untouched, the normal face left", kKitFontNormal, false},
      {"the potions on the cursor, the normal face left", kKitFontNormal, true},
      {"the potions on the cursor, the fixed face left", kKitFontFixed, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.held && GetPickedItem() == nullptr) ReleaseAt(CellX(0), CellY(0));
    ASSERT_EQ(GetPickedItem() != nullptr, c.held);
    MoveMouse(CellX(40), CellY(40));
    window_.Update();
    const std::vector<kittest::TextCall> shown = frame(c.leftFont);
    ASSERT_EQ(shown.size(), free.size());
    for (size_t i = 0; i < free.size(); ++i) {
      SCOPED_TRACE(free[i].text);
      EXPECT_EQ(shown[i].text, free[i].text);
      EXPECT_EQ(shown[i].font, free[i].font);
      EXPECT_EQ(shown[i].textColor, free[i].textColor);
      EXPECT_EQ(shown[i].bgColor, free[i].bgColor);
    }
  }
  DeletePickedItem();
  assets::CharacterAttr = saved;
}

}  // namespace inventory_grid_test
}  // namespace qx::ui
