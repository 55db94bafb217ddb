// The chat log's settings and styles in the wide layout: the [CHATUI] and
// [CHATTABS2] keys of config.ini with their clamps and defaults, written back
// as read; the tab dialog's rules; the styles of chatting.json, damaged
// entries skipped and a damaged file ignored.
#include <gtest/gtest.h>

#include "app/IniFile.h"
#include "tools/writers/ChatFixtureWriter.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/ChatTestSupport.h"

namespace qx::ui::kittest {
namespace chat_settings_test {

const std::string kConfig = ".\\Data\\Custom\\config.ini";

// ChatFixture's constructor has already made the window system in layout 0, before the settings
// files exist, so a test here has to call Start before it looks at tabs, settings or styles.
class ChatSettingsTest : public ChatFixture {
 protected:
  // The files, then the window system made again in the wide layout.
  void Start(const std::string& ini, const std::string& json = "") {
    // The files are in place and the path cache is empty before Create, because making the windows
    // in layout 6 is what reads them. An empty json writes nothing, so a style file from an
    // earlier Start in the same test would stay.
    qx::test::WriteFileUnder(".", "Data/Custom/config.ini", ChatBytes(ini.begin(), ini.end()));
    if (!json.empty()) qx::test::WriteFileUnder(".", "Data/Engine/chatting.json", ChatBytes(json.begin(), json.end()));
    client::data::ClearPathCache();
    SetLayout(6);
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  // The default ? tells a key that is absent from one that is present with an empty value.
  static std::string Saved(const std::string& key) { return clientconfig::ReadIniText(kConfig, "CHATTABS2", key, "?"); }
  static std::vector<std::string> TabNames() {
    std::vector<std::string> names;
    for (const ChatTab& tab : Log().Tabs()) names.push_back(tab.name);
    return names;
  }
};

// The trade tab shows the trade lines alone in the wide layout; made again
// in a layout without tabs, the log shows every line again.
TEST_F(ChatSettingsTest, TheTradeTabsFilterGoesWithTheWideLayout) {
  // Bit n of a mask stands for type n, and bit 31 for the trade filter. The cast turns 0x80000602
  // into a negative number, the form in which the file holds it.
  Start(qx::test::ChatSettingsIni(45, 12, 1, 0, {{"Com\xC3\xA9rcio", static_cast<int32_t>(0x80000602u)}}));
  ASSERT_TRUE(Log().IsTradeOnly());
  SetLayout(0);
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  EXPECT_FALSE(Log().IsTradeOnly());
  Log().AddText("Brisa", "oi", TYPE_CHAT_MESSAGE, 0, nullptr);
  EXPECT_TRUE(Log().PassesTabFilter(Log().Lines().back())) << "a chat line is shown";
}

TEST_F(ChatSettingsTest, AnEmptySlotIsSkippedAndTheTabsAreWrittenBackPacked) {
  // The active index 1 counts among the tabs that remain, so it now means Three, which was read
  // from slot 2.
  Start(qx::test::ChatSettingsIni(45, 12, 3, 1, {{"One", 0x7FE}, {"", 0x2}, {"Three", 0x24}}));
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"One", "Three"}));
  EXPECT_EQ(Log().ActiveTab(), 1);
  Log().SaveChatTabs();
  EXPECT_EQ(Saved("Count"), "2");
  EXPECT_EQ(Saved("Name1"), "Three");
  EXPECT_EQ(Saved("Mask1"), "36");
  // Unused slots are written as empty values; otherwise the old Name2, Three, would remain in the
  // file beside the packed Name1.
  for (const char* empty : {"Name2", "Mask2", "Name4", "Mask4"}) EXPECT_EQ(Saved(empty), "") << empty;
}

struct TabReadCase {
  std::string name;
  int count;
  int active;
  std::vector<qx::test::ChatTabEntry> slots;
  std::vector<std::string> names;
  std::vector<uint32_t> masks;
  int activeAfter;
};

class TabReadTest : public ChatSettingsTest, public ::testing::WithParamInterface<TabReadCase> {};

TEST_P(TabReadTest, TabsAreReadWithTheirClamps) {
  const TabReadCase& c = GetParam();
  Start(qx::test::ChatSettingsIni(45, 12, c.count, c.active, c.slots));
  EXPECT_EQ(TabNames(), c.names);
  std::vector<uint32_t> masks;
  for (const ChatTab& tab : Log().Tabs()) masks.push_back(tab.mask);
  EXPECT_EQ(masks, c.masks);
  EXPECT_EQ(Log().ActiveTab(), c.activeAfter);
}

// 0x1001 holds only bits 0 and 12, which are dropped, so the tab stays with mask 0. -2147482110 is
// 0x80000602 read as a signed 32-bit number. A count of 0 brings in the four defaults, and active
// index 2 is kept since it fits them; index 7 of two tabs becomes 0. A count of 9 reads five slots
// and leaves the sixth.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabReadTest,
    ::testing::Values(
        TabReadCase{"ALongNameIsCutToTwenty", 1, 0, {{std::string(25, 'n'), 0x7FE}}, {std::string(20, 'n')},
                    {0x7FE}, 0},
        TabReadCase{"BitZeroAndUnknownBitsAreDropped", 1, 0, {{"A", 0x1 | 0x1000}}, {"A"}, {0}, 0},
        TabReadCase{"TheTradeBitStaysThroughItsNegativeForm", 1, 0, {{"T", -2147482110LL}}, {"T"}, {0x80000602u}, 0},
        TabReadCase{"NoTabsGiveTheDefaults", 0, 2, {}, {"Geral", "Party", "Guild", "Com\xC3\xA9rcio"},
                    {0x7F6, 0x24, 0xC4, 0x80000602u}, 2},
        TabReadCase{"AnActiveTabOutOfRangeIsTheFirst", 2, 7, {{"A", 2}, {"B", 4}}, {"A", "B"}, {2, 4}, 0},
        TabReadCase{"TheCountIsClampedToFive", 9, 0,
                    {{"1", 2}, {"2", 2}, {"3", 2}, {"4", 2}, {"5", 2}, {"6", 2}}, {"1", "2", "3", "4", "5"},
                    {2, 2, 2, 2, 2}, 0}),
    test::CaseName());

TEST_F(ChatSettingsTest, ANonNumberMaskReadsAsAllTypes) {
  // Written out by hand because the mask has to be text that is no number. It must not become 0,
  // which would make a tab that shows no line.
  Start("[CHATTABS2]\r\nCount=1\r\nName0=Odd\r\nMask0=abc\r\n");
  ASSERT_EQ(Log().Tabs().size(), 1u);
  EXPECT_EQ(Log().Tabs()[0].mask, kChatTabAllTypes);
}

struct SettingsCase {
  std::string name;
  int alpha, lines;
  float alphaAfter;
  int linesAfter;
  std::string alphaSaved, linesSaved;
};

class ChatUiSettingsTest : public ChatSettingsTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(ChatUiSettingsTest, AlphaAndLinesAreClampedAndWrittenBack) {
  const SettingsCase& c = GetParam();
  Start(qx::test::ChatSettingsIni(c.alpha, c.lines, 0, 0, {}));
  EXPECT_FLOAT_EQ(Log().GetPanelAlpha(), c.alphaAfter);
  EXPECT_EQ(Log().GetShownLineCount(), c.linesAfter);
  Log().SaveChatSettings();
  EXPECT_EQ(clientconfig::ReadIniText(kConfig, "CHATUI", "Alpha", "?"), c.alphaSaved);
  EXPECT_EQ(clientconfig::ReadIniText(kConfig, "CHATUI", "Lines", "?"), c.linesSaved);
}

// Alpha is a percentage held between 0 and 90 and used as a fraction, so 95 gives 0.9. Line counts
// stay between 6 and 15, and 7 goes down to 6, not up to 9.
INSTANTIATE_TEST_SUITE_P(Cases, ChatUiSettingsTest,
                         ::testing::Values(SettingsCase{"AsGiven", 65, 9, 0.65f, 9, "65", "9"},
                                           SettingsCase{"AlphaAbove90", 95, 12, 0.9f, 12, "90", "12"},
                                           SettingsCase{"NegativeAlpha", -5, 12, 0.0f, 12, "0", "12"},
                                           SettingsCase{"SevenLinesAreSix", 45, 7, 0.45f, 6, "45", "6"},
                                           SettingsCase{"TwoLinesAreSix", 45, 2, 0.45f, 6, "45", "6"},
                                           SettingsCase{"TwentyLinesAreFifteen", 45, 20, 0.45f, 15, "45", "15"}),
                         test::CaseName());

TEST_F(ChatSettingsTest, TheTabDialogNamesChecksAndRefuses) {
  Start(qx::test::ChatSettingsIni(45, 12, 2, 0, {{"One", 0x2}, {"Two", 0x4}}));
  CUITextInputBox& box = *Log().TabNameBox();
  // An all-space name for the second tab becomes its number.
  Log().OpenTabDialog(1);
  EXPECT_EQ(Log().WorkingMask(), 0x4u);
  box.SetText("   ");
  Log().SetWorkingMask(0x24);
  Log().ApplyTabDialog();
  EXPECT_FALSE(Log().IsTabDialogOpen());
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"One", "Aba 2"}));
  EXPECT_EQ(Log().Tabs()[1].mask, 0x24u);
  EXPECT_EQ(Saved("Name1"), "Aba 2") << "saved at once";
  // New tabs up to five; a sixth changes nothing but still saves and closes.
  for (int i = 0; i < 4; ++i) {
    // -1 opens the dialog for a new tab. Starting from two tabs, three passes fill the five places
    // and the fourth is the refused one, which leaves the selection at 4.
    Log().OpenTabDialog(-1);
    Log().ApplyTabDialog();
  }
  EXPECT_EQ(Log().Tabs().size(), 5u);
  EXPECT_EQ(Log().ActiveTab(), 4) << "a new tab is selected";
  EXPECT_EQ(Log().Tabs()[2].name, "Aba 3");
  // The last tab cannot go.
  while (Log().Tabs().size() > 1) {
    // Index 0 is deleted each time, so five tabs take four passes; the loop ends only because each
    // delete removes a tab.
    Log().OpenTabDialog(0);
    Log().DeleteEditedTab();
  }
  Log().OpenTabDialog(0);
  Log().DeleteEditedTab();
  EXPECT_EQ(Log().Tabs().size(), 1u);
  EXPECT_TRUE(Log().IsTabDialogOpen()) << "nothing happens with one tab";
  Log().CloseTabDialog();
  EXPECT_EQ(Saved("Count"), "1");
}

TEST_F(ChatSettingsTest, ATabWithoutTypesShowsNoLine) {
  // Mask 1 has only bit 0, which is dropped on reading, so no type is left to pass.
  Start(qx::test::ChatSettingsIni(45, 12, 1, 0, {{"None", 1}}));
  ChatLine line;
  line.type = TYPE_CHAT_MESSAGE;
  line.text = "hi";
  EXPECT_FALSE(Log().PassesTabFilter(line));
  // Restoring also selects the first tab and saves. That tab's mask 0x7F6 includes bit 1, normal
  // chat, and the file gets its count of four without a call to SaveChatTabs.
  Log().RestoreDefaultTabs();
  EXPECT_TRUE(Log().PassesTabFilter(line)) << "the first default tab shows chat";
  EXPECT_EQ(Saved("Count"), "4");
}

TEST_F(ChatSettingsTest, StylesComeFromChattingJsonAndDamagedEntriesAreSkipped) {
  // The first list is the background and the second the text. A background of three numbers drops
  // the whole entry, even with a complete text color, while a short or empty text list is
  // accepted.
  const std::string json = qx::test::ChatStylesJson({{"TYPE_GUILD_MESSAGE", {1, 2, 3, 4}, {5, 6, 7, 8}, "bold"},
                                                     {"TYPE_PARTY_MESSAGE", {1, 2, 3}, {9, 9, 9, 9}, "bold"},
                                                     {"TYPE_NO_SUCH", {0, 0, 0, 0}, {10, 20}, "normal"},
                                                     {"TYPE_GM_MESSAGE", {300, 0, 0, 255}, {}, "light"}});
  Start("", json);
  const auto& styles = Log().Styles();
  ASSERT_EQ(styles.count(TYPE_GUILD_MESSAGE), 1u);
  EXPECT_EQ(styles.at(TYPE_GUILD_MESSAGE).background, (std::array<uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(styles.at(TYPE_GUILD_MESSAGE).text, (std::array<uint8_t, 4>{5, 6, 7, 8}));
  EXPECT_TRUE(styles.at(TYPE_GUILD_MESSAGE).bold);
  EXPECT_EQ(styles.count(TYPE_PARTY_MESSAGE), 0u) << "three background numbers";
  ASSERT_EQ(styles.count(TYPE_CHAT_MESSAGE), 1u) << "an unknown name styles normal chat";
  EXPECT_EQ(styles.at(TYPE_CHAT_MESSAGE).text, (std::array<uint8_t, 4>{10, 20, 0, 0})) << "missing entries are 0";
  EXPECT_FALSE(styles.at(TYPE_CHAT_MESSAGE).bold);
  // 300 is 256 + 44, so the channel wraps to 44 and is not held at 255.
  EXPECT_EQ(styles.at(TYPE_GM_MESSAGE).background[0], 300 & 0xFF) << "a channel is taken as a byte";
}

TEST_F(ChatSettingsTest, ADamagedStyleFileLeavesTheChatWithoutStyles) {
  // One file breaks off, one has a list as its root, one has a number for chat_styles, and one
  // nests lists a hundred levels deep. Each Start overwrites the file and makes the windows again,
  // so every turn reads its own text.
  for (const std::string& json : {std::string("{\"chat_styles\": [ {\"type\": "), std::string("[1, 2]"),
                                 std::string("{\"chat_styles\": 5}"),
                                 "{\"chat_styles\": " + std::string(100, '[') + std::string(100, ']') + "}"}) {
    Start("", json);
    EXPECT_TRUE(Log().Styles().empty()) << json;
  }
}

}  // namespace chat_settings_test
}  // namespace qx::ui::kittest
