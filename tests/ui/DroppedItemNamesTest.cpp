// The names of dropped items: the one under the mouse beside the pointer
// unless a character is pointed too, every other one while Alt is held or
// its toggle is on, Alt pressed twice turning the toggle on and off again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/DroppedItemNames.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "world/DroppedItems.h"

namespace qx::ui::overhead {
namespace dropped_item_names_test {

// Runs the name pass over two items planted in the world's dropped-item table and reads back the
// text calls the kit fixture records. A test first sets its input, through the pointed index, the
// mouse, the key table or the toggle, then calls Drawn for one pass; positions, fonts and colours
// are read from text.calls afterwards. The item table, toggle, hooks and key table outlive a test,
// so the fixture puts them back. The colour cases at the end need no pass and ask for one item's
// colours directly.
constexpr int kAlt = 0x12;

class DroppedItemNamesTest : public kittest::KitFixture {
 protected:
  DroppedItemNamesTest() {
    world::ClearDroppedItems();
    SetItemNameToggle(false);
    // The hook reads the member through this at the time of the call, so a test changes the
    // pointed item just by assigning pointed. It also means the hook must not outlive the fixture,
    // hence the reset in the destructor.
    GetOverheadNeighbourHooks().pointedItem = [this] { return pointed; };
    Drop(3, "Joia da Bênção", 200, 150, 3);
    Drop(7, "Poção de Cura", 400, 300, 0);
  }
  ~DroppedItemNamesTest() override {
    world::ClearDroppedItems();
    for (int i : {3, 7}) world::GetDroppedItem(i)->Name[0] = 0;
    SetItemNameToggle(false);
    ResetOverheadNeighbourHooks();
    GetKeyStateTable()[kAlt] = kKeyNone;
  }
  // Fills in the fields directly. The anchor is given in screen coordinates, so no camera or
  // projection has to be set up.
  static void Drop(int index, const char* name, int x, int y, int color) {
    world::DroppedItem* item = world::GetDroppedItem(index);
    item->Object.Live = 1;
    item->Object.Visible = 1;
    std::strcpy(item->Name, name);
    item->NameColor = color;
    item->NameScreenX = static_cast<int16_t>(x);
    item->NameScreenY = static_cast<int16_t>(y);
  }
  // The recorder is emptied first, so text.calls[0] afterwards is the first name of this pass and
  // not one left from an earlier pass.
  std::vector<std::string> Drawn(bool characterPointed) {
    text.calls.clear();
    RenderDroppedItemNames(characterPointed);
    std::vector<std::string> names;
    for (const kittest::TextCall& c : text.calls) names.push_back(c.text);
    return names;
  }
  // Index of the item under the mouse, -1 for none.
  int pointed = -1;
};

TEST_F(DroppedItemNamesTest, ThePointedItemIsNamedBesideTheMouseUnlessACharacterIsPointed) {
  EXPECT_TRUE(Drawn(false).empty()) << "nothing pointed, no Alt";
  pointed = 7;
  MoveMouse(320, 240);
  ASSERT_EQ(Drawn(false), (std::vector<std::string>{"Poção de Cura"}));
  EXPECT_EQ(text.calls[0].x, 320);
  // 20 above the mouse: 240 - 20 = 220. The potion's own anchor (400, 300) plays no part here.
  EXPECT_EQ(text.calls[0].y, 220);
  EXPECT_EQ(text.calls[0].alignment, 8);
  EXPECT_TRUE(Drawn(true).empty()) << "the character's plate wins";
}

TEST_F(DroppedItemNamesTest, AltHeldShowsEveryNameAndAltPressedTwiceTogglesThemOnAndOff) {
  GetKeyStateTable()[kAlt] = kKeyRepeat;
  EXPECT_EQ(Drawn(false), (std::vector<std::string>{"Joia da Bênção", "Poção de Cura"}));
  // With nothing pointed, a name stands at its item's own anchor, here the one Drop gave item 3.
  EXPECT_EQ(text.calls[0].x, 200);
  EXPECT_EQ(text.calls[0].y, 150);
  GetKeyStateTable()[kAlt] = kKeyNone;
  EXPECT_TRUE(Drawn(false).empty()) << "only while held";

  // The toggle reacts to the press state, while the names shown during holding were checked with
  // the repeat state. The key is released again before drawing, so the names that follow can come
  // from the toggle alone.
  GetKeyStateTable()[kAlt] = kKeyPress;
  UpdateItemNameToggle();
  GetKeyStateTable()[kAlt] = kKeyNone;
  EXPECT_TRUE(ItemNameToggle());
  EXPECT_EQ(Drawn(false).size(), 2u) << "the toggle keeps them shown";
  // Item 3 now qualifies twice, as pointed and through the toggle, yet the list must still hold
  // two names and not three.
  pointed = 3;
  EXPECT_EQ(Drawn(false), (std::vector<std::string>{"Joia da Bênção", "Poção de Cura"}))
      << "the pointed item once, beside the mouse";
  // Leaves no name for two different reasons: item 7 is not visible, and item 3, being pointed,
  // gives way to the character even with the toggle on.
  world::GetDroppedItem(7)->Object.Visible = 0;
  EXPECT_EQ(Drawn(true).size(), 0u) << "a hidden item and the pointed one under a character";
  GetKeyStateTable()[kAlt] = kKeyPress;
  UpdateItemNameToggle();
  EXPECT_FALSE(ItemNameToggle()) << "the second press turns them off";
}

// A name is what the player aims at: the last pass's names answer what lies
// under a point, and the pointed item's name under a resting pointer stays
// where it was drawn instead of following the pointer off itself.
TEST_F(DroppedItemNamesTest, TheDrawnNamesAnswerWhatLiesUnderThePointerAndStayUnderIt) {
  SetItemNameToggle(true);
  // The returned names are not needed; the pass is run because it records the areas that
  // DroppedItemNameAt searches.
  Drawn(false);
  // "Joia da Bênção" is 15 bytes of 8 pixels centred on 200, 12 high from 150.
  struct Point {
    const char* name;
    float x, y;
    int item;
  };
  // The vertical range is half open: from 150 with a height of 12, row 161 still hits and row 162
  // misses, as does 149.
  const Point points[] = {
      {"TheJewelsNameLeftEnd", 141, 151, 3}, {"TheJewelsNameRightEnd", 258, 161, 3},
      {"AboveTheJewelsName", 200, 149, -1},  {"BelowTheJewelsName", 200, 162, -1},
      {"ThePotionsName", 400, 305, 7},       {"TheOpenGround", 20, 20, -1},
  };
  for (const Point& p : points) EXPECT_EQ(DroppedItemNameAt(p.x, p.y), p.item) << p.name;
  // No pass runs in between, so the recorded area is still there; the lookup itself has to notice
  // that the item is no longer live.
  world::GetDroppedItem(3)->Object.Live = 0;
  EXPECT_EQ(DroppedItemNameAt(200, 155), -1) << "a name of an item picked up meanwhile";

  // Beside the pointer the pointed potion's name rises 20 above it; the
  // pointer moved onto it finds it there in the next pass too.
  SetItemNameToggle(false);
  pointed = 7;
  MoveMouse(320, 240);
  ASSERT_EQ(Drawn(false).size(), 1u);
  ASSERT_EQ(text.calls[0].y, 220);
  // The name was drawn centred on 320 from 220 down to 232, so (330, 225) lies on it. Placed
  // afresh from this mouse position it would go to (330, 205) and slip away from the pointer; the
  // checks below want it still at (320, 220).
  MoveMouse(330, 225);
  ASSERT_EQ(DroppedItemNameAt(330, 225), 7);
  ASSERT_EQ(Drawn(false).size(), 1u);
  EXPECT_EQ(text.calls[0].x, 320) << "the name under the pointer moved";
  EXPECT_EQ(text.calls[0].y, 220);
  EXPECT_EQ(DroppedItemNameAt(330, 225), 7);
  // Forgetting the areas makes the same point miss at once, without another pass.
  ForgetDrawnItemNames();
  EXPECT_EQ(DroppedItemNameAt(330, 225), -1);
}

TEST_F(DroppedItemNamesTest, TheNewLabelStyleFramesTheBoldNameCentredOnTheAnchor) {
  struct Box {
    int texture, x, y, w, h;
  };
  std::vector<Box> boxes;
  // Records the frame instead of drawing it. The lambda refers to the local vector, so the hook
  // has to be reset before this test returns.
  GetKitNeighbourHooks().atlasBorderBox = [&boxes](int t, int x, int y, int w, int h) {
    boxes.push_back({t, x, y, w, h});
  };
  client::GetClientCustomData().SetDroppedLabelStyle(1);
  pointed = 7;
  MoveMouse(320, 240);
  const std::vector<std::string> names = Drawn(false);
  // The style and the hook are put back before the first ASSERT below, because a failing ASSERT
  // leaves the test at once.
  client::GetClientCustomData().SetDroppedLabelStyle(0);
  ResetKitNeighbourHooks();

  ASSERT_EQ(names, (std::vector<std::string>{"Poção de Cura"}));
  // 15 bytes of 8 pixels, 32 wider; twice the 12-pixel line; centred on (320, 220).
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].texture, 31799);
  // 15 * 8 + 32 = 152 wide, so the left edge is 320 - 76 = 244; the top is 220 - 12 = 208.
  EXPECT_EQ(boxes[0].x, 320 - 152 / 2);
  EXPECT_EQ(boxes[0].y, 220 - 12);
  EXPECT_EQ(boxes[0].w, 152);
  EXPECT_EQ(boxes[0].h, 24);
  const kittest::TextCall& name = text.calls[0];
  EXPECT_EQ(name.x, 320);
  EXPECT_EQ(name.y, 208) << "at the box's top, as high as the box";
  EXPECT_EQ(name.h, 24);
  EXPECT_EQ(name.alignment, 8);
  EXPECT_EQ(name.font, kKitFontBold);
  // The potion has colour code 0, which takes palette entry 0 in this style; the classic style
  // gives the same code kDroppedNameDefaultText, as the first colour case below shows. Colours are
  // packed with alpha on top, then blue, green and red in the lowest byte.
  const TooltipRgb white = TooltipPaletteEntry(0, true).text;
  EXPECT_EQ(name.textColor, 0xFF000000u | static_cast<uint32_t>(white.b) << 16 |
                                static_cast<uint32_t>(white.g) << 8 | white.r);
  EXPECT_EQ(name.bgColor, 0u) << "no dark background behind the framed name";
  // These two are the recorder's current settings, not those of a recorded call: the pass must not
  // leave the bold font or the name's colour behind for whatever draws next.
  EXPECT_EQ(text.font, kKitFontNormal);
  EXPECT_EQ(text.textColor, kDroppedNameDefaultText);

  boxes.clear();
  EXPECT_EQ(Drawn(false).size(), 1u);
  EXPECT_TRUE(boxes.empty()) << "the classic style draws no frame";
}

// One item's colour code and set value with the packed colours expected for them; name becomes the
// test's name, so it must be unique and free of spaces and punctuation.
struct NameColourCase {
  const char* name;
  int colorCode;
  int ancient;
  uint32_t text, background;
};

class DroppedNameColourTest : public ::testing::TestWithParam<NameColourCase> {};

TEST_P(DroppedNameColourTest, TakesThePaletteOrTheSetColours) {
  world::DroppedItem item;
  item.NameColor = GetParam().colorCode;
  item.Item.AncientOption = static_cast<uint8_t>(GetParam().ancient);
  const DroppedNameColors colors = DroppedItemNameColors(item);
  EXPECT_EQ(colors.text, GetParam().text);
  EXPECT_EQ(colors.background, GetParam().background);
}

const TooltipRgb kNewStyleGold = TooltipPaletteEntry(3, true).text;

// The set value goes before the colour code: code 3 with set value 1 comes out green, not in the
// palette's colour. Values 1 and 6 count as a set and 4 does not, which fits a test of the two
// lowest bits: 6 is binary 110 and has one of them, 4 is 100 and has neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedNameColourTest,
    testing::Values(
        NameColourCase{"WhiteKeepsTheWarmDefault", 0, 0, kDroppedNameDefaultText, kDroppedNameBackground},
        NameColourCase{"APaletteColourIsTaken", 3, 0,
                       0xFF000000u | static_cast<uint32_t>(kNewStyleGold.b) << 16 |
                           static_cast<uint32_t>(kNewStyleGold.g) << 8 | kNewStyleGold.r,
                       kDroppedNameBackground},
        NameColourCase{"ASetItemIsGreenOnBlue", 3, 1, 0xFF00FF00u, 0xFFC83C3Cu},
        NameColourCase{"TheOtherSetKindToo", 0, 6, 0xFF00FF00u, 0xFFC83C3Cu},
        NameColourCase{"SetBonusBitsAloneAreNoSet", 0, 4, kDroppedNameDefaultText, kDroppedNameBackground}),
    [](const ::testing::TestParamInfo<NameColourCase>& entry) { return entry.param.name; });

}  // namespace dropped_item_names_test
}  // namespace qx::ui::overhead
