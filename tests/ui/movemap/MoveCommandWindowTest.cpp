/*
 * Tests the warp list in two layers: the free functions that decide whether an entry can be used
 * and which level it asks, and the window that orders and draws the entries. The fixture fills the
 * shared destination table with six rows and points the client's global hero and attributes at its
 * own, so a test changes a rule's input by writing to attr or hero_. Window tests call Create and
 * then OpeningProcess, which puts the list returned by Entries in order. The globals outlive a
 * test, so TearDown and the font test put back what they replaced.
 */
#include "ui/movemap/MoveCommandWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "app/IniFile.h"
#include "app/UiFonts.h"
#include "world/character/CharacterClasses.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/WindowSizeScale.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/MoveCommandData.h"

namespace qx::ui {
namespace {

// One destination for Load. A zen of -1 is passed on unchanged, because one case needs a cost that
// 10000 gold still does not meet.
struct Row {
  int id;
  const char* name;
  int level;
  int zen;
};

class MoveCommandWindowTest : public ::testing::Test {
 protected:
  // Level 50 and 10000 zen put the rows on both sides of the limits: Tarkan's level 40 is met but
  // its 20000 zen is not, while Aida costs nothing but asks level 60.
  void SetUp() override {
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr;
    attr.level = 50;
    attr.gold = 10000;
    savedHero_ = world::Hero;
    hero_ = world::GetCharacter(180);
    hero_->Initialize();
    world::Hero = hero_;
    // Texts 55 and 37 get the same names as rows 3 and 2, the two rows whose result the usability
    // test varies by equipment.
    text::MainTextTable().Replace(55, "Icarus");
    text::MainTextTable().Replace(37, "Atlans");
    Load({{1, "Lorencia", 1, 0}, {2, "Atlans", 10, 2000}, {3, "Icarus", 170, 10000}, {4, "Tarkan", 40, 20000},
          {5, "Aida", 60, 0}, {6, "Kanturu", 10, -1}});
  }
  void TearDown() override {
    // One test installs a rule function; left in place, it would change the required levels in
    // tests that run later.
    SetMoveLevelByClassRule(nullptr);
    world::CMoveCommandData::GetInstance().Clear();
    text::MainTextTable().Clear();
    assets::CharacterAttr = savedAttr_;
    hero_->Initialize();
    world::Hero = savedHero_;
  }
  // Replaces the whole table rather than adding to it, so a test can call it again after SetUp and
  // work with its own rows alone.
  static void Load(const std::vector<Row>& rows) {
    world::CMoveCommandData& data = world::CMoveCommandData::GetInstance();
    data.Clear();
    for (const Row& r : rows) {
      world::MoveCommandRecord record;
      record.id = r.id;
      record.name = r.name;
      record.requiredLevel = r.level;
      record.requiredZen = r.zen;
      data.GetList().push_back(record);
    }
  }
  // Keeps the window's display order, which is what the favourites test compares.
  std::vector<int> ShownIds(const CNewUIMoveCommandWindow& w) {
    std::vector<int> out;
    for (const world::MoveCommandRecord* e : w.Entries()) out.push_back(e->id);
    return out;
  }
  // The lookup result is dereferenced at once, so the id must be one that Load has put in the
  // table.
  const world::MoveCommandRecord& Entry(int id) { return *world::CMoveCommandData::GetInstance().FindById(id); }

  test::TempGameFolder folder;
  CNewUIObjManager manager;
  assets::CharacterAttribute attr;
  world::CHARACTER* hero_ = nullptr;

 private:
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(MoveCommandWindowTest, UsableEntriesFollowLevelMoneyAndMounts) {
  struct Case {
    const char* name;
    int id;
    int wings, helper, ring;
    bool usable;
  };
  // The item numbers are group * 512 + index: 6658 is 13 * 512 + 2 and 6659 is 13 * 512 + 3. A
  // slot holding -1 is empty.
  const std::vector<Case> cases = {
      {"low level", 1, -1, -1, -1, true},
      {"money short", 4, -1, -1, -1, false},
      {"level short", 5, -1, -1, -1, false},
      {"a cost of -1 is never paid", 6, -1, -1, -1, false},
      {"the sea map on a plain hero", 2, -1, -1, -1, true},
      {"the sea map on helper 13/2", 2, -1, 6658, -1, false},
      {"the sea map on helper 13/3", 2, -1, 6659, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attr.equipment[7].Type = static_cast<int16_t>(c.wings);
    attr.equipment[8].Type = static_cast<int16_t>(c.helper);
    attr.equipment[10].Type = static_cast<int16_t>(c.ring);
    EXPECT_EQ(IsMoveEntryUsable(Entry(c.id)), c.usable);
  }
  // The wing map: wings or a flying helper, and no changing ring.
  attr.level = 400;
  // Row 3 asks level 170 and 10000 zen. Raising both values well past that leaves the equipment as
  // the only thing that can change the result below.
  attr.gold = 100000;
  // Wings (12 * 512 + 3) are enough alone, but not together with helper 6658. Helper 6659 does
  // without wings, and helper 6693 is refused while ring 6666 is worn.
  for (const auto& [wings, helper, ring, usable] :
       std::vector<std::tuple<int, int, int, bool>>{{-1, -1, -1, false}, {12 * 512 + 3, -1, -1, true},
                                                    {12 * 512 + 3, 6658, -1, false}, {-1, 6659, -1, true},
                                                    {-1, 6693, 6666, false}}) {
    SCOPED_TRACE(std::to_string(wings) + " " + std::to_string(helper) + " " + std::to_string(ring));
    attr.equipment[7].Type = static_cast<int16_t>(wings);
    attr.equipment[8].Type = static_cast<int16_t>(helper);
    attr.equipment[10].Type = static_cast<int16_t>(ring);
    EXPECT_EQ(IsMoveEntryUsable(Entry(3)), usable);
  }
  // Row 1 asks level 1 and no zen, which the hero now exceeds by far, so neither level nor money
  // explains the refusal.
  hero_->PKLevel = 5;
  EXPECT_FALSE(IsMoveEntryUsable(Entry(1))) << "a murderer warps nowhere";
}

// With the rule on, 300 becomes 300 * 2 / 3 = 200 for class codes 3 and 0x13, which share the low
// bits 3. Class 1 keeps 300, and so does class 3 while no rule is set.
TEST_F(MoveCommandWindowTest, ThreeStageClassesNeedTwoThirdsWithTheServerRule) {
  Load({{7, "Far", 300, 0}});
  struct Case {
    bool rule;
    int classCode;
    int level;
  };
  for (const Case& c : {Case{false, 3, 300}, Case{true, 3, 200}, Case{true, 0x13, 200}, Case{true, 1, 300}}) {
    SCOPED_TRACE(std::to_string(c.rule) + " class " + std::to_string(c.classCode));
    // The unary plus turns the captureless lambda into a plain function pointer, the same kind of
    // value that nullptr stands for in the other arm.
    SetMoveLevelByClassRule(c.rule ? +[] { return true; } : nullptr);
    hero_->Class = static_cast<uint8_t>(c.classCode);
    EXPECT_EQ(RequiredMoveLevel(Entry(7)), c.level);
  }
}

TEST_F(MoveCommandWindowTest, FavouritesComeFirstAcrossAReopen) {
  CNewUIMoveCommandWindow window;
  ASSERT_TRUE(window.Create(&manager, 1, 19));
  window.OpeningProcess();
  EXPECT_EQ(ShownIds(window), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // The favourites are written after the first opening, so the changed order proves that
  // OpeningProcess reads them again. Row 4 is written before row 2 yet comes after it, and row 5
  // shows that a stored "0" does not count as a favourite.
  folder.WriteText("Data/Custom/config.ini", "[WarpFavorites]\r\n");
  ASSERT_TRUE(clientconfig::WriteIniValue(kWarpFavoritesPath, kWarpFavoritesSection, "4", "1"));
  ASSERT_TRUE(clientconfig::WriteIniValue(kWarpFavoritesPath, kWarpFavoritesSection, "2", "1"));
  ASSERT_TRUE(clientconfig::WriteIniValue(kWarpFavoritesPath, kWarpFavoritesSection, "5", "0"));
  window.OpeningProcess();
  EXPECT_EQ(ShownIds(window), (std::vector<int>{2, 4, 1, 3, 5, 6})) << "file order within each group";
  EXPECT_TRUE(window.IsFavourite(4));
  EXPECT_FALSE(window.IsFavourite(5));
}

TEST_F(MoveCommandWindowTest, RowsFitTheScreenAndTheList) {
  CNewUIMoveCommandWindow window;
  ASSERT_TRUE(window.Create(&manager, 1, 19));
  window.OpeningProcess();
  EXPECT_EQ(window.RowCount(), 6) << "six entries with room for more show six rows";
  // The 60 units are what the window needs besides its rows: with rows of 16 units, six of them
  // give 156.
  EXPECT_EQ(window.Height(), 6 * window.RowHeight() + 60);
}

// The rows follow the normal font of the window size (the compact look's
// scale and the font the client makes for it): a line of the font and two
// units, so every row's texts stand inside their row, the rows stack a row
// apart and the close bar below them is a row high. A fixed 14 units put a
// line of 14.06 units at 1024 x 768 into a row too short for it.
TEST_F(MoveCommandWindowTest, RowsFollowTheFontsLineAtBothWindowSizes) {
  const float keptScaleX = client::UiScaleX, keptScaleY = client::UiScaleY;
  const unsigned keptWidth = client::WindowPixelWidth, keptHeight = client::WindowPixelHeight;
  client::UiFont* keptFont = client::UiFontNormal;
  kittest::FixedAdvanceText text;
  SetKitTextRenderer(&text);
  const struct {
    const char* name;
    unsigned width, height;
    int fontPx;  // the normal font the client makes at that size
    int rowHeight;
  } cases[] = {{"800x600", 800, 600, 14, 16}, {"1024x768", 1024, 768, 18, 16}};
  // At 1024 x 768 the 18 pixel font is 14.06 units high; two more make 16.06, and the row is 16
  // whole units.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(kittest::SetWindowSizeScale(c.width, c.height), c.fontPx) << "the font of the window size";
    client::UiFont font;
    font.height = c.fontPx;
    client::UiFontNormal = &font;
    text.lineHeight = c.fontPx;

    CNewUIMoveCommandWindow window;
    ASSERT_TRUE(window.Create(&manager, 1, 19));
    window.OpeningProcess();
    EXPECT_EQ(window.RowHeight(), c.rowHeight);
    EXPECT_EQ(window.Height(), window.RowCount() * window.RowHeight() + 60);
    text.calls.clear();
    window.Render();
    // Converts the font's pixels to the units that the recorded text calls use, so the two heights
    // can be compared.
    const float line = static_cast<float>(c.fontPx) / client::UiScaleY;
    std::vector<int> rowTops;
    // Entries are the outer loop, so rowTops follows the list order even if the window draws its
    // texts in another.
    for (const world::MoveCommandRecord* e : window.Entries())
      for (const kittest::TextCall& call : text.calls)
        if (call.text == e->name) {
          EXPECT_GE(static_cast<float>(call.h), line) << e->name << ": the text is taller than its row";
          EXPECT_EQ(call.h, window.RowHeight()) << e->name;
          rowTops.push_back(call.y);
        }
    // A name that is missing or drawn twice stops the test here, before rowTops is indexed by row
    // and its last element is read.
    ASSERT_EQ(rowTops.size(), window.Entries().size());
    for (size_t i = 0; i < rowTops.size(); ++i)
      EXPECT_EQ(rowTops[i], window.ListTop() + static_cast<int>(i) * window.RowHeight()) << "row " << i;
    EXPECT_GE(window.CloseBarY(), rowTops.back() + window.RowHeight()) << "the close bar under the last row";
    EXPECT_LE(window.CloseBarY() + window.RowHeight(), window.Y() + window.Height());
  }
  // The global still points at a font local to the loop, and the renderer is a local too, so both
  // must be replaced before the test returns.
  client::UiFontNormal = keptFont;
  SetKitTextRenderer(nullptr);
  client::UiScaleX = keptScaleX;
  client::UiScaleY = keptScaleY;
  client::WindowPixelWidth = keptWidth;
  client::WindowPixelHeight = keptHeight;
}

}  // namespace
}  // namespace qx::ui
