// The guild manager's HTML face over the recording host: the model it builds
// (the menu classes without a guild, the member rows in their order, the
// defaults before any manager information, the garden's panels and shop,
// the deposit caret), the signature that keeps an unchanged frame from
// updating the model, the clicks run as guild actions, and the classic face
// taking over for good when the document does not open.
#include "html/GuildWinDocument.h"
#include "tests/support/MouseButtonEvents.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "html/GuildWinData.h"
#include "net/SocialState.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/ItemTableWriter.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qxrml {
namespace guild_win_document_test {

namespace guild = qx::ui::guild;
// The hero's GuildMarkIndex and the mark record the fixture fills share this key, which is how the
// model finds the guild name "Aurora". The destructor clears the same record.
constexpr int kGuildRecord = 11;

// Each tuple is name, server, status, and its position in the list becomes the member's table
// index, the number that selectedMember and the "sel:" actions use. The list must fit the table,
// because nothing here checks its length.
void SetMembers(const std::vector<std::tuple<const char*, uint8_t, uint8_t>>& members) {
  qx::network::g_nGuildMemberCount = static_cast<int32_t>(members.size());
  // The whole table is cleared, not just the used rows, so a shorter list leaves no names from an
  // earlier test behind. An empty list therefore empties the table, which the destructor relies
  // on.
  for (auto& e : qx::network::g_GuildMembers) e = {};
  for (size_t i = 0; i < members.size(); ++i) {
    qx::network::GuildMemberEntry& e = qx::network::g_GuildMembers[i];
    // At most 10 bytes are copied and no terminator is added when the name fills them. Shorter
    // names, like those used here, are padded with zeros.
    std::strncpy(e.name, std::get<0>(members[i]), 10);
    e.server = std::get<1>(members[i]);
    e.status = std::get<2>(members[i]);
  }
}

class GuildWinDocumentTest : public ::testing::Test {
 protected:
  // Everything the constructor changes outside its own members is process-wide state: the draw
  // layer, the hero, a guild mark, the guild state and the member table. Whatever is added here
  // needs its counterpart in the destructor.
  GuildWinDocumentTest() : app(qx::test::AppSlot::kRegister), document([] { return true; }) {
    qx::ui::SetKitDrawLayer(&draw);
    savedHero_ = qx::world::Hero;
    qx::world::Hero = qx::world::GetCharacter(0);
    qx::world::Hero->Initialize();
    std::strcpy(qx::world::Hero->Name, "Halvard");
    qx::world::Hero->GuildStatus = guild::kGuildPositionMaster;
    qx::world::Hero->GuildMarkIndex = kGuildRecord;
    // The record is reset as a whole before the name is written, so no other field of an earlier
    // mark can show up in the model.
    qx::ui::GuildMarkRecord& record = *qx::ui::FindGuildMark(kGuildRecord);
    record = qx::ui::GuildMarkRecord{};
    std::strcpy(record.guildName, "Aurora");
    guild::ResetGuildManagerState();
    // The table order differs from the order on the page: the table holds Halvard, zeca, Brisa,
    // Caio, while the page lists Halvard, Caio, Brisa, zeca. Status 0x80 and 0x40 mark the first
    // two listed, and server 255 gives the offline row.
    SetMembers({{"Halvard", 0, 0x80}, {"zeca", 255, 0}, {"Brisa", 2, 0}, {"Caio", 1, 0x40}});
    clock.tickCount = 50000;
  }
  ~GuildWinDocumentTest() override {
    qx::ui::SetKitDrawLayer(nullptr);
    guild::ResetGuildManagerState();
    SetMembers({});
    *qx::ui::FindGuildMark(kGuildRecord) = qx::ui::GuildMarkRecord{};
    // The borrowed character is reset through Hero, so this has to come before the saved pointer
    // is put back; the other way round it would wipe the caller's hero.
    qx::world::Hero->Initialize();
    qx::world::Hero = savedHero_;
  }
  // Reads what the document last handed to the host, so it needs a Render first. Built, in
  // contrast, calls the model builder directly and involves neither the document nor the host.
  const Data& Value(const std::string& key) { return host.Value(kGuildWinModel, key); }
  static Data Built() {
    Data data;
    BuildGuildWinData(data);
    return data;
  }

  qx::test::FakePlatformApp app;
  qx::test::FakeClockService clock;
  qx::ui::uitest::SentRequestCapture capture;
  qx::ui::kittest::RecordingDrawLayer draw;
  qx::test::RecordingPanelDocuments host;
  // Declared last, so it is constructed after the platform, clock and recording host and destroyed
  // before them.
  GuildWinDocument document;

 private:
  qx::world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(GuildWinDocumentTest, WithoutAGuildOnlyTheRankingMenuIsLitAndOnlyItsVariablesAreFilled) {
  qx::world::Hero->GuildStatus = guild::kGuildPositionNone;
  // Tab 0 is asked for on purpose: without a guild the model answers with tab 3 whatever page was
  // current. The hero's mark record still holds "Aurora", so the empty GName below comes from the
  // page not being filled.
  guild::GetGuildManagerState().currentTab = 0;
  const Data data = Built();
  EXPECT_EQ(data.object.at("MenuCls3").string, "mn on");
  for (const char* key : {"MenuCls0", "MenuCls1", "MenuCls2"}) EXPECT_EQ(data.object.at(key).string, "mn off") << key;
  EXPECT_TRUE(data.object.at("Tab3").boolValue);
  EXPECT_FALSE(data.object.at("Tab0").boolValue);
  EXPECT_EQ(data.object.at("GName").string, "") << "the member page stays empty";
  EXPECT_EQ(data.object.at("RankUpdated").string, "Last update:");
  EXPECT_TRUE(data.object.at("RankEmpty").boolValue);
}

TEST_F(GuildWinDocumentTest, TheMemberPageListsTheMembersInTheirOrderWithTheirRows) {
  guild::GuildMemberResRow row;
  std::strcpy(row.name.data(), "Brisa");
  row.res1 = 4, row.res2 = 1;
  guild::GetGuildManagerState().resRows = {row};
  // The selection is a table index. Brisa stands at index 2 in the table and is also the third row
  // of the page, so "row sel" and "sel:2" are both looked for in members[2].
  guild::GetGuildManagerState().selectedMember = 2;
  qx::network::g_nGuildScore = 120;
  const Data data = Built();
  const std::vector<Data>& members = data.object.at("Members").array;
  ASSERT_EQ(members.size(), 4u);
  const char* names[] = {"Halvard", "Caio", "Brisa", "zeca"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(members[i].object.at("Name").string, names[i]) << i;
  EXPECT_EQ(members[0].object.at("Cls").string, "row first");
  EXPECT_EQ(members[0].object.at("Crown").string, "cr-gm");
  EXPECT_EQ(members[1].object.at("Role").string, "Assistant");
  EXPECT_EQ(members[2].object.at("Cls").string, "row sel");
  EXPECT_EQ(members[2].object.at("Act").string, "sel:2") << "the action keeps the table index";
  EXPECT_EQ(members[2].object.at("Res").string, "4 / 1");
  EXPECT_EQ(members[3].object.at("Res").string, "") << "a member without a row";
  EXPECT_EQ(members[3].object.at("Cls").string, "row offline");
  EXPECT_EQ(members[3].object.at("Srv").string, "-");
  EXPECT_EQ(members[2].object.at("Srv").string, "2");
  EXPECT_EQ(data.object.at("GName").string, "Aurora ( Score: 120 )");
  EXPECT_EQ(data.object.at("GMembers").string, "Guild Members: 4");
  EXPECT_EQ(data.object.at("GAlliance").string, "Alliance: None");
  EXPECT_EQ(data.object.at("LeaveText").string, "Disband");
  EXPECT_EQ(data.object.at("SideCls1").string, "sb off") << "no right to manage yet";
  // The score is a global the fixture does not restore, so the test puts it back for the ones that
  // follow.
  qx::network::g_nGuildScore = 0;
}

TEST_F(GuildWinDocumentTest, BeforeAnyManagerInformationTheRankPageShowsItsDefaults) {
  guild::GetGuildManagerState().currentTab = 1;
  Data data = Built();
  EXPECT_EQ(data.object.at("Cap").string, "20");
  EXPECT_EQ(data.object.at("RankNum").string, "0");
  EXPECT_EQ(data.object.at("AllowGarden").string, "false");
  EXPECT_FALSE(data.object.at("HasNext").boolValue);
  EXPECT_EQ(data.object.at("ZenText").string, "0 Zen");
  EXPECT_EQ(data.object.at("UpCls").string, "gb off");
  // A model carries the variables of the page it was built for, so the member page's texts need a
  // second build after the tab changes.
  guild::GetGuildManagerState().currentTab = 0;
  data = Built();
  EXPECT_EQ(data.object.at("Updated").string, "Last update: 00 Minute 00 Second ago.");
  EXPECT_EQ(data.object.at("TaxL0").string, "58.364%");
}

TEST_F(GuildWinDocumentTest, TheDepositFieldShowsZeroUnfocusedAndABlinkingCaretFocused) {
  guild::GuildManagerState& s = guild::GetGuildManagerState();
  s.currentTab = 2;
  EXPECT_EQ(Built().object.at("DepText").string, "0");
  s.depositFocused = true;
  // The caret follows the parity of the clock's half-seconds: 1000 / 500 = 2 is even and shows
  // "|", 1500 / 500 = 3 is odd and shows nothing. Once focused, an empty field no longer shows the
  // "0" of the unfocused one.
  clock.tickCount = 1000;  // an even half-second
  EXPECT_EQ(Built().object.at("DepText").string, "|");
  clock.tickCount = 1500;
  EXPECT_EQ(Built().object.at("DepText").string, "");
  // The first tax at 10 puts TaxL0 at 75.946%, against 58.364% in the defaults that the test above
  // checks.
  s.taxEdit = {10, 0, 5};
  const Data data = Built();
  EXPECT_EQ(data.object.at("Tax0").string, "10%");
  EXPECT_EQ(data.object.at("TaxL0").string, "75.946%");
}

TEST_F(GuildWinDocumentTest, TheGardenShowsItsPanelsAndShopAndNeverTheNotices) {
  guild::GuildManagerState& s = guild::GetGuildManagerState();
  s.gardenOpen = true;
  // Set so that the false Popup below shows the garden suppressing the notices, not merely a popup
  // that was never opened.
  s.noticePopupOpen = true;
  s.hasShrine = 1;
  s.gardenCanAct = 1;
  s.gardenRank = 1;
  guild::GuildShopItem bought;
  // Two bought of a maximum of two is sold out: the button reads "Comprado" and the row gets no
  // action, so a click on it has nothing to run.
  bought.id = 7, bought.bought = 2, bought.maxCount = 2;
  guild::GuildShopItem high;
  // The required rank 4 is above the garden rank 1 set earlier, which dims the row and gives its
  // rank and description their "no" classes.
  high.id = 8, high.maxCount = 3, high.requiredRank = 4;
  s.shopItems = {bought, high};
  // Neither shop item has id 9. Building the model is not read-only here: it resets this id to 0,
  // and so the purchase popup stays closed.
  s.pendingBuyId = 9;
  const Data data = Built();
  EXPECT_FALSE(data.object.at("Popup").boolValue);
  EXPECT_TRUE(data.object.at("GmShow1").boolValue);
  EXPECT_EQ(data.object.at("GmAct1").string, "gtab:2") << "the shrine is the second present panel";
  EXPECT_FALSE(data.object.at("GmShow2").boolValue);
  EXPECT_EQ(data.object.at("OracleText").string, "") << "no oracle, no oracle variables";
  const std::vector<Data>& shop = data.object.at("Shop").array;
  ASSERT_EQ(shop.size(), 2u);
  EXPECT_EQ(shop[0].object.at("BuyText").string, "Comprado");
  EXPECT_EQ(shop[0].object.at("Act").string, "");
  EXPECT_TRUE(shop[1].object.at("Dim").boolValue);
  EXPECT_EQ(shop[1].object.at("RankCls").string, "rk-no");
  EXPECT_EQ(shop[1].object.at("DescCls").string, "desc-no");
  EXPECT_EQ(s.pendingBuyId, 0) << "a purchase whose item is gone is forgotten";
  EXPECT_FALSE(data.object.at("BuyPopup").boolValue);
  EXPECT_EQ(data.object.at("MenuCls0").string, "") << "the page variables keep their defaults";
}

TEST_F(GuildWinDocumentTest, SignaturesFollowTheValueKinds) {
  Data object;
  object.MakeObject();
  object["A"] = true;
  object["B"] = std::string("x");
  std::string out;
  GuildDataSignature(object, out);
  // Traced: the brace opens the object, "A:T" is the true flag, "B:x" the string, and the byte
  // 0x1F closes the string so that its end cannot run into the next key.
  EXPECT_EQ(out, std::string("{A:TB:x\x1F}"));
  Data array;
  array.MakeArray();
  // The string is reused, so it is emptied first and the second comparison sees the array alone.
  out.clear();
  GuildDataSignature(array, out);
  EXPECT_EQ(out, "[]");
}

TEST_F(GuildWinDocumentTest, AnUnchangedStateUpdatesTheModelOnceAndAClickRunsItsAction) {
  ASSERT_TRUE(document.Render());
  EXPECT_EQ(host.opens, 1);
  // The count after the first frame is the baseline, so the test depends on how many updates are
  // added later and not on how many opening takes.
  const int pushes = host.pushes;
  ASSERT_TRUE(document.Render());
  ASSERT_TRUE(document.Render());
  EXPECT_EQ(host.pushes, pushes) << "no second update for an unchanged state";
  guild::GetGuildManagerState().selectedMember = 2;
  ASSERT_TRUE(document.Render());
  EXPECT_EQ(host.pushes, pushes + 1);
  EXPECT_EQ(host.opens, 1);
  EXPECT_EQ(Value("Members").array[2].object.at("Cls").string, "row sel");
  capture.Sent();
  ASSERT_TRUE(host.Click(kGuildWinDocument, "tab:1"));
  // Click reports true for this and the next click although neither is queued, so the proof lies
  // in the pending list at the end, which holds "tab:1" alone.
  ASSERT_TRUE(host.Click(kGuildWinDocument, "", 0)) << "an empty action is not queued";
  ASSERT_TRUE(host.Click(kGuildWinDocument, "tab:3", 1)) << "a right click is not queued";
  EXPECT_EQ(document.PendingActions(), (std::vector<std::string>{"tab:1"}));
}

TEST_F(GuildWinDocumentTest, ADocumentThatDoesNotOpenLeavesTheClassicFaceForTheRun) {
  host.openSucceeds = false;
  EXPECT_FALSE(document.Render());
  EXPECT_TRUE(document.Failed());
  // The host would open the document from here on, so the refusals below come from the document
  // remembering its failure. The open count staying at 1 shows that it does not even try again.
  host.openSucceeds = true;
  EXPECT_FALSE(document.InUse());
  EXPECT_FALSE(document.Render());
  EXPECT_EQ(host.opens, 1);
}

TEST_F(GuildWinDocumentTest, TooltipsNameTheRequiredItemAndExplainTheTaxes) {
  // The three numbers are item group, item number and count. No item table is loaded in this test,
  // so the tooltip falls back to "Item"; the rank page's own fallback is "Item desconhecido".
  guild::GetGuildManagerState().upgradeRequirements[1] = {14, 13, 5};
  EXPECT_EQ(GuildWinTooltipText("req:1"), "Item x5 (no seu inventário)") << "an item without a name";
  EXPECT_EQ(GuildWinTooltipText("req:0"), "") << "an empty slot";
  EXPECT_EQ(GuildWinTooltipText("req:5"), "");
  EXPECT_EQ(GuildWinTooltipText("tax1"), "Parte do zen das vendas ao NPC.");
  EXPECT_EQ(GuildWinTooltipText("other"), "");
}

// The sample's item table in the client's item records while it lives; the
// records it found come back after.
class SampleItemRecords {
 public:
  // Each record is saved before it is overwritten. The rows must name each type once: a repeated
  // type would save the sample's record as the old one, and the destructor would then leave that
  // in place.
  SampleItemRecords() {
    qx::world::CGMItemMng& items = qx::world::CGMItemMng::GetInstance();
    for (const qx::test::ItemTableRow& row : qx::test::SampleItemTableRows()) {
      kept_.emplace_back(row.type, items.GetItemAttribute(row.type));
      qx::world::ReadItemAttributeRecord(qx::test::WriteItemTableRecord(row).data(), items.GetItemAttribute(row.type));
    }
  }
  ~SampleItemRecords() {
    for (const auto& [type, record] : kept_) qx::world::CGMItemMng::GetInstance().GetItemAttribute(type) = record;
  }

 private:
  std::vector<std::pair<int, qx::world::ITEM_ATTRIBUTE>> kept_;
};

// The next rank's line of each required item reads as the bag names the
// item, never as its number; only a type the table has no name for falls back.
TEST_F(GuildWinDocumentTest, TheNextRanksItemsAreNamedFromTheItemTableWithTheirCounts) {
  // Must outlive the Built call, since the names are looked up in the item records while the model
  // is built.
  SampleItemRecords sample;
  guild::GuildManagerState& s = guild::GetGuildManagerState();
  s.infoValid = true;
  s.guildRank = 2;
  s.maxGuildRank = 5;
  s.upgradeRequirements[0] = {14, 13, 5};   // the blessing jewel the demo server asks for
  s.upgradeRequirements[2] = {14, 200, 2};  // a type the sample's table has no record for
  s.currentTab = 1;
  const Data data = Built();
  const std::vector<Data>& items = data.object.at("ReqItems").array;
  ASSERT_EQ(items.size(), 2u) << "the empty slots add no line";
  const struct {
    const char* name;
    int type;
    const char* shown;
    const char* qty;
  } kLines[] = {
      {"a_named_item", 14 * 512 + 13, "Joia da B\xC3\xAAn\xC3\xA7\xC3\xA3o", "5"},
      {"an_item_the_table_lacks", 14 * 512 + 200, "Item desconhecido", "2"},
  };
  for (size_t i = 0; i < std::size(kLines); ++i) {
    SCOPED_TRACE(kLines[i].name);
    const auto& line = items[i].object;
    EXPECT_EQ(line.at("Type").intValue, kLines[i].type);
    // Asserted first because at() throws on a missing key, which would hide the plain message.
    ASSERT_TRUE(line.count("Name") != 0) << "the line has no name to show";
    EXPECT_EQ(line.at("Name").string, kLines[i].shown);
    EXPECT_EQ(line.at("Qty").string, kLines[i].qty);
  }
}

}  // namespace guild_win_document_test
}  // namespace qxrml

namespace qxrml {
namespace guild_win_document_test {

// One frame of the mouse at the point (UI units) with the left button as given.
void GuildMouseFrame(float x, float y, bool leftDown) {
  qx::client::PointerX = x;
  qx::client::PointerY = y;
  qx::client::LeftButtonDown = leftDown ? 1 : 0;
  // The button is set both as the client's flag and as key 1, the virtual key of the left button.
  // UpdateKeyStates has to come last, as it turns the held key into this frame's press or release.
  qx::test::HoldMouseKey(1, leftDown);
  qx::ui::UpdateKeyStates();
}

TEST_F(GuildWinDocumentTest, ATaxGripDraggedPastTheTrackEndsAtZeroOrTenAndTheReleaseSendsNothing) {
  guild::GuildManagerState& s = guild::GetGuildManagerState();
  s.currentTab = 2;
  // Starting in the middle makes both ends of the track a real change, down to 0 and up to 10.
  s.taxEdit = {5, 5, 5};
  // With the canvas origin at zero, the UI point (330, 112) falls on the first tax's grip.
  guild::GetGuildCanvas().originX = 0;
  guild::GetGuildCanvas().originY = 0;
  ASSERT_TRUE(document.Render());
  capture.Sent();
  // Without the right to manage the grip is not taken.
  GuildMouseFrame(330, 112, true);
  document.ProcessGuildWinInput();
  EXPECT_EQ(s.taxDragIndex, -1);
  // The button goes up between the two attempts so that the next frame is a new press and not the
  // old one still held.
  GuildMouseFrame(330, 112, false);
  document.ProcessGuildWinInput();
  s.infoValid = true;
  s.canManage = 1;
  GuildMouseFrame(330, 112, true);
  EXPECT_FALSE(document.ProcessGuildWinInput()) << "the grab takes the mouse";
  ASSERT_EQ(s.taxDragIndex, 0) << "the first grip at (470, 158) canvas units";
  GuildMouseFrame(0, 112, true);
  document.ProcessGuildWinInput();
  EXPECT_EQ(s.taxEdit[0], 0);
  EXPECT_TRUE(s.taxDirty);
  GuildMouseFrame(1000, 112, true);
  document.ProcessGuildWinInput();
  EXPECT_EQ(s.taxEdit[0], 10);
  GuildMouseFrame(1000, 400, false);
  EXPECT_FALSE(document.ProcessGuildWinInput());
  EXPECT_EQ(s.taxDragIndex, -1) << "a release anywhere ends the drag";
  EXPECT_TRUE(capture.Sent().empty()) << "saving is the taxsave action's";
  GuildMouseFrame(0, 0, false);
  // The canvas is a global outside the fixture's reset, so its origin is put back here, after a
  // last frame that leaves the button up.
  guild::GetGuildCanvas() = guild::GuildCanvas{};
}

}  // namespace guild_win_document_test
}  // namespace qxrml
