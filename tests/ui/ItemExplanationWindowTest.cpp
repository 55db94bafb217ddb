// The item explanation (window 37): the layout of each window width (the
// nearest listed one for any other), the table kind and first column of each
// type range, the per-level table and its columns drawn under their
// headings in the colour of whether the hero meets each row, the box width,
// the "/<item name>" command that opens it, and Escape and F1, which close
// it and take the key.
#include "ui/itemwindows/ItemExplanationWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "platform/VirtualKeys.h"
#include "tests/ui/ScopedHudLook.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/HelpWindow.h"
#include "ui/tooltip/LevelTableColumns.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::kittest {
namespace item_explanation_window_test {

// Types 5, 3074 and 7683. TearDown resets the attributes of all three.
constexpr int kSword = 0 * 512 + 5, kShield = 6 * 512 + 2, kWing = 7680 + 3;

// Every text tooltip the window draws, in order.
struct DrawnTooltip {
  // Request and lines are kept as copies, so a test can examine them after the render call that
  // supplied them has returned.
  TooltipTextRequest request;
  std::vector<TooltipLine> lines;
};
// The list is shared by the recorder, FindDrawn and the tests, because the renderer is a plain
// function with no object to keep it in. It lives until the program ends, so it has to be cleared
// between renders that must not be mixed.
std::vector<DrawnTooltip>& Drawn() {
  static std::vector<DrawnTooltip> drawn;
  return drawn;
}
void RecordTooltip(const TooltipTextRequest& request, const std::vector<TooltipLine>& lines) {
  Drawn().push_back({request, lines});
}
// The first drawn tooltip whose first line is text.
const DrawnTooltip* FindDrawn(const std::string& text) {
  // The text must match exactly, padding included: " 10" finds the damage column and "10" would
  // not. The pointer leads into the list, so another render or a clear makes it invalid.
  for (const DrawnTooltip& d : Drawn())
    if (!d.lines.empty() && d.lines[0].text == text) return &d;
  return nullptr;
}

// The widths around 720 fix the switch between the first two layouts: 719 is 79 from 640 and 81
// from 800, and 721 is the reverse. Widths beyond either end, even 0 and -5, take the end layout.
TEST(ItemExplanationLayoutTest, EachWidthTakesItsLayoutAndOtherWidthsTheNearestOne) {
  const struct {
    int width, unit, header, value;
  } cases[] = {{640, 90, 38, 52},  {800, 90, 33, 47},  {1024, 103, 28, 40}, {1280, 123, 22, 32},
               {0, 90, 38, 52},    {719, 90, 38, 52},  {721, 90, 33, 47},   {1366, 123, 22, 32},
               {1920, 123, 22, 32}, {1100, 103, 28, 40}, {-5, 90, 38, 52}};
  for (const auto& c : cases) {
    const ExplanationLayout layout = ExplanationLayoutFor(c.width);
    EXPECT_EQ(layout.unit, c.unit) << c.width;
    EXPECT_EQ(layout.headerOffset, c.header) << c.width;
    EXPECT_EQ(layout.valueOffset, c.value) << c.width;
  }
}

// The cases sit on the edges of the ranges, such as 2559 and 2560. Some types break their range:
// 2581 and 2589 are of kind 6 although 2560 is of kind 2, and 2055 and 2063 have no kind although
// 2559 has one.
TEST(ItemExplanationLayoutTest, TheTypeChoosesTheKindAndTheFirstColumn) {
  const ExplanationLayout at1024 = ExplanationLayoutFor(1024), at640 = ExplanationLayoutFor(640),
                          at800 = ExplanationLayoutFor(800);
  // The first column comes from integer divisions by the layout's unit. A sword gives 2160 / 90 =
  // 24 or 2160 / 103 = 20, and type 2589 gives 1800 / 103 + 800 / 103 = 17 + 7 = 24. For kind 5
  // the unit is not enough: 640 and 800 share 90 but give 66 and 57.
  const struct {
    int type;
    const ExplanationLayout* layout;
    int kind, x;
  } cases[] = {
      {5, &at1024, 1, 20},       // a sword: 2160 / 103
      {2559, &at640, 1, 24},     {2560, &at640, 2, 20},   {3072, &at640, 3, 20},
      {3584, &at1024, 4, 17},    {6143, &at640, 4, 20},
      {2581, &at640, 6, 28},     {2589, &at1024, 6, 24},  // 1800 / b + 800 / b
      {7680, &at640, 5, 66},     {7680, &at800, 5, 57},   {8191, &at1024, 5, 50},
      {2055, &at640, 0, 0},      {2063, &at640, 0, 0},    {6144, &at640, 0, 0},
      {7679, &at640, 0, 0},      {-1, &at640, 0, 0},      {8192, &at640, 0, 0},
  };
  for (const auto& c : cases) {
    const ExplanationKind kind = ExplanationKindOf(c.type, *c.layout);
    EXPECT_EQ(kind.kind, c.kind) << c.type;
    EXPECT_EQ(kind.firstX, c.x) << c.type;
  }
}

class ItemExplanationWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside the helper returns from the helper alone. The wrapper makes SetUp
    // stop too, before it uses windows that may not exist.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // A reference into the shared attribute table, so these writes are what the window finds when
    // it looks for the name and builds its rows.
    world::ITEM_ATTRIBUTE& sword = world::CGMItemMng::GetInstance().GetItemAttribute(kSword);
    std::strcpy(sword.Name, "Espada Curta");
    sword.CellWidth = 1;
    sword.CellHeight = 3;
    sword.DamageMin = 10;
    sword.DamageMax = 18;
    // A base value and not the amount asked of the hero: the rows work out their own requirement,
    // which starts at 32 for +0.
    sword.RequireStrength = 40;
    sword.Level = 10;
    sword.RequireLevel = 20;
  }
  void TearDown() override {
    // The recorder is taken away before its list is emptied, so nothing drawn during the rest of
    // the teardown is added.
    SetTooltipTextRenderer(nullptr);
    Drawn().clear();
    // Resetting the attributes also removes the names, so a later test cannot open a table by a
    // name set up here.
    world::CGMItemMng::GetInstance().GetItemAttribute(kShield) = world::ITEM_ATTRIBUTE{};
    world::CGMItemMng::GetInstance().GetItemAttribute(kSword) = world::ITEM_ATTRIBUTE{};
    world::CGMItemMng::GetInstance().GetItemAttribute(kWing) = world::ITEM_ATTRIBUTE{};
    TearDownShopWindows();
  }
  CNewUIItemExplanationWindow* Window() {
    // Null when there is no such window or it is of another class. It is looked up at each call,
    // so no test keeps a pointer from before the window was opened.
    return dynamic_cast<CNewUIItemExplanationWindow*>(System().GetWindow(kItemExplanationWindowId));
  }
};

TEST_F(ItemExplanationWindowTest, TheItemsNameOpensItsTableWithTheColumnsItHas) {
  // The start of a name is not enough and the slash is required. Neither attempt may open the
  // window, which the visibility check below confirms.
  EXPECT_FALSE(OpenItemExplanationByName("/Espada"));
  EXPECT_FALSE(OpenItemExplanationByName("Espada Curta"));
  EXPECT_FALSE(System().IsVisible(kItemExplanationWindowId));
  ASSERT_TRUE(OpenItemExplanationByName("/espada curta")) << "any case";
  EXPECT_EQ(ExplainedItemType, kSword);
  EXPECT_TRUE(System().IsVisible(kItemExplanationWindowId));
  ASSERT_NE(Window(), nullptr);
  // The window is rendered before its table and columns are read, so that they belong to the item
  // just opened.
  Window()->Render();
  const world::ItemLevelTable& table = Window()->Table();
  EXPECT_EQ(table.Type(), kSword);
  EXPECT_EQ(table.Rows()[15][world::kLevelField], 15);
  EXPECT_EQ(table.Rows()[9][world::kLevelDamageMin], 37) << "10 + 3 x 9";
  EXPECT_FALSE(LevelColumnHasValues(table.Rows(), world::kLevelDefence)) << "a sword has no defence";
  // The columns come in drawing order, not by number: the required level, 16, stands right after
  // the level. Column 10 is there although the sword was given no dexterity requirement.
  EXPECT_EQ(Window()->ShownColumns(), (std::vector<int>{0, 16, 2, 3, 9, 10}))
      << "level, required level, damage, and strength; dexterity shows for every type below the wings";
  EXPECT_TRUE(System().IsVisible(kItemExplanationWindowId));

  // Render reads this shared type again. 2055 has kind 0, so the next render must close the window
  // by itself.
  ExplainedItemType = 2055;
  Window()->Render();
  EXPECT_FALSE(System().IsVisible(kItemExplanationWindowId)) << "a type that is not explained closes it";
}

TEST_F(ItemExplanationWindowTest, EachColumnIsDrawnUnderItsHeadingInTheColourOfTheRowsTheHeroMeets) {
  text::SetGlobalText(161, "Nivel");
  text::SetGlobalText(162, "Dano");
  text::SetGlobalText(166, "Forca");
  // 40 lies between the 39 asked at +2 and the 42 asked at +3, so one column holds both colours.
  // Level 40 is above the required 20, which leaves strength to decide.
  hero_.strength = 40;
  hero_.level = 40;
  SetTooltipTextRenderer(&RecordTooltip);
  ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
  Window()->Render();
  ASSERT_FALSE(Drawn().empty());

  const ExplanationLayout layout = ExplanationLayoutFor(static_cast<int>(client::WindowPixelWidth));
  // The box is the first tooltip drawn, so the front of the list is the window's own background
  // and the columns follow it.
  const DrawnTooltip& box = Drawn().front();
  EXPECT_EQ(box.request.x, 1);
  EXPECT_EQ(box.request.y, 1);
  EXPECT_TRUE(box.request.windowBody) << "the box is the window: the notice board keeps clear of it";
  // Six columns and a tenth: five of weight 1, and 1.1 for the required level.
  EXPECT_DOUBLE_EQ(ExplanationColumnCount(Window()->Table().Rows(), kSword), 6.1)
      << "level, damage, maximum damage, strength, dexterity; 1.1 for the required level";
  EXPECT_GE(box.request.halfWidth, ExplanationBoxWidth(Window()->Table().Rows(), kSword, layout))
      << "wider only when the captions need it";
  // The first part is an integer division, done before the multiplication by 6.1. With a unit of
  // 90 it is 17 * 6.1 = 103.7, rounded to 104. With 103 it is 19 * 6.1 = 115.9, rounded to 116.
  // The unit itself is the least width.
  EXPECT_EQ(ExplanationBoxWidth(Window()->Table().Rows(), kSword, layout),
            std::max(layout.unit, static_cast<int>(std::lround(17 * layout.unit / 90 * 6.1))));

  const DrawnTooltip* level = FindDrawn("+0");
  ASSERT_NE(level, nullptr);
  // One line for each level from +0 to +15, so a line's index is its level.
  ASSERT_EQ(level->lines.size(), 16u);
  EXPECT_EQ(level->lines[15].text, "+15");
  const DrawnTooltip* required = FindDrawn(" 20");
  ASSERT_NE(required, nullptr) << "the required level, three wide";

  const DrawnTooltip* damage = FindDrawn(" 10");
  ASSERT_NE(damage, nullptr);
  ASSERT_EQ(damage->lines.size(), 16u);
  EXPECT_EQ(damage->lines[9].text, " 37");
  // Above +9 the damage no longer follows 3 a level from the start: the last six levels add 9 in
  // all, from 37 to 46.
  EXPECT_EQ(damage->lines[15].text, " 46");
  // Strength asked: 32, 35, 39, 42 ... for +0 to +3; the hero has 40.
  for (int row : {0, 1, 2}) EXPECT_EQ(damage->lines[static_cast<size_t>(row)].colorCode, 0) << row;
  // Code 2 marks a row the hero does not meet and 0 one he does. The damage column takes the
  // colour although strength is what is lacking, as the colour belongs to the whole row.
  for (int row : {3, 15}) EXPECT_EQ(damage->lines[static_cast<size_t>(row)].colorCode, 2) << row;
  const DrawnTooltip* tilde = FindDrawn("~");
  ASSERT_NE(tilde, nullptr) << "the \"~\" between minimum and maximum damage";
  EXPECT_EQ(tilde->lines.back().text, "~");
  const DrawnTooltip* maximum = FindDrawn(" 18");
  ASSERT_NE(maximum, nullptr);
  // Together with the next check this fixes the order from left to right: minimum, "~", maximum.
  EXPECT_GT(maximum->request.x, tilde->request.x);
  EXPECT_GT(tilde->request.x, damage->request.x);

  const DrawnTooltip* damageHeading = FindDrawn("Dano");
  ASSERT_NE(damageHeading, nullptr);
  EXPECT_EQ(damageHeading->lines.size(), 1u);
  EXPECT_EQ(damageHeading->lines[0].colorCode, 1);
  EXPECT_EQ(damageHeading->request.y, Window()->HeadingY());
  EXPECT_GE(damageHeading->request.y, layout.headerOffset);
  EXPECT_EQ(damage->request.y, Window()->ValueY());
  // The gap may be wider than the layout's own, but not narrower.
  EXPECT_GE(damage->request.y - damageHeading->request.y, layout.valueOffset - layout.headerOffset);
  EXPECT_GT(damageHeading->request.x, damage->request.x) << "the heading stands over the \"~\"";
  EXPECT_LT(damageHeading->request.x, tilde->request.x);
  ASSERT_NE(FindDrawn("Nivel"), nullptr);
  const DrawnTooltip* strength = FindDrawn("Forca");
  ASSERT_NE(strength, nullptr);
  // " 32" is the strength asked at +0, so its column is found by its first value. Equal x means
  // that heading and values are placed on the same centre.
  EXPECT_EQ(FindDrawn(" 32")->request.x, strength->request.x) << "the strength column under its heading";

  // Opened again after the hero grew stronger, the same sword's rows are met.
  System().Hide(kItemExplanationWindowId);
  // The item is the same as before, so a window that kept its old row colours because the type had
  // not changed would fail here. Even +15 must now be met.
  hero_.strength = 200;
  ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
  // Without this, FindDrawn would return the column recorded by the first render, with its old
  // colours.
  Drawn().clear();
  Window()->Render();
  ASSERT_NE(FindDrawn(" 10"), nullptr);
  EXPECT_EQ(FindDrawn(" 10")->lines[15].colorCode, 0);
}

// Under the look-6 top bar ("Menu Principal (F10)" at the top left) the table
// starts below the bar, its headings and values moved down with its box.
TEST_F(ItemExplanationWindowTest, UnderTheTopBarTheTableStartsBelowTheBar) {
  text::SetGlobalText(162, "Dano");
  SetTooltipTextRenderer(&RecordTooltip);
  ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
  Window()->Render();
  ASSERT_FALSE(Drawn().empty());
  // Taken under the starting look and kept as values, since the next render moves both positions.
  const int classicHeading = Window()->HeadingY(), classicValues = Window()->ValueY();
  EXPECT_EQ(Drawn().front().request.y, 1) << "the other looks keep the corner";

  const ScopedHudLook look(6);
  Drawn().clear();
  Window()->Render();
  ASSERT_FALSE(Drawn().empty());
  // The box's background reaches 8 pixels above its top: it starts 4 units under the bar, which ends at 15.
  const float scaleY = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // The 8 pixels are turned into units and rounded up, so the background never starts too high: 19
  // + 8 = 27 at scale 1, and 19 + 7 = 26 at 1.25, where 6.4 is rounded up.
  const int top = 19 + static_cast<int>(std::ceil(8.0f / scaleY));
  EXPECT_EQ(Drawn().front().request.y, top);
  // The box stood at 1 before, so everything moves by top - 1, which is 26 units at scale 1.
  EXPECT_EQ(Window()->HeadingY(), classicHeading + top - 1);
  EXPECT_EQ(Window()->ValueY(), classicValues + top - 1);
  const DrawnTooltip* heading = FindDrawn("Dano");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->request.y, Window()->HeadingY());
}

// The sample captions (some far wider than the five digits of their
// column) at two UI scales: each caption's box (its text as measured and
// the box margin), centred on its column, clears its neighbours, stays
// inside the window's box, and stands below the item's name, the values
// below it.
TEST_F(ItemExplanationWindowTest, EveryCaptionSitsOverItsColumnInsideTheBoxBelowTheName) {
  // The order is that of the columns from left to right, because the loop below uses one index for
  // a caption and its box.
  const struct {
    int number;
    const char* text;
  } captions[] = {{161, "Nv"}, {1931, "Req"}, {162, "Dano"}, {166, "Força"}, {167, "Agilidade"}};
  for (const auto& c : captions) text::SetGlobalText(c.number, c.text);
  const float savedX = client::UiScaleX, savedY = client::UiScaleY;
  const unsigned savedWidth = client::WindowPixelWidth;
  for (const float scale : {1.0f, 1.25f}) {
    SCOPED_TRACE(scale);
    client::UiScaleX = client::UiScaleY = scale;
    // The window grows with the scale, to 640 and 800 pixels. It stays 640 units wide, and both
    // widths have a layout with unit 90.
    client::WindowPixelWidth = static_cast<unsigned>(640.0f * scale);
    Drawn().clear();
    SetTooltipTextRenderer(&RecordTooltip);
    ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
    Window()->Render();
    const auto& boxes = Window()->CaptionBoxes();
    ASSERT_EQ(boxes.size(), 5u) << "level, required level, damage, strength, dexterity";
    for (size_t i = 0; i < boxes.size(); ++i) {
      const auto& b = boxes[i];
      const std::string caption = captions[i].text;
      const DrawnTooltip* heading = FindDrawn(caption);
      ASSERT_NE(heading, nullptr) << caption;
      // The heading's x is its centre, while a box is stored by its left edge, hence the half
      // width, rounded down.
      EXPECT_EQ(heading->request.x, b.left + b.width / 2) << caption << " is drawn centred on its box";
      // Text is measured in pixels and the box in units, so the box is scaled before they are
      // compared. The 12 is the box margin, in pixels.
      EXPECT_GE(static_cast<float>(b.width) * scale, static_cast<float>(KitText().GetTextExtentPoint(caption.c_str()).cx + 12))
          << caption << " fits its box";
      EXPECT_GE(b.left, 0) << caption;
      EXPECT_LE(b.left + b.width, Window()->BoxWidth()) << caption << " ends inside the window";
      // The first caption has no neighbour on its left. The others must start strictly beyond the
      // end of the one before, so boxes that touch fail as well.
      if (i > 0) {
        EXPECT_GT(b.left, boxes[i - 1].left + boxes[i - 1].width) << caption << " clears " << captions[i - 1].text;
      }
    }
    // The strength values stand under their caption.
    const DrawnTooltip* strength = FindDrawn(" 32");
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->request.x, FindDrawn("Força")->request.x);
    // Pixels: the box's text starts at 1 unit after half a blank line, the
    // caption and the name 1.1 lines each (12 pixels); a caption's frame
    // reaches 8 pixels above its text and 6 below its line.
    const float nameBottom = scale + 2.5f * 1.1f * 12.0f;
    EXPECT_GE(static_cast<float>(Window()->HeadingY()) * scale - 8.0f, nameBottom) << "captions below the item's name";
    // With the 8 pixels of the frame above the values this asks for 31.2 pixels between the two
    // text tops, so at scale 1 for at least 32 whole units.
    EXPECT_GE(static_cast<float>(Window()->ValueY()) * scale - 8.0f,
              static_cast<float>(Window()->HeadingY()) * scale + 1.1f * 12.0f + 4.0f + 6.0f)
        << "values below the captions";
    // Closed so that the next scale opens the window anew and does not reuse positions worked out
    // for this one.
    System().Hide(kItemExplanationWindowId);
  }
  // The scales and the width are shared by all windows, so the fixture's values are put back.
  client::UiScaleX = savedX;
  client::UiScaleY = savedY;
  client::WindowPixelWidth = savedWidth;
}

TEST_F(ItemExplanationWindowTest, AShieldShowsItsDefenceOneStepALevel) {
  world::ITEM_ATTRIBUTE& shield = world::CGMItemMng::GetInstance().GetItemAttribute(kShield);
  std::strcpy(shield.Name, "Escudo");
  shield.CellWidth = 2;
  shield.CellHeight = 2;
  shield.Defense = 10;
  SetTooltipTextRenderer(&RecordTooltip);
  ASSERT_TRUE(OpenItemExplanationByName("/Escudo"));
  Window()->Render();
  // Strength and the required level are absent because the shield was given neither. Agility is
  // listed without a requirement, as it was for the sword.
  EXPECT_EQ(Window()->ShownColumns(), (std::vector<int>{0, world::kLevelDefence, world::kLevelAgility}));
  const DrawnTooltip* defence = FindDrawn(" 10");
  ASSERT_NE(defence, nullptr);
  ASSERT_EQ(defence->lines.size(), 16u);
  // One point a level: " 10" at +0 and " 25" at +15, each padded to three characters.
  for (int row = 0; row < 16; ++row)
    EXPECT_EQ(defence->lines[static_cast<size_t>(row)].text, " " + std::to_string(10 + row));
  // Three columns and the same tenth that makes the sword's six columns 6.1.
  EXPECT_DOUBLE_EQ(ExplanationColumnCount(Window()->Table().Rows(), kShield), 3.1);
  EXPECT_EQ(FindDrawn("~"), nullptr) << "no damage, no \"~\"";
}

TEST_F(ItemExplanationWindowTest, EscapeOrF1ClosesItAndTakesTheKey) {
  for (unsigned key : {client::platform::VK_ESCAPE, client::platform::VK_F1}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
    // The key state is shared, so it must be released by hand. The frame run after the release
    // lets the key be seen as up before the next key is tried.
    client::GetInputState().SetKey(static_cast<int>(key), true);
    Frame();
    EXPECT_FALSE(System().IsVisible(kItemExplanationWindowId));
    client::GetInputState().SetKey(static_cast<int>(key), false);
    Frame();
  }
  ASSERT_TRUE(OpenItemExplanationByName("/Espada Curta"));
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  Frame();
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  // True means that the key was not taken. The window was closed by the Escape above, so this asks
  // the hidden window directly, without going through the window system.
  EXPECT_TRUE(Window()->UpdateKeyEvent()) << "hidden, it leaves the key to others";
}

}  // namespace item_explanation_window_test
}  // namespace qx::ui::kittest
