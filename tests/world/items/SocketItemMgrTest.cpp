// Socket options from a written SocketItem.bmd: values by type and level,
// texts, the price bonus and the hero's bonuses and set options.
#include "world/items/SocketItemMgr.h"

#include <gtest/gtest.h>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "assets/CharacterAttribute.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemTableWriter.h"
#include "text/GlobalText.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemPrices.h"

namespace qx::world {
namespace socket_item_mgr_test {

// Type 26 counts as a socket item in these tests only because the fixture sets Kind3 to 2 on its
// attribute record; type 1, left without that, gets a price bonus of 0.
constexpr int kSocketSword = 26;

// Gives each test a freshly parsed table and a hero with default attributes. The attribute
// pointer, the item table and the global texts are shared by the whole process, so the destructor
// undoes all three.
class SocketItemMgrTest : public ::testing::Test {
 protected:
  SocketItemMgrTest() {
    client::SetXorMask3(test::TestXorMask3());
    assets::CharacterAttr = &hero_;
    CGMItemMng::GetInstance().Clear();
    CGMItemMng::GetInstance().GetItemAttribute(kSocketSword).Kind3 = 2;
    // The fourth field of an option row picks its element name, counted from text 2640. Option 0
    // has 1 there and prints as "Fogo(...)"; option 2 has 2 and prints as "Agua(...)".
    text::SetGlobalText(2640, "Fogo");
    text::SetGlobalText(2641, "Agua");
    // A row holds table, record, effect, element, name, value type, the values for levels 1 to 5
    // and the needs per element. Table 0 is the socket options, table 1 the bonuses and table 2
    // the set options. Record 2 of table 2 is left out on purpose: its need stays empty, so
    // reading stops there and record 3 is never counted.
    std::vector<test::SocketOptionRow> rows = {
        {0, 0, 0, 1, "Dano", 1, {10, 15, 20, 25, 30}, {}},        // damage A and B
        {0, 1, 3, 1, "Dano minimo", 1, {1, 2, 3, 4, 5}, {}},       // damage A
        {0, 2, 10, 2, "Bloqueio", 2, {10, 0, 0, 0, 0}, {}},         // blocking factor
        {0, 3, 34, 2, "Forca", 3, {20, 0, 0, 0, 0}, {}},            // strength by level
        {0, 4, 11, 2, "Nada", 1, {99, 0, 0, 0, 0}, {}},             // adds to no total
        {1, 0, 2, 0, "Bonus", 1, {7, 0, 0, 0, 0}, {}},              // bonus: damage A
        {2, 0, 1, 0, "Fogo duplo", 1, {5, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
        {2, 1, 60, 0, "Fora", 1, {5, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},  // names no table-2 record
        {2, 3, 2, 0, "Depois do fim", 1, {5, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},  // after the first empty need
    };
    const std::vector<uint8_t> file = test::WriteSocketItemTable(rows);
    // An ASSERT macro returns from the function and so cannot stand in a constructor; a failed
    // parse is reported here and the test body still runs.
    EXPECT_TRUE(sockets_.ParseSocketOptionFile(file.data(), file.size()));
  }
  ~SocketItemMgrTest() override {
    // The global points into this fixture, so it has to be cleared before hero_ is destroyed.
    assets::CharacterAttr = nullptr;
    CGMItemMng::GetInstance().Clear();
    text::ClearGlobalTexts();
  }
  // Fills the sockets in list order. The count doubles as the write index, so the list must fit
  // the item's socket arrays. Option 255 marks an empty socket, and bonus 255 likewise means no
  // bonus.
  static assets::ITEM Socketed(std::initializer_list<std::pair<int, int>> sockets, int bonus = 255) {
    assets::ITEM item;
    item.Type = kSocketSword;
    for (const auto& [option, level] : sockets) {
      item.SocketOption[item.SocketCount] = static_cast<uint8_t>(option);
      item.SocketLevel[item.SocketCount] = static_cast<uint8_t>(level);
      ++item.SocketCount;
    }
    item.SocketBonus = static_cast<uint8_t>(bonus);
    return item;
  }
  CSocketItemMgr sockets_;
  assets::CharacterAttribute hero_;
};

// Types 3, 4 and 5 divide a hero figure by the table value and drop the remainder: level 400 / 20
// = 20, life 1000 / 30 = 33, mana 300 / 7 = 42.
TEST_F(SocketItemMgrTest, ValuesByTypeAndLevel) {
  hero_.level = 400;
  hero_.life_max = 1000;
  hero_.mana_max = 300;
  struct Case {
    const char* why;
    int type, value, expected;
  } const cases[] = {
      {"plain value", 1, 17, 17},
      {"percent value", 2, 9, 9},
      {"level 400 without the second evolution", 3, 20, 20},
      {"life 1000", 4, 30, 33},
      {"mana 300", 5, 7, 42},
      {"type 6 shows nothing", 6, 5, 0},
      {"a value of 0 divides nothing", 4, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sockets_.ResolveSocketValue(c.type, c.value), c.expected) << c.why;
  // With this class the master level joins the normal one: (400 + 100) / 20 = 25.
  hero_.class_code = 0x21;
  SetHeroMasterLevelSource([] { return 100; });
  EXPECT_EQ(sockets_.ResolveSocketValue(3, 20), 25) << "master level 100 with the second evolution";
  // The source is global, so it is taken away again before other tests resolve level values.
  SetHeroMasterLevelSource(nullptr);
  EXPECT_EQ(sockets_.FormatSocketValue(2, 9), "+9%");
  EXPECT_EQ(sockets_.FormatSocketValue(1, 9), "+9");
  EXPECT_EQ(sockets_.FormatSocketValue(0, 9), "");

  const assets::ITEM item = Socketed({{0, 0}, {0, 7}, {255, 0}, {60, 1}});
  EXPECT_EQ(sockets_.GetSocketOptionValue(item, 0), 10) << "level 0 counts as 1";
  EXPECT_EQ(sockets_.GetSocketOptionValue(item, 1), 30) << "level 7 counts as 5";
  EXPECT_EQ(sockets_.GetSocketOptionValue(item, 2), 0) << "an empty socket";
  EXPECT_EQ(sockets_.GetSocketOptionValue(item, 3), 0) << "an option of 50 or more";
  EXPECT_EQ(sockets_.GetSocketOptionValue(item, 4), 0) << "beyond the socket count";
}

TEST_F(SocketItemMgrTest, NamesAndTexts) {
  EXPECT_EQ(sockets_.GetSocketOptionName(0, 1), "Dano minimo");
  EXPECT_EQ(sockets_.GetSocketOptionName(3, 1), "");
  EXPECT_EQ(sockets_.GetSocketOptionName(0, 50), "");
  EXPECT_EQ(sockets_.FormatSocketOptionText(0, 2), "Fogo(Dano +15)");
  EXPECT_EQ(sockets_.FormatSocketOptionText(2, 0), "Agua(Bloqueio +10%)");
  EXPECT_EQ(sockets_.FormatSocketOptionText(50, 1), "");
  // Here the value is picked by the item type: 6262 - 6244 = 18, and 18 / 6 gives index 3, the
  // fourth value, 25. Type 6000 lies below that range and falls back to the first value, 10.
  EXPECT_EQ(sockets_.FormatSocketOptionValue(0, 0, 6244 + 6 * 3), "+25") << "value index 3";
  EXPECT_EQ(sockets_.FormatSocketOptionValue(0, 0, 6000), "+10");
  assets::ITEM sphere;
  // The level sits above the low three bits, so 3 << 3 reads back as 3. Added to 16, where the
  // options of p = 2 begin, it gives 19. Type 6243 is one below the first sphere, hence 255.
  sphere.Type = 6244 + 6 + 2;  // p = 2
  sphere.Level = 3 << 3;
  EXPECT_EQ(CSocketItemMgr::GetSeedSphereOptionIndex(sphere), 3 + 16);
  sphere.Type = 6243;
  EXPECT_EQ(CSocketItemMgr::GetSeedSphereOptionIndex(sphere), 255);
  EXPECT_EQ(sockets_.SetOptionCount(), 2) << "the records before the first empty need";
}

TEST_F(SocketItemMgrTest, PriceBonusOfEmptySockets) {
  const assets::ITEM empty = Socketed({{255, 0}, {255, 0}, {255, 0}});
  // Each socket adds 80 percent of the base price even when empty: 3 * 800000 = 2400000.
  EXPECT_EQ(sockets_.GetSocketPriceBonus(empty, 1000000), 2400000);
  assets::ITEM plain = empty;
  plain.Type = 1;
  EXPECT_EQ(sockets_.GetSocketPriceBonus(plain, 1000000), 0) << "not a socket item";
  const assets::ITEM filled = Socketed({{12, 2}});
  assets::ITEM sphere;
  // 6238 + 12 + 1 = 6251, the sphere that matches option 12 at level 2. A filled socket costs its
  // 80 percent share, 800 of 1000, plus the full price of that sphere.
  sphere.Type = static_cast<int16_t>(6238 + 6 * 2 + 1);  // level 2, group 1
  EXPECT_EQ(sockets_.GetSocketPriceBonus(filled, 1000),
            800 + static_cast<int>(CalculateItemPrice(sphere, kPriceFull)));
}

TEST_F(SocketItemMgrTest, HeroBonusesAndSetOptions) {
  hero_.level = 100;
  assets::ITEM equipment[3];
  equipment[0] = Socketed({{0, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0);
  equipment[1] = Socketed({{0, 1}});
  // One pass over the equipment yields both the totals and the active set options. The third item
  // is a default one and adds nothing.
  sockets_.RunSummarySteps(equipment, 3);
  const SocketItemTotals totals = sockets_.Totals();
  EXPECT_EQ(totals.damageMin, 15u + 1u + 10u + 7u) << "A: options 0 and 1 and the bonus";
  EXPECT_EQ(totals.damageMax, 15u + 10u);
  // The factor starts at 1.0, and a blocking value of 10 adds 10 / 100.
  EXPECT_FLOAT_EQ(totals.blockingFactor, 1.1f);
  EXPECT_EQ(totals.strength, 5u) << "level 100 / 20";
  EXPECT_EQ(totals.attackRating, 0u) << "effect 11 adds to nothing";
  // Element 1 counts three options (0 twice and 1): the set option needing two fires.
  EXPECT_EQ(sockets_.ActiveSetOptions(), (std::vector<int>{1}));
  EXPECT_TRUE(sockets_.HasActiveSetOptions());
  // Each run starts from nothing: with only the empty item, the earlier set option is gone and the
  // factor is back at 1.0.
  sockets_.RunSummarySteps(equipment + 2, 1);
  EXPECT_FALSE(sockets_.HasActiveSetOptions());
  EXPECT_FLOAT_EQ(sockets_.Totals().blockingFactor, 1.0f);
}

TEST_F(SocketItemMgrTest, TooltipLinesOfSocketsAndSetOptions) {
  text::SetGlobalText(2650, "Soquete");
  text::SetGlobalText(159, "Opcoes");
  text::SetGlobalText(2652, "Vazio");
  text::SetGlobalText(2655, "Soquete %d: %s");
  text::SetGlobalText(2656, "Bonus");
  text::SetGlobalText(2657, "Conjunto");
  std::vector<SocketTooltipLine> lines;
  sockets_.AddSocketTooltipLines(Socketed({}), lines);
  EXPECT_TRUE(lines.empty()) << "no sockets, no lines (even for a socket item)";
  sockets_.AddSocketTooltipLines(Socketed({{0, 3}, {255, 0}}, 0), lines);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1].text, "Soquete Opcoes");
  EXPECT_EQ(lines[1].colorCode, 6);
  EXPECT_EQ(lines[3].text, "Soquete 1: Fogo(Dano +20)");
  EXPECT_EQ(lines[3].colorCode, 1);
  EXPECT_EQ(lines[4].text, "Soquete 2: Vazio");
  EXPECT_EQ(lines[4].colorCode, 10);
  EXPECT_EQ(lines[6].text, "Bonus");
  EXPECT_EQ(lines[8].text, "Bonus +7");
  EXPECT_EQ(lines[9].text, "\n");

  std::vector<SocketTooltipLine> set;
  sockets_.BuildSocketSetOptionLines(set);
  EXPECT_TRUE(set.empty());
  assets::ITEM worn = Socketed({{0, 1}, {1, 1}});
  // The set lines are built from the last summary run, so they were empty before this call.
  // Options 0 and 1 both belong to element 1, which just meets the need of two.
  sockets_.RunSummarySteps(&worn, 1);
  sockets_.BuildSocketSetOptionLines(set);
  ASSERT_EQ(set.size(), 5u);
  EXPECT_TRUE(set[3].bold);
  EXPECT_EQ(set[3].text, "Conjunto");
  EXPECT_EQ(set[4].text, "Fora +5") << "the active record names table-2 record 1; record 1's own 60 shows nothing";
}

class SocketFileTest : public ::testing::Test {
 protected:
  SocketFileTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~SocketFileTest() override {
    // Closes the log while folder_, which holds it, still exists; members are destroyed only after
    // this body.
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
  }
  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  CSocketItemMgr sockets_;
};

TEST_F(SocketFileTest, AMissingOrShortFileEndsTheClientNamingIt) {
  const std::string path = "Data\\Local\\Por\\SocketItem.bmd";
  // The fake platform records the quit request instead of ending the process, so the test goes on
  // and the request count adds up over the three loads.
  sockets_.LoadSocketOptionFile(path);
  ASSERT_EQ(app_.quitRequests.size(), 1u);
  EXPECT_EQ(app_.quitRequests[0], 1);
  EXPECT_EQ(dialogs_.boxes[0].text, client::platform::Utf8ToWide(path + " - Arquivo n\xC3\xA3o encontrado."));

  std::vector<uint8_t> file = test::WriteSocketItemTable({{0, 0, 0, 1, "Dano", 1, {10, 0, 0, 0, 0}, {}}});
  // One byte short is enough to refuse the file.
  file.resize(file.size() - 1);
  folder_.WriteFile("Data/Local/Por/SocketItem.bmd", file);
  // Path lookups are cached, and the same path was missing a moment ago; the cache is emptied
  // after each write so that the next load looks at the folder again.
  client::data::ClearPathCache();
  sockets_.LoadSocketOptionFile(path);
  ASSERT_EQ(app_.quitRequests.size(), 2u);
  EXPECT_EQ(app_.quitRequests[1], 1);
  EXPECT_NE(folder_.ReadText("QxError.log").find("SocketItem.bmd"), std::string::npos);

  file = test::WriteSocketItemTable({{0, 0, 0, 1, "Dano", 1, {10, 0, 0, 0, 0}, {}}});
  folder_.WriteFile("Data/Local/Por/SocketItem.bmd", file);
  client::data::ClearPathCache();
  sockets_.LoadSocketOptionFile(path);
  EXPECT_EQ(app_.quitRequests.size(), 2u);
  EXPECT_EQ(sockets_.GetSocketOptionName(0, 0), "Dano");
}

}  // namespace socket_item_mgr_test
}  // namespace qx::world
