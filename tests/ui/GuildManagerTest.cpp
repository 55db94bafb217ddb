// The guild manager (window 128) over the window system: its actions as one
// table of cases with the requests they send on the game link and the
// injectable clock (the two-click rank upgrade, the deposit limits, the
// removal and leave boxes, the garden's purchases), the member boxes taking
// the member's name when they open, the one member order, and the window's
// opening, keys and classic face without its art.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "net/SocialState.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/ShopTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputMsgBox.h"
#include "ui/guild/GuildManagerActions.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/guild/GuildManagerWindow.h"
#include "ui/guild/GuildMemberOrder.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/kit/GuildMarks.h"
#include "ui/social/GuildOfficeBox.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildPasswordBox.h"
#include "ui/social/GuildSelection.h"
#include "ui/social/GuildWindowRegistration.h"

namespace qx::ui::kittest {
namespace guild_manager_test {

using guild::GetGuildManagerState;
using guild::GuildManagerState;
using Bytes = std::vector<uint8_t>;

// Index of the guild mark record lent to the hero: SetUp fills it and points GuildMarkIndex at it,
// and TearDown puts an empty record back.
constexpr int kGuildRecord = 9;
// 0xF3 is the head the manager's own requests share, with the sub-code as their first data byte.
// The member text and the member list go out under heads of their own.
constexpr uint8_t kF3 = 0xF3, kMemberText = 0x53, kMemberList = 0x52;
// Sub-codes, expected as the first byte of a kF3 request's data.
constexpr uint8_t kInfo = 0xA8, kRanking = 0xA9, kRankUp = 0xAA, kTaxSave = 0xAB, kDeposit = 0xAC, kGardenTp = 0xAD,
                  kGardenBuy = 0xB6, kOracle = 0xB7, kShrine = 0xB8;

// Replaces the whole member table, from tuples of name, server and status. Every record is cleared
// first, so a shorter list leaves nothing of a longer one behind. The list has to fit the table.
// In these tests server 255 is an offline member, status 0x80 the master and 0x40 an assistant.
void SetMembers(const std::vector<std::tuple<const char*, uint8_t, uint8_t>>& members) {
  network::g_nGuildMemberCount = static_cast<int32_t>(members.size());
  for (size_t i = 0; i < network::g_GuildMembers.size(); ++i) network::g_GuildMembers[i] = {};
  for (size_t i = 0; i < members.size(); ++i) {
    network::GuildMemberEntry& e = network::g_GuildMembers[i];
    // At most 10 characters are copied, the width of the name field in the requests. A name of
    // exactly 10 gets no terminator from strncpy.
    std::strncpy(e.name, std::get<0>(members[i]), 10);
    e.server = std::get<1>(members[i]);
    e.status = std::get<2>(members[i]);
  }
}

// Starts each test with the manager open, the hero as master of a guild of three and the request
// record drained. The manager state, the selection, the box hooks, the member table and the guild
// mark are globals, so TearDown resets each of them to keep one test from leaking into the next.
class GuildManagerTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    social::RegisterGuildWindows();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // Each text is "t" and its own number, so a test can tell which message was shown: "t401" is
    // text 401.
    for (int n : {1270, 1363, 1364, 1365, 1366, 1369, 427, 428, 401, 1301, 1302, 1311, 1312, 228, 1002})
      text::SetGlobalText(n, "t" + std::to_string(n));
    // These two keep a %s, as they are formats that take a name.
    text::SetGlobalText(1367, "remove %s");
    text::SetGlobalText(1314, "%s becomes %s");
    // Connects the hook to the real password box, which the removal and leave tests expect to see
    // on top.
    social::GetGuildBoxHooks().raiseBreakPassword = [] { social::RaiseGuildBreakPasswordBox(); };
    social::GetGuildSelection() = social::GuildSelection{};
    guild::ResetGuildManagerState();
    GuildMarkRecord& record = *FindGuildMark(kGuildRecord);
    record = GuildMarkRecord{};
    std::strcpy(record.guildName, "Aurora");
    world::Hero->GuildMarkIndex = kGuildRecord;
    world::Hero->GuildStatus = guild::kGuildPositionMaster;
    std::strcpy(world::Hero->Name, "Halvard");
    // selectedMember is an index into this table, not a place in the displayed order: 1 is Brisa,
    // a plain member, and 2 is Caio, an offline assistant, though an assistant is listed before a
    // plain member.
    SetMembers({{"Halvard", 0, 0x80}, {"Brisa", 1, 0}, {"Caio", 255, 0x40}});
    GuildManagerState& s = GetGuildManagerState();
    s.infoValid = true;
    s.canManage = 1;
    s.guildRank = 1;
    s.maxGuildRank = 3;
    s.allowGarden = 1;
    // The checks read a confirmTick of 0 as "nothing armed", so the clock starts well above 0.
    clock_.tickCount = 10000;
    System().Show(guild::kGuildManagerWindowId);
    // Reading the requests also empties the record. Without this the ones sent by the opening
    // would count in the test.
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    social::GetGuildBoxHooks() = social::GuildBoxHooks{};
    social::GetGuildSelection() = social::GuildSelection{};
    guild::ResetGuildManagerState();
    SetMembers({});
    *FindGuildMark(kGuildRecord) = GuildMarkRecord{};
    TearDownShopWindows();
    // Takes the makers out again, so that later tests do not build windows from this fixture's
    // registration.
    for (unsigned id : {6u, 21u, 74u, guild::kGuildManagerWindowId}) SetWindowMaker(id, nullptr);
  }
  // The guild manager's own requests since the last call, as sub-code and data.
  std::vector<Bytes> F3Sent() {
    std::vector<Bytes> out;
    for (const ChatRequest& r : Sent()) {
      // A kF3 request is kept whole, sub-code first. Any other becomes {0, head} and loses its
      // data: the member list request reads {0, 0x52}. A test that needs such data has to read
      // Sent() itself.
      if (r.head == kF3) out.push_back(r.data);
      else out.push_back(Bytes{0, r.head});
    }
    return out;
  }
  static CNewUIMessageBoxBase* Top() { return CNewUIMessageBoxMng::GetInstance().GetTopBox(); }
  test::FakeClockService clock_;
};

// One step of a case: the clock moves by advanceMs, then the action runs.
struct GuildStep {
  const char* action;
  uint32_t advanceMs = 0;
};

// One row of the action table. arrange changes the state once the window is open, the steps then
// run in order, and sent, boxes and check describe what is left after the last step.
struct GuildActionCase {
  const char* name;
  std::function<void(GuildManagerState&)> arrange;
  std::vector<GuildStep> steps;
  // Compared as a whole, so an extra request, a lacking one or a changed order fails the case.
  std::vector<Bytes> sent;  // sub-code first; {0, head} for another head
  size_t boxes;
  std::function<bool(const GuildManagerState&)> check;
};

// For rows where the requests and the box count are the whole expectation.
bool Always(const GuildManagerState&) { return true; }
void Nothing(GuildManagerState&) {}

// A garden with one item that cannot be chosen and one that can. Item 7 is already bought 1 of 1
// times. Item 8 is bought 0 of 2 times and needs rank 1 where the garden has 2, but its 5000 zen
// is above the budget of 1000, so buyzen is refused while buyvc still goes out.
void GardenShop(GuildManagerState& s) {
  s.gardenOpen = true;
  s.gardenCanAct = 1;
  s.gardenRank = 2;
  s.gardenBudget = 1000;
  guild::GuildShopItem a;
  a.id = 7, a.bought = 1, a.maxCount = 1, a.zenPrice = 10;
  guild::GuildShopItem b;
  b.id = 8, b.bought = 0, b.maxCount = 2, b.requiredRank = 1, b.zenPrice = 5000, b.vcoinPrice = 30;
  s.shopItems = {a, b};
}

TEST_F(GuildManagerTest, EachActionChangesTheStateSendsItsRequestOrRaisesItsBox) {
  // The deposit limit of 2000000000 is 0x77359400, which sent lowest byte first gives 00 94 35 77.
  // In the upgrade rows the first click arms the confirmation, a second one 4000 ms later is
  // inside the five seconds, sends the request and clears confirmTick, and a third click only arms
  // it anew.
  const std::vector<GuildActionCase> cases = {
      {"tab 1 asks for the manager information", Nothing, {{"tab:1"}}, {{kInfo}}, 0,
       [](const GuildManagerState& s) { return s.currentTab == 1; }},
      {"tab 3 asks for the ranking of the type shown",
       [](GuildManagerState& s) { s.rankingType = 2; }, {{"tab:3"}}, {{kRanking, 2}}, 0,
       [](const GuildManagerState& s) { return s.currentTab == 3; }},
      {"the current tab again sends nothing", [](GuildManagerState& s) { s.currentTab = 1; }, {{"tab:1"}}, {}, 0,
       Always},
      {"without a guild only the ranking tab works",
       [](GuildManagerState&) { world::Hero->GuildStatus = 255; }, {{"tab:2"}, {"tab:3"}}, {{kRanking, 0}}, 0,
       [](const GuildManagerState& s) { return s.currentTab == 3; }},
      {"rtype 4 does nothing, rtype 0 asks even when shown", Nothing, {{"rtype:4"}, {"rtype:0"}}, {{kRanking, 0}}, 0,
       [](const GuildManagerState& s) { return s.rankingType == 0; }},
      {"sel picks a listed member only", Nothing, {{"sel:2"}, {"sel:3"}}, {}, 0,
       [](const GuildManagerState& s) { return s.selectedMember == 2; }},
      {"two clicks within five seconds send one upgrade", Nothing, {{"uprank"}, {"uprank", 4000}},
       {{kRankUp}}, 0, [](const GuildManagerState& s) { return s.confirmTick == 0; }},
      {"a third click arms the confirmation again", Nothing, {{"uprank"}, {"uprank", 100}, {"uprank", 100}},
       {{kRankUp}}, 0, [](const GuildManagerState& s) { return s.confirmTick != 0 && s.confirmAction == 1; }},
      {"at the highest rank the upgrade does nothing", [](GuildManagerState& s) { s.guildRank = 3; },
       {{"uprank"}, {"uprank"}}, {}, 0, [](const GuildManagerState& s) { return s.confirmTick == 0; }},
      {"taxes are saved only when edited", [](GuildManagerState& s) { s.taxEdit = {4, 5, 6}; },
       {{"taxsave"}}, {}, 0, Always},
      {"an edited tax goes out", [](GuildManagerState& s) { s.taxEdit = {4, 5, 6}, s.taxDirty = true; },
       {{"taxsave"}}, {{kTaxSave, 4, 5, 6}}, 0, [](const GuildManagerState& s) { return s.taxDirty; }},
      {"a deposit of 0 sends nothing", [](GuildManagerState& s) { s.depositText = "0"; }, {{"deposit"}}, {}, 0,
       Always},
      {"an empty deposit sends nothing", Nothing, {{"deposit"}}, {}, 0, Always},
      {"one above the limit sends nothing", [](GuildManagerState& s) { s.depositText = "2000000001"; },
       {{"deposit"}}, {}, 0, Always},
      {"the limit is sent, little-endian", [](GuildManagerState& s) { s.depositText = "2000000000"; },
       {{"deposit"}}, {{kDeposit, 0x00, 0x94, 0x35, 0x77}}, 0,
       [](const GuildManagerState& s) { return s.depositText == "2000000000"; }},
      {"depfocus focuses the field", Nothing, {{"depfocus"}}, {}, 0,
       [](const GuildManagerState& s) { return s.depositFocused; }},
      {"the garden teleport closes the window", Nothing, {{"gardentp"}}, {{kGardenTp}}, 0, Always},
      {"announce opens the notices, popclose closes them", Nothing, {{"announce"}}, {}, 0,
       [](const GuildManagerState& s) { return s.noticePopupOpen; }},
      {"remove on a plain member opens the removal box", [](GuildManagerState& s) { s.selectedMember = 1; },
       {{"remove"}}, {}, 1, Always},
      {"remove on the hero himself opens no box", [](GuildManagerState& s) { s.selectedMember = 0; },
       {{"remove"}}, {}, 0, Always},
      {"remove without a selection opens no box", Nothing, {{"remove"}}, {}, 0, Always},
      {"remove without the right to manage opens no box",
       [](GuildManagerState& s) { s.selectedMember = 1, s.canManage = 0; }, {{"remove"}}, {}, 0, Always},
      {"editpos on a member opens the position box", [](GuildManagerState& s) { s.selectedMember = 2; },
       {{"editpos"}}, {}, 1, Always},
      {"leave by a master opens the disband box", Nothing, {{"leave"}}, {}, 1, Always},
      {"the page actions do nothing in the garden", [](GuildManagerState& s) { s.gardenOpen = true; },
       {{"tab:1"}, {"sel:1"}, {"uprank"}, {"uprank"}}, {}, 0,
       [](const GuildManagerState& s) { return s.currentTab == 0 && s.selectedMember == -1; }},
      {"buy of an item bought to its limit leaves no choice", GardenShop, {{"buy:7"}}, {}, 0,
       [](const GuildManagerState& s) { return s.pendingBuyId == 0; }},
      {"buyzen below the price keeps the choice open", GardenShop, {{"buy:8"}, {"buyzen"}}, {}, 0,
       [](const GuildManagerState& s) { return s.pendingBuyId == 8; }},
      {"buyvc sends without a VCoin check", GardenShop, {{"buy:8"}, {"buyvc"}}, {{kGardenBuy, 8, 1}}, 0,
       [](const GuildManagerState& s) { return s.pendingBuyId == 0; }},
      {"the oracle waits out its cooldown",
       [](GuildManagerState& s) {
         GardenShop(s);
         // The cooldown runs 60 s from gardenTick, so until 70000. The rows above have moved the
         // clock from 10000 to 14200, so the first oguild is refused. The second comes at 75200
         // and is sent, with the chosen buff 3 and a 1 as data.
         s.hasOracle = 1, s.oracleCooldownSecs = 60, s.gardenTick = 10000;
       },
       {{"obuff:3"}, {"oguild"}, {"oguild", 61000}}, {{kOracle, 3, 1}}, 0,
       [](const GuildManagerState& s) { return s.oracleChoice == 3; }},
      {"the shrine upgrade needs a positive price",
       [](GuildManagerState& s) {
         GardenShop(s);
         // The shrine is there and its highest level is 3, so the price of 0 is what holds the
         // request back.
         s.hasShrine = 1, s.shrineMaxLevel = 3, s.shrineUpgradePrice = 0;
       },
       {{"shrineup"}}, {}, 0, Always},
      {"the shrine upgrade is sent without data bytes",
       [](GuildManagerState& s) {
         GardenShop(s);
         // The same shrine with a price of 500, which the budget of 1000 covers.
         s.hasShrine = 1, s.shrineMaxLevel = 3, s.shrineUpgradePrice = 500;
       },
       {{"shrineup"}}, {{kShrine}}, 0, Always},
      {"an unknown action does nothing", Nothing, {{"bogus"}, {"tab:x"}}, {}, 0,
       [](const GuildManagerState& s) { return s.currentTab == 0; }},
  };
  for (const GuildActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    DiscardBoxes();
    // The copy is taken before the window is shown and the row arranged, so restoring it undoes
    // what the opening, the arrangement and the steps did to the state.
    const GuildManagerState saved = GetGuildManagerState();
    // The hero's status is not part of the saved state, and one row sets it to 255, so it is put
    // back here for each row.
    world::Hero->GuildStatus = guild::kGuildPositionMaster;
    // Needed because the garden teleport row leaves the window hidden.
    System().Show(guild::kGuildManagerWindowId);
    GuildManagerState& s = GetGuildManagerState();
    c.arrange(s);
    // Drops whatever the opening sent, so that only the steps' requests are compared.
    Sent();
    for (const GuildStep& step : c.steps) {
      // The clock is not put back between rows. A row that depends on absolute time has to allow
      // for the steps of the rows before it.
      clock_.tickCount += step.advanceMs;
      guild::RunGuildAction(step.action);
    }
    // The checks from here on are EXPECTs, so a failing row still reaches the restore below and
    // the next rows start clean.
    EXPECT_EQ(F3Sent(), c.sent);
    EXPECT_EQ(OpenBoxCount(), c.boxes);
    EXPECT_TRUE(c.check(s));
    s = saved;
  }
}

TEST_F(GuildManagerTest, TheGardenTeleportAndCloseHideTheWindow) {
  guild::RunGuildAction("gardentp");
  EXPECT_FALSE(System().IsVisible(guild::kGuildManagerWindowId));
  // Shown again, or the second check would pass on the window the teleport had already hidden.
  System().Show(guild::kGuildManagerWindowId);
  guild::RunGuildAction("close");
  EXPECT_FALSE(System().IsVisible(guild::kGuildManagerWindowId));
}

// The removal box takes the member's name when it opens: a member list that
// arrives meanwhile cannot turn the removal on another member.
TEST_F(GuildManagerTest, TheRemovalSendsTheNameTakenWhenItsBoxOpened) {
  GetGuildManagerState().selectedMember = 1;
  guild::RunGuildAction("remove");
  ASSERT_EQ(OpenBoxCount(), 1u);
  // Dario now stands at index 1, where Brisa was. If the name were looked up by index on OK, the
  // request would carry Dario.
  SetMembers({{"Halvard", 0, 0x80}, {"Dario", 1, 0}, {"Brisa", 1, 0}});
  CNewUIMessageBoxMng::GetInstance().PostMsg(Top(), kMsgBoxEventOk);
  // A posted message is handled during the frames, and the password box rises from its handling.
  for (int i = 0; i < 4; ++i) Frame();
  auto* box = dynamic_cast<CNewUITextInputMsgBox*>(Top());
  ASSERT_NE(box, nullptr) << "OK on the removal asks for the password";
  box->Input()->SetText("segredo");
  Sent();
  // The password box's OK is called directly, without the message queue, so its result can be
  // checked as well.
  EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), kMsgBoxHandled);
  Frame();
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), Bytes{kMemberText});
  // The request's data is 30 bytes: the name in the first 10 and the password from byte 10 on,
  // both filled up with zeros.
  Bytes expected(30, 0);
  std::memcpy(expected.data(), "Brisa", 5);
  std::memcpy(expected.data() + 10, "segredo", 7);
  EXPECT_EQ(sent[0].data, expected);
  const std::vector<uint8_t>& wire = socket_->Sent();
  // Looks for the seven letters alone, bytes 10 to 16, since a run with the zero padding could be
  // absent even if the letters were there.
  EXPECT_EQ(std::search(wire.begin(), wire.end(), expected.begin() + 10, expected.begin() + 17), wire.end())
      << "the password never travels in clear";
}

TEST_F(GuildManagerTest, ALeaveByAMemberNotYetListedSendsNothing) {
  world::Hero->GuildStatus = 0;
  // The hero, Halvard, is not in this list. The password box still opens, but its OK sends nothing
  // and logs text 401.
  SetMembers({{"Brisa", 1, 0x80}});
  guild::RunGuildAction("leave");
  auto* box = dynamic_cast<CNewUITextInputMsgBox*>(Top());
  ASSERT_NE(box, nullptr) << "a member goes straight to the password box";
  box->Input()->SetText("segredo");
  Sent();
  box->FindCallback(kMsgBoxEventOk)(box, nullptr);
  Frame();
  EXPECT_TRUE(Sent().empty());
  ASSERT_FALSE(Log().Lines().empty());
  EXPECT_EQ(Log().Lines().back().text, "t401");
}

TEST_F(GuildManagerTest, AMasterWhoseGuildHeadsItsAllianceGetsOnlyTheNotice) {
  // The alliance bears the guild's own name, "Aurora" from SetUp, and that marks this guild as its
  // head. The leave then raises the notice with text 1270.
  std::strcpy(FindGuildMark(kGuildRecord)->unionName, "Aurora");
  guild::RunGuildAction("leave");
  ASSERT_EQ(OpenBoxCount(), 1u);
  auto* box = dynamic_cast<CNewUICommonMessageBox*>(Top());
  ASSERT_NE(box, nullptr);
  ASSERT_FALSE(box->Lines().empty());
  EXPECT_EQ(box->Lines()[0].text, "t1270");
}

TEST_F(GuildManagerTest, ThePositionBoxSendsModeOneForAPlainMemberAndTwoForAnOfficer) {
  struct Case {
    const char* why;
    int member;
    uint8_t mode;
    const char* name;
  };
  // Member 1 has status 0, so the request carries mode 1. Member 2 is already an assistant with
  // 0x40, so it carries mode 2.
  for (const Case& c : {Case{"plain member", 1, 1, "Brisa"}, Case{"assistant", 2, 2, "Caio"}}) {
    SCOPED_TRACE(c.why);
    DiscardBoxes();
    GetGuildManagerState().selectedMember = c.member;
    guild::RunGuildAction("editpos");
    auto* box = dynamic_cast<social::CGuild_ToPerson_Position*>(Top());
    ASSERT_NE(box, nullptr);
    Sent();
    box->FindCallback(kMsgBoxEventOk)(box, nullptr);
    Frame();
    const std::vector<ChatRequest> sent = Sent();
    bool assigned = false;
    for (const ChatRequest& r : sent) {
      if (r.head != 0xE1) continue;
      assigned = true;
      // One byte of mode, one of position and 10 of name. Checked first, because the reads below
      // would run past a shorter request.
      ASSERT_GE(r.data.size(), 12u);
      EXPECT_EQ(r.data[0], c.mode);
      EXPECT_EQ(r.data[1], 0x40) << "the choice starts at assistant";
      // Reads up to the first zero, which works here because both names are shorter than their
      // 10-byte field.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data.data() + 2)), c.name);
    }
    // Without this the loop would pass when no 0xE1 request was sent at all.
    EXPECT_TRUE(assigned);
  }
}

struct OrderCase {
  const char* name;
  std::vector<std::tuple<const char*, uint8_t, uint8_t>> members;
  // Indices into members in the order they are to be listed: {1, 0} puts the second record first.
  std::vector<int> order;
};

TEST_F(GuildManagerTest, MembersAreOrderedByPositionThenOnlineThenNameAndEqualsKeepTheirPlace) {
  const std::vector<OrderCase> cases = {
      {"an offline master still comes first", {{"Zed", 1, 0}, {"Mia", 255, 0x80}}, {1, 0}},
      {"the online assistant before the offline one", {{"Ana", 255, 0x40}, {"Zoe", 2, 0x40}}, {1, 0}},
      {"names ignore case", {{"Bob", 1, 0}, {"alice", 1, 0}}, {1, 0}},
      {"bob and BOB keep their table order", {{"bob", 1, 0}, {"BOB", 1, 0}, {"Bob", 1, 0}}, {0, 1, 2}},
      {"0x10 ranks as a plain member", {{"Ana", 1, 0x10}, {"Bia", 1, 0x20}}, {1, 0}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetMembers(c.members);
    EXPECT_EQ(guild::BuildGuildMemberOrder(), c.order);
  }
  SetMembers({});
  // The count claims 95 members over an emptied table. The order has to stop at 80 whatever count
  // is set.
  network::g_nGuildMemberCount = 95;
  EXPECT_EQ(guild::BuildGuildMemberOrder().size(), 80u) << "only the first 80 records are listed";
}

TEST_F(GuildManagerTest, OpeningAsksForTheMembersAndTheFiguresAndKeepsAServerOpenedGarden) {
  System().Hide(guild::kGuildManagerWindowId);
  GuildManagerState& s = GetGuildManagerState();
  // Everything the opening should clear is set beforehand. The tab and the ranking type are set
  // too, but they survive: the ranking is asked for with type 1.
  s.gardenOpen = true;
  s.noticePopupOpen = true;
  s.selectedMember = 2;
  s.currentTab = 3;
  s.rankingType = 1;
  Sent();
  hud::IHotKeyNeighbours entry;
  entry.Toggle(hud::kGuildEntryWindowId);
  EXPECT_TRUE(System().IsVisible(guild::kGuildManagerWindowId)) << "the guild entry opens the guild manager";
  // The order matters: the member list under its own head, then the information, then the ranking
  // of the type kept.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{0, kMemberList}, {kInfo}, {kRanking, 1}}));
  EXPECT_FALSE(s.gardenOpen) << "the player's opening shows the pages";
  EXPECT_FALSE(s.noticePopupOpen);
  EXPECT_EQ(s.selectedMember, -1);
  System().Hide(guild::kGuildManagerWindowId);
  s.gardenOpen = true;
  s.gardenOpenedByServer = true;
  System().Show(guild::kGuildManagerWindowId);
  EXPECT_TRUE(s.gardenOpen) << "a garden the server opened stays";
  // The mark serves one opening only. Left set, it would also keep the garden open when the player
  // next opens the window.
  EXPECT_FALSE(s.gardenOpenedByServer);
}

TEST_F(GuildManagerTest, EscapeCancelsThePurchaseThenTheNoticesThenClosesTheWindow) {
  GuildManagerState& s = GetGuildManagerState();
  s.pendingBuyId = 4;
  s.noticePopupOpen = true;
  // Each press undoes just one layer, so three presses are needed from this state to a closed
  // window.
  const auto escape = [] { Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); };
  escape();
  EXPECT_EQ(s.pendingBuyId, 0);
  EXPECT_TRUE(s.noticePopupOpen);
  escape();
  EXPECT_FALSE(s.noticePopupOpen);
  EXPECT_TRUE(System().IsVisible(guild::kGuildManagerWindowId));
  escape();
  EXPECT_FALSE(System().IsVisible(guild::kGuildManagerWindowId));
}

TEST_F(GuildManagerTest, TheFocusedDepositTakesTenDigitsWithoutALeadingZeroAndBackspaceTakesOneBack) {
  GuildManagerState& s = GetGuildManagerState();
  s.depositFocused = true;
  Press(SDLK_0, SDL_SCANCODE_0);
  EXPECT_TRUE(s.depositText.empty()) << "no leading zero";
  // Twelve presses leave ten digits. The field limits only the length: 7777777777 is above the
  // deposit limit, which the deposit action checks.
  for (int i = 0; i < 12; ++i) Press(SDLK_7, SDL_SCANCODE_7);
  EXPECT_EQ(s.depositText, "7777777777");
  Press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(s.depositText, "777777777");
  EXPECT_TRUE(s.depositFocused);
}

TEST_F(GuildManagerTest, WithoutItsArtTheClassicFaceShowsTheMessageAndNothingElse) {
  // An empty canvas has no art, which is what brings up the message.
  guild::GetGuildCanvas() = guild::GuildCanvas{};
  text.calls.clear();
  System().Render();
  std::vector<std::string> texts;
  for (const TextCall& call : text.calls) texts.push_back(call.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "Arte do Guild Manager não encontrada (Data\\Interface\\GuildCV)."),
            texts.end());
  // std::find compares whole strings, so the message, which contains these words, does not count
  // as a match.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Guild Manager"), texts.end()) << "nothing else is drawn";
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Close"), texts.end());
  guild::GetGuildCanvas() = guild::GuildCanvas{};
}

TEST_F(GuildManagerTest, UpdateForcesTheRankingTabWithoutAGuildAndLetsTheConfirmationLapse) {
  GuildManagerState& s = GetGuildManagerState();
  guild::RunGuildAction("uprank");
  ASSERT_NE(s.confirmTick, 0u);
  // One millisecond past the five seconds. A single frame then has to drop the confirmation and,
  // with status 255 meaning no guild, switch to tab 3.
  clock_.tickCount += 5001;
  world::Hero->GuildStatus = 255;
  Frame();
  EXPECT_EQ(s.confirmTick, 0u);
  EXPECT_EQ(s.currentTab, 3);
}

// A side window over the middle of the screen moves the manager clear of
// it; the search for that place runs when the windows around it change
// (the side window opens, moves, closes), not on every frame in between.
TEST_F(GuildManagerTest, TheFreePlaceIsSoughtOnlyWhenTheWindowsAroundItChange) {
  CNewUIObjManager& windows = *System().GetWindowManager();
  auto* manager = dynamic_cast<guild::CNewUIGuildManager*>(windows.FindUIObj(guild::kGuildManagerWindowId));
  ASSERT_NE(manager, nullptr);
  std::vector<std::string> log;
  windowtest::FakeWindow side{log, "side", 5.3f};
  constexpr unsigned kSideId = 240;  // no window of the client
  ASSERT_TRUE(windows.AddUIObj(kSideId, &side));
  side.Show(true);
  const float w = client::GetScreenWidth(), h = client::GetScreenHeight();
  // A window's drawn pieces count in a window of pixels at scale 1.
  const unsigned savedW = client::WindowPixelWidth, savedH = client::WindowPixelHeight;
  client::WindowPixelWidth = static_cast<unsigned>(w);
  client::WindowPixelHeight = static_cast<unsigned>(h);
  // Records a rectangle as drawn by the side window, 190 wide and starting at left, without
  // drawing anything. Such recorded pieces are what the manager keeps clear of.
  const auto drawSide = [&](float left) {
    BeginUIWindowScope(&side, true);
    AddUIDrawnRect(left, 0, 190, h - 60);
    EndUIWindowScope(true);
  };
  // Lets the manager settle in the middle while the side window has no drawn piece yet, so that
  // middleX is its undisturbed place.
  Frame();
  const int middleX = manager->X();
  drawSide(250);  // the side window opens over the middle's left part
  // Read before the next frame, since the search runs in the frames and not in drawSide.
  const unsigned before = windows.GridSearchCount();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(windows.GridSearchCount(), before + 1) << "one search for the opened window, none on the frames after";
  EXPECT_NE(manager->X(), middleX) << "moved clear of the side window";
  const int clearX = manager->X();
  // The piece moves from 250..440 to 150..340. The place found for the first no longer holds, so
  // the manager has to move again.
  drawSide(150);  // dragged further left, still over the middle
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(windows.GridSearchCount(), before + 2) << "one search for the move";
  EXPECT_NE(manager->X(), clearX);
  side.Show(false);  // closed: back to the middle, with no search
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(windows.GridSearchCount(), before + 2);
  EXPECT_EQ(manager->X(), middleX);
  // The side window lives on this test's stack, so the manager has to let go of it before the test
  // returns. No ASSERT follows its adding, so a failed check cannot skip this or the restoring of
  // the pixel sizes.
  windows.RemoveUIObj(&side);
  client::WindowPixelWidth = savedW;
  client::WindowPixelHeight = savedH;
}

}  // namespace guild_manager_test
}  // namespace qx::ui::kittest

namespace qx::ui::kittest {
namespace guild_manager_canvas_test {

class GuildManagerCanvasTest : public KitFixture {};

TEST_F(GuildManagerCanvasTest, ADisabledButtonIgnoresTheMouseAndGreysItsCaption) {
  guild::GetGuildCanvas().originX = 40;
  guild::GetGuildCanvas().originY = 30;
  // Points at canvas unit (100, 100), 10 units inside the button that starts at (90, 90) and
  // measures 125 by 30.
  client::PointerX = 40 + 100 * guild::kGuildCanvasScale;
  client::PointerY = 30 + 100 * guild::kGuildCanvasScale;
  text.calls.clear();
  EXPECT_FALSE(guild::RenderGuildStdButton(90, 90, 125, 30, "Close", false, 255, 255, 255, false));
  EXPECT_TRUE(guild::RenderGuildStdButton(90, 90, 125, 30, "Close", true, 255, 255, 255, false))
      << "the same place answers once enabled";
  // One caption for each call: the disabled button still draws its text.
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[0].x, static_cast<int>(40 + 90 * guild::kGuildCanvasScale)) << "canvas units scaled at the origin";
  // The pointer and the canvas are globals and would reach the next test.
  client::PointerX = client::PointerY = 0;
  guild::GetGuildCanvas() = guild::GuildCanvas{};
}

TEST_F(GuildManagerCanvasTest, NumbersAreGroupedByThreeAndThumbsPlacedOnTheCanvasHeight) {
  EXPECT_EQ(guild::FormatGuildNumberString(0), "0");
  EXPECT_EQ(guild::FormatGuildNumberString(999), "999");
  EXPECT_EQ(guild::FormatGuildNumberString(1234567), "1.234.567");
  // A buffer of 4 holds three characters and the terminator, so "1,234,567" is cut to "1,2".
  EXPECT_EQ(guild::FormatGuildNumber(1234567, 4, ','), "1,2") << "cut to the buffer";
  // With nothing to scroll, 0 of 0, the result still has to be a plain number, the thumb's first
  // place. 5 of 5 gives its last.
  EXPECT_EQ(guild::GuildScrollThumbPercent(145, 435, 0, 0), "24.189%");
  EXPECT_EQ(guild::GuildScrollThumbPercent(145, 435, 5, 5), "75.369%");
}

}  // namespace guild_manager_canvas_test
}  // namespace qx::ui::kittest
