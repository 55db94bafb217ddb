// The item tooltip built from its three tables: the loaders and their
// refusals, the lines (text, colour, bold) of a table of items, the
// description kinds, the languages of the built-in texts and the placement
// above the screen's bottom.
#include "ui/tooltip/NewUIItemTooltip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "app/InputState.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/DataFileHelpers.h"
#include "app/Preferences.h"
#include "net/requests/PersonalShopPrices.h"
#include "assets/CharacterAttribute.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/VarnelWriter.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/HarmonyOptionWriter.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/ItemTooltipTableWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "text/TranslationTable.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemBytes.h"
#include "ui/HelpWindow.h"
#include "ui/NewUISystem.h"
#include "ui/TextRowWrap.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/tooltip/PetItemTooltip.h"
#include "ui/tooltip/RuzoruEntryItemLines.h"
#include "ui/tooltip/SetItemTooltipLines.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "ui/tooltip/TooltipTextKinds.h"
#include "world/CharacterLookup.h"
#include "world/character/ItemAttributes.h"
#include "world/items/CustomExcellentOptions.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/JewelHarmonyInfo.h"
#include "world/items/RecordTableReader.h"
#include "world/items/SetItemOptions.h"
#include "world/pets/PetStatus.h"

namespace qx::ui {
namespace item_tooltip_test {

// Types are group * 512 + index here as well. The constants written as plain numbers lie in the
// same scheme: 6693 is 13 * 512 + 37 and 6593 is 12 * 512 + 449.
constexpr int kSword = 0 * 512 + 1;
constexpr int kRing = 13 * 512 + 8;
constexpr int kNoEntry = 7 * 512 + 9;
constexpr int kLevelled = 14 * 512 + 20;
constexpr int kSelected = 6693;
constexpr int kEarring = 6593;
constexpr int kSkillOrb = 12 * 512 + 15;

// Ids of the description texts. The item rows refer to them and the text rows define them, so a
// line appears when both sides use the same id.
enum TextId : int16_t { kDamage = 1, kDurability, kLevel, kStrength, kStrengthShort, kFixed, kLevelFour, kRare };

// The part of a stored line these tests compare. The stream operator below prints it in the form
// of the expected values, so a failed comparison can be read against the table.
struct Shown {
  std::string text;
  int color;
  bool bold;
  bool operator==(const Shown& o) const { return text == o.text && color == o.color && bold == o.bold; }
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "{\"" << s.text << "\", " << s.color << ", " << s.bold << "}";
}

// Names the set items with a prefix.
class SetNames final : public world::IItemSetOptions {
 public:
  // The two low bits of the set byte choose the prefix: 0 means no set, 1 gives the first name,
  // and the remaining values the second. Returning false leaves the item's name without a prefix.
  bool GetSetItemName(char* buffer, size_t size, int, int setByte) override {
    if ((setByte & 3) == 0) return false;
    std::snprintf(buffer, size, "%s", (setByte & 3) == 1 ? "Ancião " : "Glorioso ");
    return true;
  }
};

// Sets up what a tooltip build reads from process-wide places: the table keys, the item
// attributes, the set names, the hero's record, the global texts and the text renderer. The tables
// go to a temporary game folder and are loaded through the same path the client uses. Tests then
// build into the shared line store and read it back with Dump, so a build overwrites the lines of
// the one before.
class ItemTooltipTest : public ::testing::Test {
 protected:
  ItemTooltipTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    // The keys come before any table is written or loaded. The log is opened in the temporary
    // folder so that a failed load can print its reason.
    world::SetItemTableKey(test::kTestItemTableKey);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    SetKitTextRenderer(&font_);
    // Each piece is one row: the width wrap belongs to the text renderer.
    SetTextRowCutter([](const char* text, char* rows, int, int maxRows, int rowSize) {
      if (maxRows < 1) return 0;
      std::snprintf(rows, static_cast<size_t>(rowSize), "%s", text);
      return 1;
    });
    world::CGMItemMng::GetInstance().Clear();
    world::SetItemSetOptions(&sets_);
    // The tooltip reads the hero through this global pointer. It is pointed at the fixture's own
    // record, so a test changes the hero by writing to hero_, and the old pointer is kept for the
    // destructor.
    savedHero_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
    text::SetGlobalText(620, "Excelente");
    text::SetGlobalText(3266, "Expirado");
    text::SetGlobalText(3265, "Válido até");
    // The sword and the orb are named here, so most tests need no attributes of their own. The
    // orb's skill, 30, is the number the skill hook is later expected to receive.
    Attribute(kSword, "Espada Curta", 0);
    Attribute(kSkillOrb, "Orbe", 0).Skill = 30;
  }
  // Takes back the pointers to the font, the set names and the dialogs, since those members are
  // destroyed right after this body. The hooks are emptied too: the tests install lambdas that
  // refer to their local variables. The log is closed before the folder that holds it goes away.
  ~ItemTooltipTest() override {
    CNewUISystem::Destroy();
    assets::CharacterAttr = savedHero_;
    world::SetItemSetOptions(nullptr);
    SetKitTextRenderer(nullptr);
    SetTextRowCutter({});
    SetItemTooltipHooks({});
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    world::CGMItemMng::GetInstance().Clear();
    world::ForgetItemTableKey();
    text::ClearGlobalTexts();
    clientconfig::ClearConfigIntCache();
    TooltipLines().Clear();
    world::ResetCustomOptionConfig();
    world::SetItemTextHelpers(nullptr);
  }
  // Requires stage 1 of each class and returns the record itself, so a caller can go on to set
  // Zen, Skill or the cell size in the same statement.
  static world::ITEM_ATTRIBUTE& Attribute(int type, const char* name, uint8_t kind) {
    world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
    std::snprintf(a.Name, sizeof a.Name, "%s", name);
    a.Kind = kind;
    for (uint8_t& c : a.RequireClass) c = 1;
    return a;
  }
  // Writes the three tables into the folder of one language. The path cache is cleared afterwards,
  // so the next load looks the files up again instead of using what an earlier lookup found.
  void WriteTables(const std::vector<test::ItemTooltipRow>& items, const std::vector<test::ItemTooltipTextRow>& texts,
                   const std::vector<test::ItemLevelTooltipRow>& levels, const std::string& language = "Por") {
    const std::string dir = "Data/Local/" + language + "/";
    folder_.WriteFile(dir + "itemtooltip.bmd", test::WriteItemTooltipTable(items));
    folder_.WriteFile(dir + "ItemTooltipText.bmd", test::WriteItemTooltipTextTable(texts));
    folder_.WriteFile(dir + "ItemLevelTooltip.bmd", test::WriteItemLevelTooltipTable(levels));
    client::data::ClearPathCache();
  }
  // After an item's name come its colour, its bold flag and a flag that hides the shop price; the
  // last number before the lines is the level base, -1 for none. A line holds a text id, a colour
  // and a bold flag. Text 99 does not exist and kind 150 shows nothing, so the ring also covers
  // skipped lines. Level row 41 is the box's base 37 plus 4, and row 14 the mount's base 10 plus
  // 4.
  void LoadFixture() {
    WriteTables(
        {
            {kSword, "Espada Curta", 0, 1, 0, 1, -1,
             {{kDamage, 0, 0}, {kDurability, 0, 0}, {kLevel, 0, 0}, {kStrength, 0, 0}, {kStrengthShort, 0, 0}}},
            {kRing, "Anel", 1, 0, 0, 0, -1, {{kFixed, 4, 1}, {99, 0, 0}, {kRare, 0, 0}}},
            {kLevelled, "Caixa", 1, 0, 0, 1, 37, {}},
            {kSelected, "Montaria", 1, 0, 0, 1, 10, {}},
            {kSkillOrb, "Orbe", 3, 1, 0, 0, -1, {}},
        },
        {
            {kDamage, "Dano: %d ~ %d", 0},
            {kDurability, "Durabilidade: [%d/%d]", 4},
            {kLevel, "Nível exigido: %d", 5},
            {kStrength, "Força exigida: %d", 6},
            {kStrengthShort, "(faltam %d)", 202},
            {kFixed, "Um anel 100%", 65535},
            {kLevelFour, "Quatro", 0},
            {kRare, "nunca", 150},
        },
        {{41, "Caixa Rara", 6, 1, {{kLevelFour, 0, 0}}}, {14, "Montaria Alada", 1, 1, {}}});
    ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  }
  // The level is stored from bit 3 up, so level 4 is written as 32. A socket bonus of 255 means
  // none; left at 0 it would count as a bonus.
  static assets::ITEM Item(int type, int level = 0) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(type);
    item.Level = level << 3;
    item.SocketBonus = 255;
    return item;
  }
  // Copies the lines out of the shared store, so a result stays valid after the next build.
  static std::vector<Shown> Dump(int count) {
    std::vector<Shown> out;
    for (int i = 0; i < count; ++i) {
      const TooltipLine& l = TooltipLines().Get(i);
      out.push_back({l.text, l.colorCode, l.bold});
    }
    return out;
  }

  // The folder is declared first and therefore destroyed last, after the members that may still
  // use its files.
  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  kittest::FixedAdvanceText font_;
  SetNames sets_;
  assets::CharacterAttribute hero_{};
  assets::CharacterAttribute* savedHero_ = nullptr;
  CNewUIItemTooltip tooltip_;
};

// The rows also fix which rule wins when several fit. The excellent sword at level 9 is past the
// limit of 7 for yellow, yet keeps colour 4, and the set sword keeps 9.
TEST_F(ItemTooltipTest, TheNameLineTakesItsColourFromTheItemsKind) {
  LoadFixture();
  struct Case {
    const char* why;
    assets::ITEM item;
    Shown name;
  };
  // An excellent item needs both its option bits and a count of special options, so the two are
  // set together.
  auto excellent = [](int level, int specials) {
    assets::ITEM i = Item(kSword, level);
    i.ExcellentOption = 1;
    i.SpecialNum = static_cast<uint8_t>(specials);
    return i;
  };
  auto set = [](uint8_t kind) {
    assets::ITEM i = Item(kSword, 3);
    i.AncientOption = kind;
    return i;
  };
  const Case cases[] = {
      {"a plain item keeps its entry's colour", Item(kSword), {"Espada Curta", 0, true}},
      {"a level is shown after the name", Item(kSword, 3), {"Espada Curta +3", 0, true}},
      {"from level 7 the name is yellow", Item(kSword, 7), {"Espada Curta +7", 3, true}},
      {"an excellent item at level 0 has no +0", excellent(0, 1), {"Excelente Espada Curta", 4, true}},
      {"an excellent item at level 9", excellent(9, 1), {"Excelente Espada Curta +9", 4, true}},
      {"a set item is greenblue with its prefix", set(1), {"Ancião Espada Curta +3", 9, true}},
      {"the other set kind", set(2), {"Glorioso Espada Curta +3", 9, true}},
  };
  for (const Case& c : cases) {
    ASSERT_GT(tooltip_.BuildItemTooltip(&c.item, false, 0), 0) << c.why;
    // With no shop open nothing stands above the name. The display name is made by a separate
    // function and must give the same text, prefix and level included.
    EXPECT_EQ(tooltip_.NameLine(), 0) << "no shop is open, so the name is line 0: " << c.why;
    EXPECT_EQ(Dump(1)[0], c.name) << c.why;
    EXPECT_EQ(tooltip_.BuildItemDisplayName(c.item), c.name.text) << c.why;
  }
}

// The renderer is installed as a plain function that has no access to the fixture, so what it was
// given is kept in a global. A test clears it before drawing.
std::vector<std::vector<TooltipLine>> g_drawnTooltips;
void CaptureTooltip(const TooltipTextRequest&, const std::vector<TooltipLine>& lines) { g_drawnTooltips.push_back(lines); }

std::vector<std::string> Texts(const std::vector<TooltipLine>& lines) {
  std::vector<std::string> out;
  for (const TooltipLine& l : lines) out.push_back(l.text);
  return out;
}

std::vector<TooltipRequests> g_drawnRequests;
// The drawing requests lie in the line store and not among the lines handed over. They are taken
// during the draw, while they still belong to this tooltip.
void CaptureRequests(const TooltipTextRequest&, const std::vector<TooltipLine>&) {
  g_drawnRequests.push_back(TooltipLines().TakeRequests());
}

TEST_F(ItemTooltipTest, AnEarringsSetLinesStandLeftAndAnUnpinnedTooltipPopsIn) {
  LoadFixture();
  // The fixture names no earring, so this one gets its name here.
  std::snprintf(world::CGMItemMng::GetInstance().GetItemAttribute(6598).Name, 64, "Brinco");
  SetTooltipTextRenderer(CaptureRequests);
  g_drawnRequests.clear();
  assets::ITEM earring = Item(6598);  // a Unity earring: it has a set block
  assets::ITEM sword = Item(kSword);
  ASSERT_GT(tooltip_.RenderItemTooltip(100, 100, &earring, false, 0, false), 0);
  // The start and count of the set block describe the latest build, so they are read before the
  // sword is rendered over them.
  const int first = tooltip_.SetStart(), lines = tooltip_.SetLineCount();
  ASSERT_GT(tooltip_.RenderItemTooltip(100, 100, &sword, false, 0, false), 0);
  ASSERT_GT(tooltip_.RenderItemTooltip(100, 100, &sword, false, 0, true), 0);
  SetTooltipTextRenderer(nullptr);
  ASSERT_EQ(g_drawnRequests.size(), 3u);
  ASSERT_GT(lines, 0);
  // The left-aligned part is a half-open range: it begins at the set block's first line and ends
  // one past its last. -1 as the first line means that there is none.
  EXPECT_EQ(g_drawnRequests[0].leftFirst, first) << "the earring's set lines";
  EXPECT_EQ(g_drawnRequests[0].leftEnd, first + lines);
  EXPECT_NE(g_drawnRequests[0].hoverKey, 0);
  EXPECT_EQ(g_drawnRequests[1].leftFirst, -1) << "other items keep one box";
  EXPECT_NE(g_drawnRequests[1].hoverKey, g_drawnRequests[0].hoverKey) << "each item's tooltip pops in on its own";
  // The last argument pins the tooltip. A hover key of 0 stands for no pop-in, while the unpinned
  // earring and sword must have different keys.
  EXPECT_EQ(g_drawnRequests[2].hoverKey, 0) << "a pinned tooltip stays still";
}

// The dark horse and the dark spirit show the pet tooltip of their status in
// place of the item tooltip; nothing until their status has come.
TEST_F(ItemTooltipTest, TheTwoCompanionItemsShowThePetTooltipInstead) {
  // Both companions have an entry in the table. Otherwise the 0 lines expected below could come
  // from a missing entry instead of the missing status.
  WriteTables({{kSword, "Espada Curta", 0, 1, 0, 1, -1, {}},
               {world::kDarkHorseItemType, "Cavalo", 1, 1, 0, 1, -1, {}},
               {world::kDarkSpiritItemType, "Corvo", 1, 1, 0, 1, -1, {}}},
              {{kDamage, "Dano: %d ~ %d", 0}}, {{14, "Montaria Alada", 1, 1, {}}});
  ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  text::SetGlobalText(61, "Nome %s");
  g_drawnTooltips.clear();
  SetTooltipTextRenderer(CaptureTooltip);
  world::ResetViewedPetStatus();
  for (int type : {world::kDarkHorseItemType, world::kDarkSpiritItemType}) {
    SCOPED_TRACE(type);
    const assets::ITEM pet = Item(type);
    // The status is shared, so it is reset for each companion; the second would otherwise find the
    // first one's and draw at once.
    world::ResetViewedPetStatus();
    // The two results together tell the cases apart: no lines were drawn, but the item was
    // recognised as a pet.
    EXPECT_EQ(tooltip_.RenderItemTooltip(10, 300, &pet, false, 0, false), 0);
    EXPECT_TRUE(tooltip_.BuiltPetItem());
    EXPECT_TRUE(g_drawnTooltips.empty()) << "no status yet";

    world::PetStatus& viewed = world::ViewedPetStatus();
    // The kind must match the item: 1 for the horse, 0 for the spirit.
    viewed.PetKind = type == world::kDarkHorseItemType ? 1 : 0;
    viewed.Level = 4;
    viewed.Life = 200;
    tooltip_.RenderItemTooltip(10, 300, &pet, false, 0, false);
    ASSERT_EQ(g_drawnTooltips.size(), 1u);
    assets::ITEM expected = pet;
    // The expected lines come from the pet tooltip's own function, so this test checks that the
    // item tooltip hands over to it and not what the pet lines say.
    EXPECT_EQ(Texts(g_drawnTooltips[0]), Texts(PetItemTooltipLines(expected, 0)));
    g_drawnTooltips.clear();
  }
  const assets::ITEM sword = Item(kSword);
  EXPECT_GT(tooltip_.BuildItemTooltip(&sword, false, 0), 0);
  EXPECT_FALSE(tooltip_.BuiltPetItem()) << "the next build forgets the pet";
  SetTooltipTextRenderer(nullptr);
  world::ResetViewedPetStatus();
}

TEST_F(ItemTooltipTest, LevelEntriesChooseTheNameOrHideTheTooltip) {
  LoadFixture();
  // The level is added to the entry's base: 37 + 4 = 41, which exists and brings its own name,
  // colour and description. At level 5 the sum is 42, and a missing level entry hides the tooltip
  // and leaves the display name empty instead of falling back to the item's own name.
  assets::ITEM box = Item(kLevelled, 4);
  ASSERT_GT(tooltip_.BuildItemTooltip(&box, false, 0), 0);
  EXPECT_EQ(tooltip_.LevelSelector(), 4);
  EXPECT_EQ(Dump(3), (std::vector<Shown>{{"Caixa Rara", 6, true}, {"\n", 0, false}, {"Quatro", 0, false}}))
      << "level base 37 at level 4 is entry 41, whose references replace the item's";
  box = Item(kLevelled, 5);
  EXPECT_EQ(tooltip_.BuildItemTooltip(&box, false, 0), 0) << "entry 42 is missing: no tooltip";
  EXPECT_EQ(tooltip_.BuildItemDisplayName(box), "");

  // By its level this mount would need entry 10 + 9 = 19, which is not in the table. Option 8
  // fixes the selector at 4 and so reaches entry 14.
  assets::ITEM mount = Item(kSelected, 9);
  mount.ExcellentOption = 8;
  ASSERT_GT(tooltip_.BuildItemTooltip(&mount, false, 0), 0);
  EXPECT_EQ(tooltip_.LevelSelector(), 4) << "option 8 selects entry base + 4 whatever the level";
  EXPECT_EQ(Dump(1)[0].text, "Montaria Alada");
}

TEST_F(ItemTooltipTest, ItemsWithoutATooltipShowNothing) {
  LoadFixture();
  // The helmet gets a name in the attribute table to show that this is not enough: the tooltip
  // table decides whether there is a tooltip.
  Attribute(kNoEntry, "Elmo", 0);
  struct Case {
    const char* why;
    assets::ITEM item;
  } cases[] = {
      {"no tooltip entry, even with a name in the item table", Item(kNoEntry)},
      {"an empty record", Item(-1)},
  };
  for (const Case& c : cases) EXPECT_EQ(tooltip_.BuildItemTooltip(&c.item, false, 0), 0) << c.why;
  // A null item must give 0 lines as well, without being read.
  EXPECT_EQ(tooltip_.BuildItemTooltip(nullptr, false, 0), 0);
  assets::ITEM timed = Item(kSword);
  // The item has a time limit but neither the expired flag nor an end time. The tooltip is
  // withheld, because there is no date to show.
  timed.PeriodItem = 1;
  EXPECT_EQ(tooltip_.BuildItemTooltip(&timed, false, 0), 0) << "a running time limit without its end";
}

TEST_F(ItemTooltipTest, APriceLineLeadsWhileTheShopIsOpen) {
  // 30000 divides by three without a remainder, so the selling price is exactly 10000. The three
  // items share the price, which leaves the table row and the type as the reasons for a missing
  // price line.
  Attribute(kSword, "Espada Curta", 0).Zen = 30000;
  Attribute(kRing, "Anel", 0).Zen = 30000;
  Attribute(6784, "Bilhete", 0).Zen = 30000;
  WriteTables({{kSword, "Espada Curta", 0, 1, 0, 1, -1, {}},
               {kRing, "Anel", 1, 0, 1, 0, -1, {}},
               {6784, "Bilhete", 0, 0, 0, 0, -1, {}}},
              {{kDamage, "Dano: %d ~ %d", 0}}, {{0, "", 0, 0, {}}});
  // Text 63 takes one price, for selling. Text 1620 takes two, for the shop's own goods, and here
  // both are the full 30000.
  ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  text::SetGlobalText(63, "Venda: %s zen");
  text::SetGlobalText(1620, "Compra: %s (%s)");
  // The window system is destroyed first so that the test starts with fresh windows, whatever an
  // earlier test left behind. The fixture destroys it again at the end.
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
  const std::string sell = "Venda: " + world::FormatGroupedInt64(10000) + " zen";
  const std::string full = world::FormatGroupedInt64(30000);
  struct Case {
    const char* why;
    bool shopOpen;
    int type;
    bool buyView;
    std::vector<Shown> lines;
  } cases[] = {
      {"no shop: the name comes first", false, kSword, false, {{"Espada Curta", 0, true}}},
      {"an open shop sells at a third", true, kSword, false,
       {{sell, 0, true}, {"\n", 0, false}, {"Espada Curta", 0, true}}},
      {"the shop's own goods show the full price twice", true, kSword, true,
       {{"Compra: " + full + " (" + full + ")", 0, true}, {"\n", 0, false}, {"Espada Curta", 0, true}}},
      {"a row that hides the price", true, kRing, false, {{"Anel", 1, false}}},
      {"a type that never shows a price", true, 6784, false, {{"Bilhete", 0, false}}},
  };
  for (const Case& c : cases) {
    // Window 12 is the shop. The builder looks at whether it is visible, so the state is set and
    // verified before each build.
    if (c.shopOpen) CNewUISystem::GetInstance()->Show(12);
    else CNewUISystem::GetInstance()->Hide(12);
    ASSERT_EQ(CNewUISystem::GetInstance()->IsVisible(12), c.shopOpen) << c.why;
    const assets::ITEM item = Item(c.type);
    ASSERT_GT(tooltip_.BuildItemTooltip(&item, c.buyView, 0), 0) << c.why;
    EXPECT_EQ(Dump(static_cast<int>(c.lines.size())), c.lines) << c.why;
  }
}

// A ware of the shop's grid costs what the shop's list set for its cell:
// the line names that price in its currency, whatever the item's own price.
TEST_F(ItemTooltipTest, AWaresLineNamesThePriceTheShopsListSetForItsCell) {
  world::ITEM_ATTRIBUTE& sword = Attribute(kSword, "Espada Curta", 0);
  sword.Zen = 30000;
  // A size of one cell by one lets the sword be placed in the shop's grid at a single index.
  sword.CellWidth = sword.CellHeight = 1;
  WriteTables({{kSword, "Espada Curta", 0, 1, 0, 1, -1, {}}}, {{kDamage, "Dano: %d ~ %d", 0}}, {{0, "", 0, 0, {}}});
  ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  // Text 49 is the price in zen and text 56 the one in the second currency. Text 1620 is set too,
  // so the ordinary buying line would show up in the result if the list's price were ignored.
  text::GlobalTextTable().Replace(49, "Preço: %s zen");
  text::GlobalTextTable().Replace(56, "Preço: %s Ouro");
  text::SetGlobalText(1620, "Compra: %s (%s)");
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
  CNewUISystem::GetInstance()->Show(12);
  CNewUINPCShop* shop = GetNpcShopWindow();
  ASSERT_NE(shop, nullptr);
  // The grid takes items in their byte form, so the sword is packed once and added again for each
  // case.
  const world::ItemBytes bytes = world::BuildItemBytes(Item(kSword));
  struct Case {
    const char* why;
    uint8_t kind;
    int32_t amount;
    std::string line;
  } cases[] = {
      {"a price in zen", 0, 380, "Preço: 380 zen"},
      {"a price in the second currency", 2, 1500, "Preço: " + world::FormatGroupedInt64(1500) + " Ouro"},
      {"a price of nothing", 0, 0, "Preço: 0 zen"},
  };
  for (const Case& c : cases) {
    // The list and the prices set for its cells are separate, so both are cleared. Cell 3 would
    // otherwise still hold the item or the price of the case before.
    shop->SetItemList(0, 1);
    shop->ClearCellExtras();
    ASSERT_TRUE(shop->AddItem(3, bytes.data())) << c.why;
    ASSERT_TRUE(shop->SetCellExtra(3, c.kind, c.amount)) << c.why;
    // The tooltip gets the item as the grid holds it and not one built here, because the list's
    // price belongs to the cell and not to the kind of item.
    const assets::ITEM* ware = shop->GetInventoryCtrl()->FindItemAtIndex(3);
    ASSERT_NE(ware, nullptr) << c.why;
    ASSERT_GT(tooltip_.BuildItemTooltip(ware, true, 0), 0) << c.why;
    // The item's own 30000 appears in none of the lines. A listed price of 0 is a price too: it is
    // shown as 0 and does not fall back to the item's.
    EXPECT_EQ(Dump(1)[0].text, c.line) << c.why;
  }
}

TEST_F(ItemTooltipTest, APersonalShopsPriceLeadsInItsShopViews) {
  WriteTables({{kSword, "Espada Curta", 0, 1, 0, 1, -1, {}}}, {{kDamage, "Dano: %d ~ %d", 0}}, {{0, "", 0, 0, {}}});
  ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  text::GlobalTextTable().Replace(49, "Preço: %s zen");
  text::SetGlobalText(1101, "Sem preço");
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
  // Both lists are local, so the registered pointers are set back to null at the end of the test,
  // before the lists go out of scope. The own list stays empty on purpose, which makes the second
  // case an item without a price.
  network::PersonalShopPriceList own, browsed;
  network::SetPersonalShopPriceList(network::kOwnShopPriceList, &own);
  network::SetPersonalShopPriceList(network::kBrowsedShopPriceList, &browsed);
  network::PersonalShopPrice price;
  price.zen = 2500;
  browsed.Set(214 + 3, price);  // the cell of column 3, row 0
  // The hero owns more than the 2500 asked, and the price line is expected in the plain colour 0.
  hero_.gold = 10000;
  assets::ITEM item = Item(kSword);
  // The price is found by the item's place in the shop. Column 3 of row 0 must match the cell
  // filled above.
  item.X = 3;
  const Shown name{"Espada Curta", 0, true};
  const Shown half{"\n", 0, false};
  // View 5 reads the browsed shop's list and view 4 the own one. The last row opens the same
  // window as the first but passes view 0 and gets no price line, so an open window alone is not
  // enough.
  struct Case {
    const char* why;
    unsigned window;
    int view;
    std::vector<Shown> lines;
  } cases[] = {
      {"another player's shop", 15, 5, {{"Preço: " + world::FormatGroupedInt64(2500) + " zen", 0, true}, half, name}},
      {"the own shop names an item without a price", 14, 4, {{"Sem preço", 2, true}, half, name}},
      {"a plain view of the same item", 15, 0, {name}},
  };
  for (const Case& c : cases) {
    CNewUISystem::GetInstance()->Show(c.window);
    ASSERT_GT(tooltip_.BuildItemTooltip(&item, false, c.view), 0) << c.why;
    EXPECT_EQ(Dump(static_cast<int>(c.lines.size())), c.lines) << c.why;
    // Closing the window keeps one personal shop open at a time, so no case sees the window of the
    // one before.
    CNewUISystem::GetInstance()->Hide(c.window);
  }
  network::SetPersonalShopPriceList(network::kOwnShopPriceList, nullptr);
  network::SetPersonalShopPriceList(network::kBrowsedShopPriceList, nullptr);
}

TEST_F(ItemTooltipTest, TheReturnScrollSaysWhetherItHoldsAPlace) {
  constexpr int kScroll = 6726;
  Attribute(kScroll, "Pergaminho", 0);
  // The scroll's entry refers to a description text. None of the cases shows it: for this item a
  // line chosen by durability takes its place, and at durability 0 there is neither.
  WriteTables({{kScroll, "Pergaminho", 0, 0, 0, 0, -1, {{kDamage, 0, 0}}}}, {{kDamage, "descrição", 65535}},
              {{0, "", 0, 0, {}}});
  ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  text::SetGlobalText(2605, "Guarda um lugar");
  text::SetGlobalText(2606, "Leva ao lugar guardado");
  struct Case {
    int durability;
    std::vector<Shown> lines;
  } cases[] = {
      {2, {{"Pergaminho", 0, false}, {"\n", 0, false}, {"Guarda um lugar", 1, false}}},
      {1, {{"Pergaminho", 0, false}, {"\n", 0, false}, {"Leva ao lugar guardado", 1, false}}},
      {0, {{"Pergaminho", 0, false}, {"\n", 0, false}}},
  };
  for (const Case& c : cases) {
    assets::ITEM scroll = Item(kScroll);
    scroll.Durability = static_cast<uint8_t>(c.durability);
    const int count = tooltip_.BuildItemTooltip(&scroll, false, 0);
    EXPECT_EQ(Dump(count), c.lines) << "durability " << c.durability << ": no description lines";
  }
}

TEST_F(ItemTooltipTest, TheEventTicketsShowTheirBracketTableWithTheHerosOrTheirOwnRowMarked) {
  // The three tickets stand for three behaviours: a table with the hero's bracket marked, one with
  // the ticket's own level marked, and one with an entry fee. They share a name and a description,
  // so the difference comes from the type alone.
  constexpr int kTicket = 6702, kMarkingTicket = 7187, kFeeTicket = 6685;
  for (int t : {kTicket, kMarkingTicket, kFeeTicket}) Attribute(t, "Bilhete", 0);
  WriteTables({{kTicket, "Bilhete", 0, 0, 0, 0, -1, {{kDamage, 0, 0}}},
               {kMarkingTicket, "Bilhete", 0, 0, 0, 0, -1, {{kDamage, 0, 0}}},
               {kFeeTicket, "Bilhete", 0, 0, 0, 0, -1, {{kDamage, 0, 0}}}},
              {{kDamage, "descrição", 65535}}, {{0, "", 0, 0, {}}});
  ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  text::SetGlobalText(1157, "Taxa de entrada");
  std::vector<int> lists;
  // A record holds its number and the lower and upper level. The third has no range and the fourth
  // ends below its start (200 to 150), so two rows are left to show.
  std::vector<EventBracketRow> records = {{0, 10, 50, 0}, {1, 51, 100, 0}, {2, -1, -1, 0}, {3, 200, 150, 0}};
  ItemTooltipHooks hooks;
  // The hook notes which list was asked for, and names record 1 as the hero's. It refers to
  // records instead of copying it, so the test can empty the list later without installing another
  // hook.
  hooks.eventBrackets = [&](int list, int& hero) {
    lists.push_back(list);
    hero = 1;
    return records;
  };
  SetItemTooltipHooks(hooks);
  // The rows with a "~" range: their texts and which one is marked (bold).
  const auto rows = [&](const assets::ITEM& item) {
    std::vector<std::pair<std::string, bool>> out;
    for (const Shown& l : Dump(tooltip_.BuildItemTooltip(&item, false, 0)))
      if (l.text.find('~') != std::string::npos) out.push_back({l.text, l.bold});
    return out;
  };
  const auto has = [](const std::string& row, const char* part) { return row.find(part) != std::string::npos; };

  auto shown = rows(Item(kTicket));
  EXPECT_EQ(lists, std::vector<int>{1});
  ASSERT_EQ(shown.size(), 2u) << "only the valid records";
  EXPECT_TRUE(has(shown[0].first, "10~50"));
  EXPECT_FALSE(shown[0].second);
  // The marked row holds the range 51 to 100 and the number 2, one more than the record's own 1.
  EXPECT_TRUE(has(shown[1].first, "51~100") && has(shown[1].first, "2"));
  EXPECT_TRUE(shown[1].second) << "the hero's record";

  shown = rows(Item(kMarkingTicket, 0));
  ASSERT_EQ(shown.size(), 2u);
  // The hook still names record 1 as the hero's. This ticket ignores that and marks the row of its
  // level, 0.
  EXPECT_TRUE(shown[0].second && !shown[1].second) << "the row of the item's own level";

  const assets::ITEM fee = Item(kFeeTicket);
  const std::vector<Shown> feeLines = Dump(tooltip_.BuildItemTooltip(&fee, false, 0));
  // The position of the fee rows and of the note is not fixed here, so the lines are searched and
  // the findings kept in two flags.
  bool note = false, fees = false;
  for (const Shown& l : feeLines) {
    note = note || (l.text == "Taxa de entrada" && l.color == 7);
    fees = fees || (has(l.text, "10~50") && has(l.text, "25.000"));
  }
  EXPECT_TRUE(fees) << "the fee column of list 2";
  EXPECT_TRUE(note);
  // Just the last request is compared, since the hook has been called for the other tickets
  // before.
  EXPECT_EQ(lists.back(), 2);
  for (const Shown& l : feeLines) EXPECT_NE(l.text, "descrição") << "no description lines after the fees";

  // The hook now returns an empty list, which must drop the table instead of showing a heading
  // without rows.
  records.clear();
  EXPECT_TRUE(rows(Item(kTicket)).empty()) << "no list, no table";
}

TEST_F(ItemTooltipTest, ASignedItemEndsWithItsSignerAndText) {
  LoadFixture();
  std::string text;
  bool signedItem = false;
  ItemTooltipHooks hooks;
  // The hook fills in the signer and the text in any case; its return value decides whether the
  // item counts as signed. The first build below is unsigned and must show nothing of them.
  hooks.itemSignature = [&](const assets::ITEM&, std::string& signer, std::string& message) {
    signer = "Aria";
    message = text;
    return signedItem;
  };
  SetItemTooltipHooks(hooks);
  const assets::ITEM sword = Item(kSword);
  const auto last = [&] { return Dump(tooltip_.BuildItemTooltip(&sword, false, 0)); };
  const std::vector<Shown> plain = last();
  signedItem = true;
  std::vector<Shown> lines = last();
  // The signature adds exactly two lines at the end: one of a single space as a gap, then the
  // signature in bold. Counting from the unsigned tooltip keeps the test independent of the
  // sword's other lines.
  ASSERT_EQ(lines.size(), plain.size() + 2);
  EXPECT_EQ(lines[plain.size()], (Shown{" ", 0, false}));
  EXPECT_EQ(lines[plain.size() + 1], (Shown{"Assinado por Aria", 3, true}));
  text = "para sempre";
  lines = last();
  ASSERT_EQ(lines.size(), plain.size() + 2);
  // A text is joined to the signer after a colon on the same line, so the count stays the same.
  EXPECT_EQ(lines.back(), (Shown{"Assinado por Aria: para sempre", 3, true}));
}

TEST_F(ItemTooltipTest, RequirementKindsTurnShortfallsRed) {
  LoadFixture();
  // The hero falls short in both: level 10 against 12, and strength 40 against 60, which makes the
  // 20 in the shortfall line.
  hero_.level = 10;
  hero_.strength = 40;
  assets::ITEM sword = Item(kSword, 2);
  sword.DamageMin = 5;
  sword.DamageMax = 12;
  sword.Durability = 20;
  sword.RequireLevel = 12;
  sword.RequireStrength = 60;
  const int count = tooltip_.BuildItemTooltip(&sword, false, 0);
  const std::vector<Shown> lines = Dump(count);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2], (Shown{"Dano: 5 ~ 12", 0, false}));
  // Compares the start of the line, up to the slash. The maximum after it is worked out from the
  // item and is not what this test is about.
  EXPECT_EQ(lines[3].text.rfind("Durabilidade: [20/", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4], (Shown{"Nível exigido: 12", 2, false})) << "the hero is level 10";
  EXPECT_EQ(lines[5], (Shown{"Força exigida: 60", 2, false})) << "the shortfall below turns this line red too";
  EXPECT_EQ(lines[6], (Shown{"(faltam 20)", 2, false}));

  // The hero now has exactly what is required. Equal counts as met, so the red goes and the
  // shortfall line is left out altogether instead of showing a 0.
  hero_.level = 12;
  hero_.strength = 60;
  const int met = tooltip_.BuildItemTooltip(&sword, false, 0);
  const std::vector<Shown> shown = Dump(met);
  EXPECT_EQ(shown[4].color, 0);
  EXPECT_EQ(shown[5], (Shown{"Força exigida: 60", 0, false}));
  for (const Shown& s : shown) EXPECT_NE(s.text, "(faltam 0)") << "a met requirement writes no shortfall line";
}

TEST_F(ItemTooltipTest, DescriptionTextsAreFilledOnceAndShownAsTheyAre) {
  LoadFixture();
  assets::ITEM ring = Item(kRing);
  const int count = tooltip_.BuildItemTooltip(&ring, false, 0);
  // The ring's one shown text gets colour 4 and bold from the item's line reference, not from the
  // text row. Its "%" would be lost or doubled if the text went through a format call once more.
  EXPECT_EQ(Dump(count), (std::vector<Shown>{
                            {"Anel", 1, false}, {"\n", 0, false}, {"Um anel 100%", 4, true}, {"\n", 0, false}}))
      << "kind 65535 is shown verbatim (its % stays one); a missing text id and kind 150 are skipped; the "
         "class block opens with its blank line";
}

// The hero is of base class 1 at its first stage: its own class at that
// stage is plain, another class and a stage not reached are colour 5, and a
// stage with no name for its class writes no line.
TEST_F(ItemTooltipTest, TheClassLinesNameTheAllowedClassesInColourFiveUnlessTheHerosOwn) {
  LoadFixture();
  text::SetGlobalText(61, "Nome %s");
  // Class texts exist for three combinations: classes 0 and 1 at the first stage, and class 1 at
  // the second. What has no text here is what the builder must leave out.
  for (const int number : {20, 21, 26}) text::SetGlobalText(number, "T" + std::to_string(number));
  hero_.class_code = 1;
  world::ITEM_ATTRIBUTE& ring = world::CGMItemMng::GetInstance().GetItemAttribute(kRing);
  // The array has one place per class, and its value is the stage the item asks for, with 0 for a
  // class that cannot use it.
  const auto require = [&](std::array<uint8_t, 7> values) {
    for (size_t i = 0; i < values.size(); ++i) ring.RequireClass[i] = values[i];
  };
  const assets::ITEM item = Item(kRing);
  const std::vector<Shown> head = {{"Anel", 1, false}, {"\n", 0, false}, {"Um anel 100%", 4, true}, {"\n", 0, false}};
  const auto with = [&](std::vector<Shown> tail) {
    std::vector<Shown> lines = head;
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  };

  // Class 0 at stage 1 is another class and gets colour 5; class 1 at stage 1 is the hero's and
  // stays 0. Class 3 at stage 2 has no text and adds no line.
  require({1, 1, 0, 2, 0, 0, 0});
  EXPECT_EQ(Dump(tooltip_.BuildItemTooltip(&item, false, 0)),
            with({{"Nome T20", 5, false}, {"Nome T21", 0, false}}));
  // The same class at stage 2 uses the other text, 26. The hero is at the first stage, so it is
  // coloured like a class that is not the hero's.
  require({0, 2, 0, 0, 0, 0, 0});
  EXPECT_EQ(Dump(tooltip_.BuildItemTooltip(&item, false, 0)), with({{"Nome T26", 5, false}}))
      << "the hero's class at a stage not reached";
}

TEST_F(ItemTooltipTest, TheTimeLimitLines) {
  LoadFixture();
  assets::ITEM expired = Item(kRing);
  expired.PeriodItem = 1;
  // The expired flag is enough by itself: no end time is set, and the tooltip still appears. A
  // running limit without its end would hide it.
  expired.PeriodExpired = 1;
  const int count = tooltip_.BuildItemTooltip(&expired, false, 0);
  EXPECT_EQ(Dump(count).back(), (Shown{"Expirado", 2, false}));
  assets::ITEM running = Item(kRing);
  running.PeriodItem = 1;
  // This second falls on 2033-05-18 at 03:33 in UTC. The test compares the length of the date and
  // not its digits, so it does not depend on the time zone it is run in.
  running.ExpireTime = 2000000000u;
  const std::vector<Shown> lines = Dump(tooltip_.BuildItemTooltip(&running, false, 0));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], (Shown{"Válido até", 13, false}));
  EXPECT_EQ(lines.back().color, 1);
  EXPECT_EQ(lines.back().text.size(), std::string("2033-05-18  03:33").size()) << lines.back();
}

TEST_F(ItemTooltipTest, SkillItemsGetTheSkillRequirementBlock) {
  LoadFixture();
  std::vector<int> asked;
  ItemTooltipHooks hooks;
  // The hook writes its lines into the store itself and returns the next free line. That value
  // carries on the count, so a wrong one would cut the block off or leave a stale line in the
  // tooltip. The skill asked for must be the 30 the fixture gave the orb.
  hooks.appendSkillRequirements = [&](int skill, int line, bool named) {
    asked.push_back(skill);
    EXPECT_TRUE(named);
    TooltipLines().Set(line, "bloco", 3, true);
    return line + 1;
  };
  SetItemTooltipHooks(hooks);
  assets::ITEM orb = Item(kSkillOrb);
  const int count = tooltip_.BuildItemTooltip(&orb, false, 0);
  EXPECT_EQ(asked, std::vector<int>{30});
  EXPECT_EQ(Dump(count).back(), (Shown{"bloco", 3, true}));
}

TEST_F(ItemTooltipTest, EarringsUseTheBuiltInTextsOfTheLanguage) {
  // The requirement is 50 and the hero's level 10, which gives the 40 missing levels in the three
  // languages.
  world::CGMItemMng::GetInstance().GetItemAttribute(kEarring).RequireLevel = 50;
  std::snprintf(world::CGMItemMng::GetInstance().GetItemAttribute(kEarring).Name, 64, "Brinco");
  struct Case {
    const char* code;
    const char* durability;
    const char* lacking;
  } cases[] = {
      {"Eng", "Durability: [3/", "(Lacking 40 levels)"},
      {"Por", "Durabilidade: [3/", "(Faltam 40 níveis)"},
      {"Spn", "Durabilidad: [3/", "(Faltan 40 niveles)"},
      {"Kor", "Durability: [3/", "(Lacking 40 levels)"},
  };
  hero_.level = 10;
  for (const Case& c : cases) {
    // The tables are written into the folder of the language under test and hold no earring, so
    // the entry found after loading has to be the built-in default.
    WriteTables({{kSword, "Espada", 0, 0, 0, 0, -1, {}}}, {{1, "x", 0}}, {{0, "", 0, 0, {}}}, c.code);
    // The service and the tooltip are made anew in each round and end with it, so neither the
    // language nor the tables of the round before can supply the texts.
    text::CLanguageService language(c.code);
    CNewUIItemTooltip tooltip;
    ASSERT_TRUE(tooltip.Load(c.code));
    ASSERT_EQ(tooltip.Tables().items[kEarring].name, "Brinco") << "an earring without its entry gets the default";
    assets::ITEM earring = Item(kEarring, 2);
    earring.Durability = 3;
    const std::vector<Shown> lines = Dump(tooltip.BuildItemTooltip(&earring, false, 0));
    ASSERT_GE(lines.size(), 7u) << c.code << ": the name, durability, level lines, then the options";
    EXPECT_EQ(lines[0], (Shown{"Brinco +2", 1, true})) << c.code;
    EXPECT_EQ(lines[2].text.rfind(c.durability, 0), 0u) << c.code << ": " << lines[2];
    EXPECT_EQ(lines[3].color, 2) << c.code;
    EXPECT_EQ(lines[4], (Shown{c.lacking, 2, false})) << c.code;
    EXPECT_EQ(lines[5].text, "\n") << c.code;
    EXPECT_EQ(lines[6].color, 12) << c.code << ": a left earring's options";
  }
}

TEST_F(ItemTooltipTest, TheSeaEntryItemsShowTheirTablesInPlaceOfTheirTexts) {
  WriteTables({{RuzoruMap::kEntryTableItem, "Convite", 0, 1, 0, 0, -1, {{kFixed, 0, 0}}},
               {RuzoruMap::kEntryTicketItem, "Bilhete", 0, 1, 0, 0, -1, {{kFixed, 0, 0}}}},
              {{kFixed, "Um convite", 65535}}, {{0, "", 0, 0, {}}});
  ASSERT_TRUE(tooltip_.Load("Por"));
  text::SetGlobalText(1184, "Entrada");
  hero_.level = 200;  // bands 1 to 3 hold it: the third is highlighted
  const assets::ITEM invitation = Item(RuzoruMap::kEntryTableItem);
  std::vector<Shown> lines = Dump(tooltip_.BuildItemTooltip(&invitation, false, 0));
  ASSERT_EQ(lines.size(), 12u) << "name, half row, header and seven bands, half row, the description";
  // A table row keeps its cells as separate columns, so the header is checked there and not in the
  // line's text.
  EXPECT_EQ(TooltipLines().Get(2).columns, (std::vector<std::string>{"N\xC3\xADvel do evento", "Level"}));
  EXPECT_TRUE(lines[2].bold);
  for (int band = 0; band < 7; ++band) EXPECT_EQ(lines[3 + band].bold, band == 2) << band;
  EXPECT_EQ(lines[10].text, "\n");
  EXPECT_EQ(lines[11].text, "Um convite");

  const assets::ITEM ticket = Item(RuzoruMap::kEntryTicketItem, 2);
  lines = Dump(tooltip_.BuildItemTooltip(&ticket, false, 0));
  ASSERT_GE(lines.size(), 12u);
  EXPECT_TRUE(lines[4].bold) << "the ticket's own level is highlighted";
  EXPECT_EQ(lines[11], (Shown{"Entrada", 7, false}));
  for (const Shown& line : lines) EXPECT_NE(line.text, "Um convite") << "no description texts";
  // The half rows are counted again from the lines themselves. The placement works out the
  // tooltip's height from HalfRows, so a missed one would shift it.
  EXPECT_EQ(tooltip_.HalfRows(), std::count_if(lines.begin(), lines.end(), [](const Shown& l) { return l.text == "\n"; }))
      << "the placement counts the ticket's half rows too";
}

TEST_F(ItemTooltipTest, BadTablesEndTheClientNamingTheFile) {
  struct Case {
    const char* why;
    const char* file;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a tooltip table of 100 records", "itemtooltip.bmd", test::WriteItemTooltipTable({}, 100)},
      {"a broken checksum", "ItemTooltipText.bmd", test::WriteItemTooltipTextTable({{1, "x", 0}}, 77)},
      {"no level record at all", "ItemLevelTooltip.bmd", test::WriteItemLevelTooltipTable({})},
  };
  for (const Case& c : cases) {
    // Good versions of the three tables are written first and then one is replaced, so the refusal
    // can come from the file named in the case alone.
    WriteTables({}, {{1, "x", 0}}, {{0, "", 0, 0, {}}});
    folder_.WriteFile(std::string("Data/Local/Por/") + c.file, c.bytes);
    client::data::ClearPathCache();
    app_.quitRequests.clear();
    CNewUIItemTooltip tooltip;
    EXPECT_FALSE(tooltip.Load("Por")) << c.why;
    ASSERT_EQ(app_.quitRequests.size(), 1u) << c.why;
    // A refused table asks the platform to quit with code 1. The requests are cleared before each
    // load, so exactly one belongs to this case.
    EXPECT_EQ(app_.quitRequests[0], 1) << c.why;
    // The log goes on growing over the cases. Each of them breaks a different file, so finding its
    // name still shows that this load wrote it.
    EXPECT_NE(folder_.ReadText("QxError.log").find(c.file), std::string::npos) << c.why;
  }
  app_.quitRequests.clear();
  // The level table is still the refused one of the last case, so two tables are bad now. One quit
  // request is expected all the same.
  std::remove(folder_.PathOf("Data/Local/Por/itemtooltip.bmd").c_str());
  client::data::ClearPathCache();
  CNewUIItemTooltip missing;
  EXPECT_FALSE(missing.Load("Por")) << "a missing table ends the client too";
  EXPECT_EQ(app_.quitRequests.size(), 1u);
}

// The announced sword of the demo, built from its bytes under the demo's
// option tier scheme: its two excellent options show their rarity first and in
// the rarity's colour, its seeds add two stat bonus lines; a translated level
// line longer than a line of the store is cut to the store's 99 bytes.
TEST_F(ItemTooltipTest, CustomOptionLinesLeadWithTheirRarityAndStayInsideTheirLine) {
  LoadFixture();
  world::RegisterCustomOptionTextHelpers();
  // The option record has to be in place before the item is built, since the lines take their
  // tiers and values from it. Receiving it before the sword's bytes are read keeps the order of
  // the real client state: configuration first, then the item.
  const test::Bytes config = test::MakeCustomOptionConfigFrame(2, 0x40);
  world::ReceiveCustomOptionConfig(config.data(), config.size());
  const test::ItemBytes12 bytes = test::DemoAnnouncedItem();
  assets::ITEM sword;
  world::ReadItemBytes(sword, bytes.data());
  ASSERT_EQ(sword.Type, kSword);

  // The classic text hook notes each option it is asked about. The custom ones are 87 to 100, and
  // the builder must format those itself without turning to the hook.
  std::vector<int> classicAsked;
  ItemTooltipHooks hooks;
  hooks.specialOptionText = [&classicAsked](int, int option, int, int) {
    classicAsked.push_back(option);
    return std::string("classic");
  };
  SetItemTooltipHooks(std::move(hooks));
  const std::vector<Shown> lines = Dump(tooltip_.BuildItemTooltip(&sword, false, 0));
  for (int option : classicAsked)
    EXPECT_TRUE(option < 87 || option > 100) << option << ": a custom line needs no classic text";
  std::vector<Shown> rarity, bonuses;
  for (const Shown& line : lines) {
    // The two kinds of line are sorted out by how they begin, a bracket for the rarity tag and
    // "Aumenta " for the stat bonus. This leaves the test free of their position.
    if (line.text.rfind("[", 0) == 0) rarity.push_back(line);
    if (line.text.rfind("Aumenta ", 0) == 0) bonuses.push_back(line);
  }
  ASSERT_EQ(rarity.size(), 2u) << ::testing::PrintToString(lines);
  const std::array<uint8_t, 3> epic = world::GetRarityColor(3);
  const std::array<uint8_t, 3> legendary = world::GetRarityColor(4);
  // Registering a colour twice returns the same code, so this call gives the code the builder got
  // for the same rarity and does not add a colour.
  const int epicCode = RegisterTooltipColor(epic[0], epic[1], epic[2], 255);
  const int legendaryCode = RegisterTooltipColor(legendary[0], legendary[1], legendary[2], 255);
  std::vector<int> colours;
  for (const Shown& line : rarity) {
    size_t tag = 0;
    TooltipRgb rgb;
    // The tag's rarity is looked up from the text and compared with the colour the line is drawn
    // in, so the words and the colour cannot drift apart unnoticed.
    ASSERT_TRUE(ParseRarityPrefix(line.text, tag, rgb)) << line;
    const TooltipRgb shown = TooltipColor(line.color);
    EXPECT_EQ(std::tie(rgb.r, rgb.g, rgb.b), std::tie(shown.r, shown.g, shown.b)) << line;
    colours.push_back(line.color);
  }
  // Both sides are sorted because the order of the two lines does not matter here.
  std::sort(colours.begin(), colours.end());
  std::vector<int> expected = {epicCode, legendaryCode};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(colours, expected) << "tier 3 is epic and tier 2 legendary";
  ASSERT_EQ(bonuses.size(), 2u) << ::testing::PrintToString(lines);
  for (const Shown& line : bonuses) EXPECT_EQ(line.color, 1) << line;

  // Option levels with a translation far longer than a line.
  std::vector<uint8_t> levels(245, 0);
  // The offsets count from byte 4. The block at 21 has one byte per position, so position 3 is
  // byte 28. The blocks at 35 and 105 have five bytes per position, one for each grade: the first
  // grade of position 3 runs from the value in byte 4 + 35 + 15 = 54 to the one in byte 4 + 105 +
  // 15 = 124.
  levels[4] = 1;
  levels[4 + 21 + 3] = 1;       // position 3: "Reduz dano recebido"
  levels[4 + 35 + 5 * 3] = 4;   // grade 1 from 4 ...
  levels[4 + 105 + 5 * 3] = 9;  // ... to 9
  world::ReceiveCustomOptionConfig(levels.data(), levels.size());
  const std::string longText(140, 'w');
  // The translation is keyed by the finished sentence with its value, so the key has to say +4,
  // the lowest value set above.
  folder_.WriteText("Data/Local/Eng/Varnel.txt", test::VarnelWriter().Entry("Reduz dano recebido +4%", longText).Text());
  // The language preference outlives the test, so it is saved. The translations are reset after
  // each change of it, because texts read earlier would otherwise stay in use.
  const std::string savedLanguage = client::g_Preferences.LanguageCode;
  client::g_Preferences.LanguageCode = "Eng";
  text::ResetTranslateText();
  assets::ITEM plain = Item(kSword);
  plain.ExcellentOption = 0x08;  // code 89: bit 3, option id 89
  plain.SpecialNum = 1;
  plain.Special[0] = 89;
  std::string line;
  // The return value is the rarity's number, 5 for the one named in the tag. The test on rarity
  // tags below uses the same number.
  EXPECT_EQ(world::FormatCustomOptionLine(plain, 89, line), 5);
  EXPECT_EQ(line, "[M\xC3\xADtico] " + std::string(127, 'w') + " [0/5]") << "the text is cut to 127 first";
  const std::vector<Shown> cut = Dump(tooltip_.BuildItemTooltip(&plain, false, 0));
  // The language is put back before the fatal check that follows, so a failure there cannot leave
  // it changed for later tests.
  client::g_Preferences.LanguageCode = savedLanguage;
  text::ResetTranslateText();
  const auto found = std::find_if(cut.begin(), cut.end(), [](const Shown& s) { return s.text.rfind("[M", 0) == 0; });
  ASSERT_NE(found, cut.end()) << ::testing::PrintToString(cut);
  // The tag with its space takes 10 bytes, so 89 of the 127 letters fit into the 99 and the
  // counter at the end is cut off.
  EXPECT_EQ(found->text, line.substr(0, kTooltipLineTextBytes)) << "the store's line holds 99 bytes of it";
  EXPECT_EQ(TooltipLines().Get(static_cast<int>(found - cut.begin())).text.size(), kTooltipLineTextBytes);
}

TEST(TooltipRarityTagTest, OnlyALeadingRarityNameInBracketsIsATag) {
  struct Case {
    const char* text;
    size_t tag;  // 0: no tag
    int rarity;
  } cases[] = {
      {"[Comum] Dano +level/20", 7, 0},
      {"[\xC3\x89pico] Zen de monstros +30%", 8, 3},
      {"[M\xC3\xADtico]", 9, 5},
      {"Raro] sem colchete", 0, 0},
      {" [Raro] depois de um espa\xC3\xA7o", 0, 0},
      {"[raro] em min\xC3\xBAsculas", 0, 0},
      {"[Lend\xC3\xA1rio", 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    size_t tag = 0;
    TooltipRgb rgb;
    EXPECT_EQ(ParseRarityPrefix(c.text, tag, rgb), c.tag != 0) << c.text;
    // Without a tag there is nothing more to compare. The rejected texts cover a missing bracket
    // at either end, a leading space, a different case and an empty string.
    if (c.tag == 0) continue;
    EXPECT_EQ(tag, c.tag) << c.text;
    const std::array<uint8_t, 3> want = world::GetRarityColor(c.rarity);
    EXPECT_EQ(std::tie(rgb.r, rgb.g, rgb.b), std::tie(want[0], want[1], want[2])) << c.text;
  }
}

TEST_F(ItemTooltipTest, ATooltipNearTheBottomMovesUpByTheOverflow) {
  LoadFixture();
  assets::ITEM sword = Item(kSword);
  const int count = tooltip_.BuildItemTooltip(&sword, false, 0);
  const float savedScale = client::UiScaleY;
  // A scale of 1 makes tooltip units and pixels the same, so the heights below can be worked out
  // directly. Scale and pointer are shared, and both are restored at the end.
  client::UiScaleY = 1.0f;
  // The pointer at the top of the screen, above every place asked for (an
  // earlier test may have left it anywhere).
  const float savedPointer = client::PointerY;
  client::PointerY = 0.0f;
  const int half = tooltip_.HalfRows();
  // 12-pixel characters: full rows 12, half rows 6, times 1.3.
  const int height = static_cast<int>(((count - half) * 12.0f + half * 6.0f) * 1.3f);
  const int limit = static_cast<int>(client::GetScreenHeight() - 60.0f);
  EXPECT_EQ(tooltip_.PlaceTooltip(100, count), 120) << "room enough: 20 below the point";
  // The tooltip starts 20 below the point asked for. From here its bottom would reach limit + 20,
  // so it has to move up by exactly 20 and ends where the point itself is.
  const int low = limit - height;  // y0 = low + 20 reaches 20 past the limit
  EXPECT_EQ(tooltip_.PlaceTooltip(low, count), low + 20 - 20);
  EXPECT_EQ(tooltip_.PlaceTooltip(low, count) + height, limit) << "the bottom sits exactly at the limit";

  // The pointer on the lower half of a tall item: the tooltip starts under
  // the pointer's picture, not beneath it; near the bottom it stands above it.
  client::PointerY = 130.0f;
  // From 120 the rows would cover the pointer at 130, so the tooltip moves to 130 + 24 = 154.
  EXPECT_EQ(tooltip_.PlaceTooltip(100, count), 154) << "24 below the pointer";
  // A fixed element's tooltip (the cash shop's preview) is no pointer's: it
  // stays at its place with the pointer anywhere across its rows.
  EXPECT_EQ(tooltip_.PlaceTooltip(100, count, true), 120) << "pinned: 20 below the point";
  // The pointer is 10 above the limit, which leaves no room beneath it. The tooltip goes above
  // instead and ends 4 over the pointer: limit - 10 - 4 - height.
  client::PointerY = static_cast<float>(limit - 10);
  const int above = tooltip_.PlaceTooltip(limit - 30, count);
  EXPECT_LE(above + height, limit - 10) << "above the pointer";
  EXPECT_EQ(above, limit - 14 - height);
  client::PointerY = savedPointer;
  client::UiScaleY = savedScale;
}

TEST(TooltipTextKindsTest, ThePetKindsReadTheHerosRecordOfTheEquippedPetOnly) {
  // This test has no fixture, so it swaps the two global pointers, for the hero's attributes and
  // the hero's character, and puts them back at the end. The builder functions read both.
  assets::CharacterAttribute hero{};
  assets::CharacterAttribute* const savedAttr = assets::CharacterAttr;
  world::CHARACTER* const savedHero = world::Hero;
  world::CHARACTER character;
  assets::CharacterAttr = &hero;
  world::Hero = &character;
  hero.dexterity = 400;
  // Record 1 belongs to the mount in equipment slot 8 and record 0 to the spirit in slot 1. They
  // have different levels, 10 and 3, so reading the wrong one shows.
  character.PetInfo[1].Level = 10;
  character.PetInfo[1].Experience = 500;
  character.PetInfo[1].NextExperience = 9000;
  character.PetInfo[0].Level = 3;
  world::ITEM_ATTRIBUTE attr;
  // An item that is not part of the hero's equipment. The pet values must not be applied to it,
  // even though the records are filled.
  assets::ITEM loose;
  const struct {
    const char* why;
    const assets::ITEM* item;
    int kind;
    const char* format;
    std::string text;
  } cases[] = {
      {"the horse's experience", &hero.equipment[8], 20, "%d/%d", "500/9000"},
      {"its level", &hero.equipment[8], 21, "%d", "10"},
      {"dexterity / 20 + 5 + 2 x level", &hero.equipment[8], 22, "%d", "45"},
      {"(level + 30) / 2", &hero.equipment[8], 23, "%d", "20"},
      {"the hand slot reads the spirit's record", &hero.equipment[1], 21, "%d", "3"},
      {"an item elsewhere gives zeros", &loose, 20, "%d/%d", "0/0"},
      {"and no derived value", &loose, 22, "%d", "0"},
      {"nor the halved one", &loose, 23, "%d", "0"},
  };
  for (const auto& c : cases) {
    int color = 0;
    TooltipTextInput in{c.item, &attr, 0, 1, false};
    EXPECT_EQ(FormatTooltipText(c.format, c.kind, in, color), c.text) << c.why;
  }
  world::Hero = savedHero;
  assets::CharacterAttr = savedAttr;
}

TEST(TooltipTextKindsTest, KindsFillTheirValues) {
  assets::CharacterAttribute hero{};
  assets::CharacterAttribute* saved = assets::CharacterAttr;
  assets::CharacterAttr = &hero;
  // The hero and the item are fixed for the whole table. What differs between the cases is the
  // kind, the level handed in and the format.
  hero.level = 30;
  world::ITEM_ATTRIBUTE attr;
  assets::ITEM item;
  item.Type = 5;
  item.SocketBonus = 2;
  item.Durability = 254;
  struct Case {
    const char* why;
    int kind;
    int level;
    const char* format;
    std::string text;
  } cases[] = {
      {"kind 13 at level 3 without a level entry is empty", 13, 3, "x", ""},
      {"kind 13 at level 5 is the format", 13, 5, "x", "x"},
      {"kind 246 at level 9", 246, 9, "%d", "545"},
      {"kind 246 at level 10", 246, 10, "%d", "614"},
      {"kind 14", 14, 4, "+%d", "+5"},
      {"kind 208", 208, 3, "%d", "45"},
      {"kind 222 with durability 254", 222, 0, "ok", "ok"},
      {"kind 225", 225, 0, "%d/%d", "15/15"},
      {"a kind of no values keeps the format", 999, 0, "%d", "%d"},
      {"a format asking for a text where the kind gives a number", 14, 0, "%s", "%s"},
  };
  for (const Case& c : cases) {
    int color = 0;
    TooltipTextInput in{&item, &attr, c.level, 1, false};
    EXPECT_EQ(FormatTooltipText(c.format, c.kind, in, color), c.text) << c.why;
  }
  assets::CharacterAttr = saved;
}

TEST(TooltipTextKindsTest, SocketMarksStopAtTheLineEnd) {
  world::ITEM_ATTRIBUTE attr;
  attr.Kind1 = 12;
  assets::ITEM item;
  item.SocketBonus = 2;
  int color = 0;
  TooltipTextInput in{&item, &attr, 0, 1, false};
  // The number of marks is the bonus plus one, so 2 gives three.
  EXPECT_EQ(FormatTooltipText("%s", 103, in, color), "OOO");
  // 250 would ask for far more marks than a line holds. After the 90 dashes 9 marks fit, and the
  // text stops at the store's 99 bytes.
  item.SocketBonus = 250;
  const std::string format = std::string(90, '-') + "%s";
  EXPECT_EQ(FormatTooltipText(format, 103, in, color).size(), kTooltipLineTextBytes);
  item.SocketBonus = 255;
  EXPECT_EQ(FormatTooltipText("%s", 103, in, color), "") << "255 marks no socket bonus";
}

TEST(TooltipTextKindsTest, SeedSphereIndexes) {
  struct Case {
    int type, level, index;
  } cases[] = {{6204, 2, 2}, {6205, 2, 12}, {6209, 1, 35}, {6244, 0, 0}, {6245, 3, 13}, {6100, 3, 0}, {6238, 3, 0}};
  for (const Case& c : cases) EXPECT_EQ(GetSeedSphereValueIndex(c.type, c.level), c.index) << c.type;
}

// The harmony option's block follows the description and class lines: its
// name and value at the harmony level, golden while the item's level reaches
// it and grey below; the bonuses join the damage and defence lines only
// then. An option or a level the table does not hold shows the error lines
// and adds nothing; a socket item shows no harmony at all.
TEST_F(ItemTooltipTest, TheHarmonyLineAndItsBonusesFollowTheItemsLevel) {
  constexpr int kShield = 6 * 512 + 4;
  // A text id of its own, above those of the shared list, so the shield's defence line cannot be
  // confused with a fixture text.
  constexpr int16_t kDefence = 20;
  Attribute(kShield, "Escudo", 0);
  WriteTables({{kSword, "Espada Curta", 0, 1, 0, 1, -1, {{kDamage, 0, 0}}},
               {kShield, "Escudo", 0, 1, 0, 1, -1, {{kDefence, 0, 0}}}},
              {{kDamage, "Dano: %d ~ %d", 0}, {kDefence, "Defesa: %d", 2}}, {{14, "Montaria Alada", 1, 1, {}}});
  ASSERT_TRUE(tooltip_.Load("Por")) << folder_.ReadText("QxError.log");
  text::SetGlobalText(2204, "Harmonia desconhecida");
  text::SetGlobalText(2205, "Refine o item outra vez");
  world::JewelHarmonyInfo table;
  ASSERT_TRUE(table.LoadBytes(test::WriteHarmonyOptionFile(test::SampleHarmonyOptions(), test::TestXorMask3())));
  // The table is a local variable, so the pointer registered here is set back to null before the
  // test ends. The last build uses that moment to check an item with no table loaded.
  world::SetLoadedJewelHarmonyInfo(&table);

  // Damage 10 to 20 and defence 30 are the values before any bonus, so a difference in the lines
  // below is the harmony's doing.
  const auto item = [](int type, int level, int option, int harmonyLevel) {
    assets::ITEM i = Item(type, level);
    i.DamageMin = 10;
    i.DamageMax = 20;
    i.Defense = 30;
    i.HarmonyOption = static_cast<uint16_t>(option);
    i.HarmonyLevel = static_cast<uint16_t>(harmonyLevel);
    return i;
  };
  // The last two numbers of an error line are the option and the harmony level that were not
  // found. The note to refine the item again follows it in the same colour.
  const Shown error0{"Harmonia desconhecida : 0 11 0", 5, true};
  const Shown error1{"Harmonia desconhecida : 0 1 14", 5, true};
  const Shown note{"Refine o item outra vez", 5, true};
  // The sample table's value of option o at level l is (o + 1) × (l + 1).
  struct Case {
    const char* why;
    assets::ITEM item;
    Shown valueLine;
    std::vector<Shown> harmony;
  } cases[] = {
      {"minimum damage at harmony 2 on a +3 sword", item(kSword, 3, 1, 2), {"Dano: 16 ~ 20", 3, false},
       {{"Dano m\xEDnimo +6", 3, true}}},
      {"the same on a +1 sword: grey, no bonus", item(kSword, 1, 1, 2), {"Dano: 10 ~ 20", 0, false},
       {{"Dano m\xEDnimo +6", 10, true}}},
      {"option 5 raises both ends", item(kSword, 3, 5, 3), {"Dano: 34 ~ 44", 3, false},
       {{"Dano m\xEDnimo e m\xE1ximo +24", 3, true}}},
      {"a weapon has no option 11", item(kSword, 3, 11, 0), {"Dano: 10 ~ 20", 0, false}, {error0, note}},
      {"harmony level 14 lies past the table", item(kSword, 15, 1, 14), {"Dano: 10 ~ 20", 0, false},
       {error1, note}},
      {"armour defence", item(kShield, 2, 1, 1), {"Defesa: 34", 3, false}, {{"Defesa +4", 3, true}}},
      {"armour option 7 is a share", item(kShield, 2, 7, 0), {"Defesa: 30", 0, false},
       {{"Redu\xE7\xE3o de dano +8%", 3, true}}},
  };
  for (const Case& c : cases) {
    const std::vector<Shown> lines = Dump(tooltip_.BuildItemTooltip(&c.item, false, 0));
    ASSERT_GE(lines.size(), 3u) << c.why;
    EXPECT_EQ(lines[2], c.valueLine) << c.why;
    std::vector<Shown> block{{"\n", 0, false}};
    block.insert(block.end(), c.harmony.begin(), c.harmony.end());
    block.push_back({"\n", 0, false});
    EXPECT_NE(std::search(lines.begin() + 3, lines.end(), block.begin(), block.end()), lines.end()) << c.why;
  }

  // Declares the sword a socket item although nothing else about it changes. The same byte then
  // means a socket bonus, so the harmony text that appeared before must be gone. The manager is
  // local and is unregistered right after the loop.
  class AllSockets final : public world::ISocketItemManager {
   public:
    bool IsSocketItem(const assets::ITEM&) override { return true; }
  } sockets;
  world::SetSocketItemManager(&sockets);
  const assets::ITEM socketed = item(kSword, 3, 1, 2);
  for (const Shown& s : Dump(tooltip_.BuildItemTooltip(&socketed, false, 0)))
    EXPECT_EQ(s.text.find("Dano m\xEDnimo"), std::string::npos) << "a socket item's byte 6 is its socket bonus";
  world::SetSocketItemManager(nullptr);

  world::SetLoadedJewelHarmonyInfo(nullptr);
  const assets::ITEM unloaded = item(kSword, 3, 1, 2);
  const std::vector<Shown> plain = Dump(tooltip_.BuildItemTooltip(&unloaded, false, 0));
  // The item still carries its option and level. Without a table the damage line falls back to the
  // plain values and the plain colour.
  EXPECT_EQ(plain[2], (Shown{"Dano: 10 ~ 20", 0, false})) << "no table, no bonus";
}

}  // namespace item_tooltip_test
}  // namespace qx::ui

namespace qx::ui {
namespace item_tooltip_set_test {

using item_tooltip_test::ItemTooltipTest;
using item_tooltip_test::Shown;

TEST_F(ItemTooltipTest, ASetItemShowsItsSetSectionGreyUnlessWorn) {
  LoadFixture();
  text::SetGlobalText(159, "Opções do conjunto");
  text::SetGlobalText(950, "Força +%d");
  // The item tooltip takes the set data from this shared object and is not handed one, so the test
  // fills it and resets it before and after.
  world::CSItemOption& sets = world::GetSetItemOption();
  sets.Reset();
  world::SetRecord& vale = sets.MutableSet(60);
  vale.name = "Vale";
  // The first index is the row, which a number of worn pieces unlocks, and the second a place
  // within the row. Ids 0, 11 and 12 are strength, life and mana, as the expected lines show; the
  // full-set options are kept apart from the rows.
  vale.optionId[0][0] = 0;
  vale.optionValue[0][0] = 10;
  vale.optionId[1][0] = 11;
  vale.optionValue[1][0] = 30;
  vale.count = 4;
  vale.fullOptionId[0] = 12;
  vale.fullOptionValue[0] = 40;
  // Ties the sword to set 60 as its first set, the one chosen by an ancient option whose low bits
  // are 1.
  sets.SetSetBytes(0 * 512 + 1, 60, 255);
  world::CGMItemMng::GetInstance().GetItemAttribute(0 * 512 + 1).AncientBonusStat = 1;
  assets::ITEM sword = Item(0 * 512 + 1);
  // The two low bits name the set kind, 1. The bits from 2 up hold the bonus level, also 1, which
  // at 5 per level makes the strength bonus of 5 looked for below.
  sword.AncientOption = 1 | (1 << 2);
  const std::vector<Shown> lines = Dump(tooltip_.BuildItemTooltip(&sword, false, 0));
  ASSERT_GE(lines.size(), 7u);
  // The set section closes the tooltip, so it is compared from the end. The check above makes sure
  // that there are seven lines to step back over.
  std::vector<Shown> tail(lines.end() - 7, lines.end());
  EXPECT_EQ(tail, (std::vector<Shown>{{"\n", 0, false},
                                      {"Opções do conjunto", 3, true},
                                      {"\n", 0, false},
                                      {"Increases strength +10", 10, false},
                                      {"Increases life +30", 10, false},
                                      {"Increases mana +40", 10, false},
                                      {"\n", 0, false}}))
      << "an item not worn shows every row grey";
  // The ancient bonus belongs to the item and not to the set section, so it is searched for among
  // all the lines.
  bool bonus = false;
  for (const Shown& s : lines) bonus = bonus || s == Shown{"Força +5", 1, false};
  EXPECT_TRUE(bonus) << "the ancient bonus line: 5 per bonus level for a type outside the stat table";
  sets.Reset();
}

TEST_F(ItemTooltipTest, AWornSetLightsTheRowsItsPiecesReach) {
  // A set object of the test's own, passed in directly, so nothing shared has to be reset here.
  world::CSItemOption sets;
  world::SetRecord& vale = sets.MutableSet(60);
  vale.name = "Vale";
  // Three rows with different values, 10, 11 and 12, and a full-set option. A row needs one piece
  // more than its index plus one: row 0 lights with two pieces, row 1 with three, row 2 would need
  // four.
  for (int row = 0; row < 3; ++row) {
    vale.optionId[row][0] = static_cast<uint8_t>(row);  // strength, agility, energy
    vale.optionValue[row][0] = 10 + row;
  }
  vale.count = 6;
  vale.fullOptionId[0] = 12;
  vale.fullOptionValue[0] = 40;
  const int types[3] = {7 * 512 + 40, 8 * 512 + 40, 9 * 512 + 40};
  for (int i = 0; i < 3; ++i) {
    sets.SetSetBytes(types[i], 60, 255);
    for (uint8_t& c : world::CGMItemMng::GetInstance().GetItemAttribute(types[i]).RequireClass) c = 1;
    hero_.equipment[2 + i].Type = static_cast<int16_t>(types[i]);
    // The pieces are worn in slots 2 to 4, each with a durability above 0, the first set kind and
    // its own slot number.
    hero_.equipment[2 + i].Durability = 5;
    hero_.equipment[2 + i].AncientOption = 1;
    hero_.equipment[2 + i].SlotIndex = static_cast<uint8_t>(2 + i);
  }
  // Counts the worn pieces. It has to run after the equipment is filled and before the lines are
  // written, since those read its result.
  sets.CalculateSetOptions(hero_.equipment, assets::kHeroEquipmentSlots);
  TooltipLines().Clear();
  const int end = AppendSetTooltipLines(sets, hero_.equipment[3], 0, false);
  std::vector<int> colors;
  for (int i = 3; i < end - 1; ++i) colors.push_back(TooltipLines().Get(i).colorCode);
  EXPECT_EQ(colors, (std::vector<int>{1, 1, 10, 10})) << "three pieces light rows 0 and 1, not row 2 nor the full set";
  TooltipLines().Clear();
  // With the last argument true the same worn set is shown as if it were not active, so even row 0
  // turns grey.
  AppendSetTooltipLines(sets, hero_.equipment[3], 0, true);
  EXPECT_EQ(TooltipLines().Get(3).colorCode, 10) << "suppressed: grey";
}

// A four-piece set worn in slots 2 to 5, with the member list switched by
// feature byte 28.
class SetMemberTooltipTest : public ::testing::Test {
 protected:
  // The feature block is copied before any test changes it, so the destructor can restore it
  // whole.
  SetMemberTooltipTest() : keptFeatures_(client::GetClientCustomData().FeatureBlock()) {
    text::SetGlobalText(159, "Opções do conjunto");
    text::SetGlobalText(877, "%d peças");
    text::SetGlobalText(878, "Peças do conjunto");
    text::SetGlobalText(1089, "Conjunto");
    world::SetRecord& vale = sets_.MutableSet(60);
    vale.name = "Vale";
    vale.optionId[0][0] = 0;  // strength
    vale.optionValue[0][0] = 10;
    vale.optionId[1][0] = 1;  // agility
    vale.optionValue[1][0] = 11;
    vale.count = 4;
    vale.fullOptionId[0] = 12;  // mana
    vale.fullOptionValue[0] = 40;
    const char* names[4] = {"Elmo", "Armadura", "Calças", "Luvas"};
    for (int i = 0; i < 4; ++i) {
      sets_.SetSetBytes(kTypes[i], 60, 255);
      world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(kTypes[i]);
      std::snprintf(a.Name, sizeof a.Name, "%s", names[i]);
      a.Slot = static_cast<uint8_t>(2 + i);
      for (uint8_t& c : a.RequireClass) c = 1;
    }
    // The member lists are made from the set bytes, so they are rebuilt once the four types have
    // been tied to the set.
    sets_.RebuildMemberLists();
  }
  ~SetMemberTooltipTest() override {
    client::GetClientCustomData().SetFeatureBlock(keptFeatures_);
    world::CGMItemMng::GetInstance().Clear();
    text::ClearGlobalTexts();
    TooltipLines().Clear();
  }
  // Changes one byte of a copy and hands the whole block back, so the other features keep their
  // values.
  static void MemberList(bool on) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 28] = on ? 1 : 0;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  // Empties each of the four slots before deciding whether to fill it. A call with fewer pieces
  // than the last one therefore really takes pieces off, and the recount at the end works on the
  // new state.
  void Wear(int pieces) {
    for (int i = 0; i < 4; ++i) {
      assets::ITEM& e = equipment_[2 + i];
      e = assets::ITEM{};
      if (i >= pieces) continue;
      e.Type = static_cast<int16_t>(kTypes[i]);
      e.Durability = 5;
      e.AncientOption = 1;
      e.SlotIndex = static_cast<uint8_t>(2 + i);
    }
    sets_.CalculateSetOptions(equipment_, assets::kHeroEquipmentSlots);
  }
  // Reads the lines from the first index up to, but not including, the second.
  static std::vector<Shown> Lines(int from, int to) {
    std::vector<Shown> out;
    for (int i = from; i < to; ++i) {
      const TooltipLine& l = TooltipLines().Get(i);
      out.push_back({l.text, l.colorCode, l.bold});
    }
    return out;
  }

  static constexpr int kTypes[4] = {7 * 512 + 40, 8 * 512 + 40, 9 * 512 + 40, 10 * 512 + 40};
  const std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> keptFeatures_;
  world::CSItemOption sets_;
  assets::ITEM equipment_[assets::kHeroEquipmentSlots]{};
};

TEST_F(SetMemberTooltipTest, TheFullSetLightsOnlyWithEveryMemberWorn) {
  MemberList(false);
  struct Case {
    const char* why;
    int pieces;
    int manaColor;
  } cases[] = {
      {"three of four pieces complete the count, yet one member is missing", 3, 10},
      {"every member worn", 4, 1},
  };
  for (const Case& c : cases) {
    Wear(c.pieces);
    TooltipLines().Clear();
    // Starts at -1, so the 0 expected below must have been written by the call and cannot be left
    // over.
    int setLines = -1;
    const int end = AppendSetTooltipLines(sets_, equipment_[2], 0, false, &setLines);
    EXPECT_EQ(Lines(3, end - 1), (std::vector<Shown>{{"Increases strength +10", 1, false},
                                                    {"Increases agility +11", 1, false},
                                                    {"Increases mana +40", c.manaColor, false}}))
        << c.why;
    EXPECT_EQ(setLines, 0) << "no member block, no set line count";
  }
}

TEST_F(SetMemberTooltipTest, TheMemberBlockNamesEachPieceAndNumbersTheRows) {
  MemberList(true);
  Wear(2);
  TooltipLines().Clear();
  int setLines = 0;
  // The armour is passed in, yet the block lists the members in the set's order, helmet first.
  const int end = AppendSetTooltipLines(sets_, equipment_[3], 0, false, &setLines);
  EXPECT_EQ(Lines(0, end), (std::vector<Shown>{{"\n", 0, false},
                                               {"Peças do conjunto", 3, true},
                                               {"\n", 0, false},
                                               {"Vale", 4, true},
                                               {"\n", 0, false},
                                               {"Vale Elmo", 4, false},
                                               {"Vale Armadura", 4, false},
                                               {"Vale Calças", 10, false},
                                               {"Vale Luvas", 10, false},
                                               {"\n", 0, false},
                                               {"Opções do conjunto", 3, true},
                                               {"\n", 0, false},
                                               {"2 peças", 4, false},
                                               {"Increases strength +10", 1, false},
                                               {"3 peças", 4, false},
                                               {"Increases agility +11", 10, false},
                                               {"Increases mana +40", 10, false},
                                               {"\n", 0, false}}));
  // Counts the heading, the half row, two piece counts and three options: 1 + 1 + 2 + 3 = 7. The
  // half rows around them are left out.
  EXPECT_EQ(setLines, 7) << "from the member block's end to the options' end";
}

TEST_F(SetMemberTooltipTest, TheActiveListAndTheExplanation) {
  Wear(2);
  TooltipLines().Clear();
  // The active list names the options in force and leaves the others out instead of greying them:
  // with two pieces that is strength alone.
  const int end = BuildActiveOptionsLines(sets_, 0);
  EXPECT_EQ(Lines(0, end), (std::vector<Shown>{{"\n", 0, false},
                                               {"\n", 0, false},
                                               {"Vale Conjunto", 3, true},
                                               {"\n", 0, false},
                                               {"Increases strength +10", 1, false},
                                               {"\n", 0, false},
                                               {"\n", 0, false}}));

  TooltipLines().Clear();
  EXPECT_EQ(BuildSetExplanationLines(sets_, 0), 0) << "no set chosen";
  // The command returns the set's number plus one, 60 + 1 = 61, because 0 is kept for no set
  // chosen.
  ASSERT_EQ(sets_.HandleSetCommand("/Vale"), 61);
  const int shown = BuildSetExplanationLines(sets_, 0);
  EXPECT_EQ(Lines(0, shown), (std::vector<Shown>{{"\n", 0, false},
                                                 {"Vale Conjunto Opções do conjunto", 3, false},
                                                 {"\n", 0, false},
                                                 {"\n", 0, false},
                                                 {"2 peças", 4, false},
                                                 {"Increases strength +10", 1, false},
                                                 {"3 peças", 4, false},
                                                 {"Increases agility +11", 1, false},
                                                 {"Increases mana +40", 1, false},
                                                 {"\n", 0, false},
                                                 {"\n", 0, false}}))
      << "every option lit, worn or not";
  // A count of 255 marks the set's record as unused. The chosen number would then point at
  // nothing, so building the lines must give 0 and also clear the choice.
  sets_.MutableSet(60).count = 255;
  EXPECT_EQ(BuildSetExplanationLines(sets_, 0), 0);
  EXPECT_EQ(sets_.ChosenSet(), 0) << "a chosen set that is gone is dropped";
}

TEST(WingBonusLinesTest, IncreaseAndAbsorptionGrowWithTheLevel) {
  world::CSItemOption sets;
  struct Case {
    int index, level;
    const char* increase;
    const char* absorption;
  } cases[] = {
      {29, 3, "Aumento de dano: 26%", "Absorção de dano: 26%"},
      {266, 5, "Aumento de dano: 71%", "Absorção de dano: 71%"},
      {428, 15, "Aumento de dano: 50%", "Absorção de dano: 40%"},
  };
  for (const Case& c : cases) {
    TooltipLines().Clear();
    assets::ITEM wing;
    wing.Type = static_cast<int16_t>(12 * 512 + c.index);
    // The level goes into the upper bits, as in the game's own items: level 3 is stored as 24.
    wing.Level = static_cast<uint8_t>(c.level << 3);
    // The increase comes first and the absorption after it. The count is checked first, because
    // the two reads below would otherwise look at empty lines.
    ASSERT_EQ(AppendItemBonusLines(sets, wing, 0), 2) << c.index;
    EXPECT_EQ(TooltipLines().Get(0).text, c.increase) << c.index;
    EXPECT_EQ(TooltipLines().Get(1).text, c.absorption) << c.index;
  }
  assets::ITEM other;
  other.Type = 12 * 512 + 30;
  EXPECT_EQ(AppendItemBonusLines(sets, other, 0), 0) << "a group-12 item without a wing row";
  TooltipLines().Clear();
}

TEST(SetOptionTextTest, TheSentenceFollowsTheLanguage) {
  struct Case {
    const char* code;
    const char* text;
  } cases[] = {{"Eng", "Increases life +30"},
               {"Por", "Aumenta a vida +30"},
               {"Spn", "Aumenta la vida +30"},
               {"Kor", "Increases life +30"}};
  for (const Case& c : cases) {
    // The sentence follows the service object alive at the time. It ends with each round, and the
    // two checks after the loop run without one and expect English.
    text::CLanguageService language(c.code);
    EXPECT_EQ(FormatOptionText(125, 30), c.text) << c.code << ": alias 125 stands for life";
  }
  // The percent sign is part of the option's format and not of the value. An id without a sentence
  // gives an empty text.
  EXPECT_EQ(FormatOptionText(7, 5), "Increases wizardry damage +5%") << "the format's %% is one sign";
  EXPECT_EQ(FormatOptionText(99, 5), "");
}

}  // namespace item_tooltip_set_test
}  // namespace qx::ui
