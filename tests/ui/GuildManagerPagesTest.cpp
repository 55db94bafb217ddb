// The guild manager's classic pages driven like a player: the mouse moved to
// canvas points and clicked, the wheel and the keys, over the window system
// with the recording draw layer, text renderer and sounds. The member list's
// scrolling and dimmed actions, the announcement overlay, the rank page's
// centred requirement cells and two-click upgrade, the budget page's tax
// grips and deposit digits, the ranking's highlight, and the garden's shop
// rows, purchase dialog, oracle and shrine texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "net/SocialState.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/guild/GuildGardenView.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/guild/GuildManagerWindow.h"
#include "ui/kit/GuildMarks.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildPasswordBox.h"
#include "ui/social/GuildSelection.h"
#include "ui/social/GuildWindowRegistration.h"

namespace qx::ui::kittest {
namespace guild_pages_test {

using guild::GetGuildManagerState;
using guild::GuildManagerState;
using guild::kGuildCanvasScale;
using Bytes = std::vector<uint8_t>;
using Member = std::tuple<std::string, uint8_t, uint8_t>;

constexpr int kGuildRecord = 9;
constexpr uint8_t kF3 = 0xF3;
// Sub-codes of the 0xF3 requests. They are the first byte of the recorded data, so an expected
// request starts with one of them.
constexpr uint8_t kRanking = 0xA9, kRankUp = 0xAA, kTaxSave = 0xAB, kDeposit = 0xAC, kGardenTp = 0xAD,
                  kGardenBuy = 0xB6, kOracle = 0xB7, kShrine = 0xB8;
// Made-up texture ids, all different, so that a recorded quad tells which picture it came from.
constexpr int32_t kFrameArt = 901, kManagerArt = 902, kWindowArt = 903, kRankingArt = 904;

// Same byte order as the recorded text colours, red lowest: Rgb(255, 210, 90) gives 0xFF5AD2FF.
uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return 0xFF000000u | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | r;
}

// Replaces the member list the pages read. A member is a name, a server (255 when offline) and a
// status: 0x80 for the master, 0x40 for an assistant, 0 for an ordinary member.
void SetMembers(const std::vector<Member>& members) {
  network::g_nGuildMemberCount = static_cast<int32_t>(members.size());
  // The whole table is zeroed, not just the entries in use, so nothing of a longer earlier list is
  // left behind the new count.
  for (network::GuildMemberEntry& e : network::g_GuildMembers) e = {};
  for (size_t i = 0; i < members.size(); ++i) {
    network::GuildMemberEntry& e = network::g_GuildMembers[i];
    std::strncpy(e.name, std::get<0>(members[i]).c_str(), 10);
    e.server = std::get<1>(members[i]);
    e.status = std::get<2>(members[i]);
  }
}

// Opens the guild manager for a guild master with three members, one of them offline, and a clock
// that moves only when a test sets it. The tests change the shared state directly, as an answer
// from the server would, then draw or click and read what was recorded.
class GuildManagerPagesTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    social::RegisterGuildWindows();
    // A fatal failure in a helper ends just that helper, so this wrapper is needed to stop SetUp
    // as well.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    social::GetGuildBoxHooks().raiseBreakPassword = [] { social::RaiseGuildBreakPasswordBox(); };
    social::GetGuildSelection() = social::GuildSelection{};
    guild::ResetGuildManagerState();
    guild::GuildCanvas& canvas = guild::GetGuildCanvas();
    canvas = guild::GuildCanvas{};
    // The pictures count as loaded and get the made-up ids, so drawing goes ahead without any
    // files.
    canvas.artLoaded = true;
    canvas.art = {kFrameArt, kManagerArt, kWindowArt, kRankingArt};
    GuildMarkRecord& record = *FindGuildMark(kGuildRecord);
    record = GuildMarkRecord{};
    std::strcpy(record.guildName, "Aurora");
    // The hero reaches the guild's name and mark through this record index, so the record and the
    // index have to agree.
    world::Hero->GuildMarkIndex = kGuildRecord;
    world::Hero->GuildStatus = guild::kGuildPositionMaster;
    std::strcpy(world::Hero->Name, "Halvard");
    SetMembers({{"Halvard", 0, 0x80}, {"Brisa", 1, 0}, {"Caio", 255, 0x40}});
    GuildManagerState& s = GetGuildManagerState();
    s.infoValid = true;
    s.canManage = 1;
    s.guildRank = 1;
    s.maxGuildRank = 3;
    s.allowGarden = 1;
    // The same tick as the clock below, so the guild's information has an age of zero when the
    // window opens.
    s.infoUpdatedTick = 10000;
    network::g_nGuildScore = 0;
    clock_.tickCount = 10000;
    System().Show(guild::kGuildManagerWindowId);
    Render();
    // Takes away whatever opening the window sent, so that a test sees its own requests alone.
    Sent();
    sounds.Clear();
  }
  void TearDown() override {
    // Undoes SetUp. Boxes go first, while the windows and hooks behind them are still there.
    DiscardBoxes();
    social::GetGuildBoxHooks() = social::GuildBoxHooks{};
    social::GetGuildSelection() = social::GuildSelection{};
    guild::ResetGuildManagerState();
    guild::GetGuildCanvas() = guild::GuildCanvas{};
    guild::SetGuildEmblemDrawer(nullptr);
    SetMembers({});
    *FindGuildMark(kGuildRecord) = GuildMarkRecord{};
    TearDownShopWindows();
    for (unsigned id : {6u, 21u, 74u, guild::kGuildManagerWindowId}) SetWindowMaker(id, nullptr);
  }

  // A canvas point in UI units, at the window's origin.
  static float Sx(float x) { return guild::GetGuildCanvas().originX + x * kGuildCanvasScale; }
  // The canvas has its own units; a point becomes a UI position by scaling it and adding the
  // window's origin.
  static float Sy(float y) { return guild::GetGuildCanvas().originY + y * kGuildCanvasScale; }
  // A whole click in the middle of a canvas rectangle.
  static void ClickCanvas(float x, float y, float w, float h) { ClickAt(Sx(x + w / 2), Sy(y + h / 2)); }
  // Runs one frame with the wheel turned over a canvas point. Negative steps scroll down the list
  // and positive ones back up.
  static void WheelOver(float x, float y, int steps) {
    MoveMouse(Sx(x), Sy(y));
    client::WheelSteps = steps;
    Frame();
  }
  // One drawing of the window system from empty recordings.
  void Render() {
    text.calls.clear();
    draw.calls.clear();
    System().Render();
  }
  // Compares the whole text and returns the first match, or null. The pointer leads into the
  // recording, so the next Render makes it invalid.
  const TextCall* Text(const std::string& what) const {
    for (const TextCall& call : text.calls)
      if (call.text == what) return &call;
    return nullptr;
  }
  size_t Count(const std::string& what) const {
    size_t n = 0;
    for (const TextCall& call : text.calls) n += call.text == what ? 1 : 0;
    return n;
  }
  std::vector<std::string> TextsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    // Looking backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    for (const TextCall& call : text.calls)
      if (call.text.rfind(prefix, 0) == 0) out.push_back(call.text);
    return out;
  }
  // The quads of one picture from the texel (u, v), in drawing order (the
  // pictures are not loaded: a texel is its own texture coordinate, inset
  // by half a texel).
  std::vector<DrawCall> QuadsOf(int32_t texture, float u, float v) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : draw.Quads())
      if (c.texture == texture && c.u == u + 0.5f && c.v == v + 0.5f) out.push_back(c);
    return out;
  }
  // The canvas x of every untextured rectangle of the canvas size w x h.
  std::vector<float> RectsOfSize(float w, float h) const {
    // Turns the recorded positions back into canvas units and rounds them, so tests can compare
    // whole numbers.
    std::vector<float> xs;
    for (const DrawCall& c : draw.OfKind("rect"))
      if (std::fabs(c.w - w * kGuildCanvasScale) < 0.01f && std::fabs(c.h - h * kGuildCanvasScale) < 0.01f)
        xs.push_back(std::round((c.x - guild::GetGuildCanvas().originX) / kGuildCanvasScale));
    return xs;
  }
  // The guild manager's requests since the last call, as sub-code and data.
  std::vector<Bytes> F3Sent() {
    std::vector<Bytes> out;
    // Sent() hands over every request since the last call, and those with another head are dropped
    // here. Tests also call this without using the result, to start from an empty list.
    for (const ChatRequest& r : Sent())
      if (r.head == kF3) out.push_back(r.data);
    return out;
  }
  // A frame with the left button held or not, as the platform's mouse
  // messages leave the button globals.
  static void HeldFrame(bool down) {
    client::LeftButtonDown = down ? 1 : 0;
    MouseFrame(down);
  }
  // Looks for sound 25, the one a click that is taken makes, among those played since the last
  // Clear.
  bool Played25() const {
    for (int id : sounds.Ids())
      if (id == 25) return true;
    return false;
  }
  test::FakeClockService clock_;
};

// ---- Member page

TEST_F(GuildManagerPagesTest, SeventeenMembersScrollByOneRowAndSixteenDoNotScroll) {
  std::vector<Member> members = {{"Halvard", 0, 0x80}, {"Caio", 255, 0x40}, {"Brisa", 1, 0}};
  // Adds Mb01 to Mb14 to the first three, which makes seventeen. The zero in front keeps the names
  // in order by letter as well as by number.
  for (int i = 1; i <= 14; ++i) members.emplace_back("Mb" + std::string(i < 10 ? "0" : "") + std::to_string(i), 2, 0);
  SetMembers(std::vector<Member>(members.begin(), members.begin() + 16));
  WheelOver(400, 300, -1);
  EXPECT_EQ(GetGuildManagerState().memberScroll, 0) << "sixteen rows fit";
  SetMembers(members);
  Render();
  EXPECT_NE(Text("Halvard"), nullptr);
  EXPECT_EQ(Text("Mb14"), nullptr) << "the seventeenth member waits below";
  // Seventeen rows less the sixteen that fit leave one step, so the second turn of the wheel
  // changes nothing.
  WheelOver(400, 300, -1);
  WheelOver(400, 300, -1);
  EXPECT_EQ(GetGuildManagerState().memberScroll, 1) << "at most one row";
  EXPECT_EQ(client::WheelSteps, 0) << "the wheel is taken";
  Render();
  EXPECT_EQ(Text("Halvard"), nullptr);
  ASSERT_NE(Text("Mb14"), nullptr);
  // Rows are 26 canvas units apart from 150, so the sixteenth starts at 150 + 390 = 540.
  EXPECT_EQ(Text("Mb14")->y, static_cast<int>(Sy(150 + 26 * 15))) << "the last row";
  WheelOver(400, 300, +1);
  EXPECT_EQ(GetGuildManagerState().memberScroll, 0);
  // Three members cannot be scrolled at all. Drawing has to bring the old scroll back to 0, or the
  // first row would stay hidden.
  GetGuildManagerState().memberScroll = 1;
  SetMembers(std::vector<Member>(members.begin(), members.begin() + 3));
  Render();
  EXPECT_NE(Text("Halvard"), nullptr) << "a list that shrank under its scroll shows its rows";
  EXPECT_EQ(GetGuildManagerState().memberScroll, 0);
}

TEST_F(GuildManagerPagesTest, AnOfflineMemberIsGreyWithADashAndKeepsItsIconAndOnlyResRowsShowTheirCounts) {
  GuildManagerState& s = GetGuildManagerState();
  guild::GuildMemberResRow row;
  // The counts are tied to a member by name, so Brisa alone gets a 12 / 3 and the other rows stay
  // blank.
  std::strcpy(row.name.data(), "Brisa");
  row.res1 = 12, row.res2 = 3;
  s.resRows = {row};
  Render();
  const TextCall* caio = Text("Caio");
  ASSERT_NE(caio, nullptr);
  EXPECT_EQ(caio->textColor, Rgb(140, 140, 140));
  ASSERT_NE(Text("-"), nullptr);
  EXPECT_EQ(Text("-")->y, caio->y) << "the offline member's server";
  EXPECT_EQ(Text("-")->textColor, Rgb(140, 140, 140));
  EXPECT_EQ(Text("Assistant")->y, caio->y);
  EXPECT_EQ(QuadsOf(kWindowArt, 378, 322).size(), 1u) << "the assistant's icon stays";
  EXPECT_EQ(QuadsOf(kWindowArt, 354, 322).size(), 1u) << "the master's icon";
  EXPECT_EQ(Text("Brisa")->textColor, Rgb(235, 235, 235));
  EXPECT_EQ(TextsStartingWith("12 / 3").size(), 1u);
  EXPECT_TRUE(TextsStartingWith("0 / 0").empty()) << "members without a row show no counts";
  EXPECT_NE(Text("Aurora ( Score: 0 )"), nullptr);
  EXPECT_NE(Text("Guild Members: 3"), nullptr);
  EXPECT_NE(Text("Alliance: None"), nullptr);
  EXPECT_NE(Text("Disband"), nullptr) << "the master's leave button";
  // The same button serves both cases: a master disbands the guild, an ordinary member leaves it.
  world::Hero->GuildStatus = 0;
  Render();
  EXPECT_NE(Text("Leave"), nullptr);
  EXPECT_EQ(Text("Disband"), nullptr);
}

TEST_F(GuildManagerPagesTest, SelectingTheHeroKeepsEditAndRemoveDimmedAndInertAndAMemberLightsThem) {
  // The order: Halvard (master), Caio (assistant), Brisa.
  ClickCanvas(270, 150, 312, 25);
  EXPECT_EQ(GetGuildManagerState().selectedMember, 0);
  EXPECT_TRUE(Played25());
  Render();
  EXPECT_EQ(Text("Edit Position")->textColor, Rgb(160, 160, 160));
  EXPECT_EQ(Text("Remove")->textColor, Rgb(160, 160, 160));
  // Edit and Remove are clicked with the master's own row selected. Neither may open a box.
  ClickCanvas(629, 486, 140, 26);
  ClickCanvas(629, 520, 140, 26);
  EXPECT_EQ(OpenBoxCount(), 0u) << "dimmed actions do nothing";

  ClickCanvas(270, 150 + 26 * 2, 312, 25);
  // The selection holds the place in the member table, not the row on the screen. Rows are ordered
  // by rank, so the third row is Brisa, who is entry 1 of the table.
  EXPECT_EQ(GetGuildManagerState().selectedMember, 1) << "Brisa is the third row";
  Render();
  EXPECT_EQ(Text("Edit Position")->textColor, Rgb(255, 255, 255));
  EXPECT_EQ(QuadsOf(kWindowArt, 574, 322).size(), 1u) << "the selected row's marker";
  sounds.Clear();
  ClickCanvas(629, 520, 140, 26);
  EXPECT_EQ(OpenBoxCount(), 1u) << "the removal box";
  DiscardBoxes();

  // Brisa stays selected, so the missing right is the one thing that dims the button now.
  GetGuildManagerState().canManage = 0;
  Render();
  EXPECT_EQ(Text("Remove")->textColor, Rgb(160, 160, 160)) << "without the right to manage";
}

TEST_F(GuildManagerPagesTest, TheGardenTeleportSendsAndClosesTheWindowAtOnce) {
  GetGuildManagerState().allowGarden = 0;
  Render();
  EXPECT_EQ(Text("Teleport into Garden")->textColor, Rgb(160, 160, 160)) << "a rank without a garden";
  ClickCanvas(629, 554, 140, 26);
  EXPECT_TRUE(F3Sent().empty());
  EXPECT_TRUE(System().IsVisible(guild::kGuildManagerWindowId));
  GetGuildManagerState().allowGarden = 1;
  Render();
  EXPECT_EQ(Text("Teleport into Garden")->textColor, Rgb(240, 170, 70));
  ClickCanvas(629, 554, 140, 26);
  // The request is the bare sub-code with no data after it.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kGardenTp}}));
  EXPECT_FALSE(System().IsVisible(guild::kGuildManagerWindowId));
}

TEST_F(GuildManagerPagesTest, TheAnnouncementShowsTheNewestFiveNoticesNewestFirstAndCloseShutsIt) {
  ClickCanvas(629, 452, 140, 26);
  ASSERT_TRUE(GetGuildManagerState().noticePopupOpen);
  Render();
  EXPECT_NE(Text("Nenhum aviso."), nullptr);
  EXPECT_NE(Text("Master: digite @>aviso no chat para avisar a guild."), nullptr);
  // Seven notices for an overlay of five lines: n1 and n2 are the ones that must not appear.
  for (int i = 1; i <= 7; ++i) guild::AddGuildNotice("n" + std::to_string(i));
  Render();
  EXPECT_EQ(Text("Nenhum aviso."), nullptr);
  const std::vector<std::string> shown = TextsStartingWith("[Notice for guild members]  ");
  const std::vector<std::string> expected = {
      "[Notice for guild members]  n7", "[Notice for guild members]  n6", "[Notice for guild members]  n5",
      "[Notice for guild members]  n4", "[Notice for guild members]  n3"};
  EXPECT_EQ(shown, expected);
  // The same point selects Brisa when no overlay is open; here the selection stays at -1, which
  // means none.
  ClickCanvas(270, 150 + 26 * 2, 312, 25);
  EXPECT_EQ(GetGuildManagerState().selectedMember, -1) << "the page takes no clicks under the overlay";
  ClickCanvas(342, 324, 125, 28);
  EXPECT_FALSE(GetGuildManagerState().noticePopupOpen);
  EXPECT_TRUE(System().IsVisible(guild::kGuildManagerWindowId));
}

TEST_F(GuildManagerPagesTest, TheCardDrawsTheGuildsEmblemWhenTheEmblemCodeHasOne) {
  // Static, so the drawer below can use them without capturing anything.
  static int asked;
  static bool has;
  asked = -1;  // a repeat in the same process starts without an emblem too
  has = false;
  guild::SetGuildEmblemDrawer([](int mark, float, float, float, float) {
    asked = mark;
    return has;
  });
  Render();
  EXPECT_EQ(asked, kGuildRecord);
  // While the drawer returns false the card falls back to the guild's mark, which is one bitmap.
  // Once it returns true, that one bitmap must be gone.
  const size_t markQuads = draw.OfKind("bitmap").size();
  has = true;
  Render();
  EXPECT_EQ(draw.OfKind("bitmap").size(), markQuads - 1) << "the emblem replaces the mark";
}

// ---- Rank page

TEST_F(GuildManagerPagesTest, RequirementCellsAreCentredInARowOfFive) {
  struct Case {
    const char* name;
    std::vector<int> used;  // slots with a count
    std::vector<float> xs;
  };
  // Cells are 70 apart and centred on 488, so n cells start at 488 - 35 * (n - 1): two start at
  // 453, five at 348. Unused slots leave no gap, so slots 1 and 3 stand side by side.
  const std::vector<Case> cases = {
      {"two slots", {1, 3}, {453, 523}},
      {"five slots", {0, 1, 2, 3, 4}, {348, 418, 488, 558, 628}},
      {"one slot", {4}, {488}},
      {"none", {}, {}},
  };
  GuildManagerState& s = GetGuildManagerState();
  // The side menu's entries are 58.4 apart from 127, so the second one, tab 1, lies at 185.4.
  ClickCanvas(40, 127 + 58.4f, 190, 37);
  ASSERT_EQ(s.currentTab, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.upgradeRequirements = {};
    // Item group, index and count. Slot 1 becomes group 14, index 14, which is item type 14 * 512
    // + 14 = 7182.
    for (int slot : c.used) s.upgradeRequirements[static_cast<size_t>(slot)] = {14, static_cast<uint16_t>(13 + slot), 5};
    Render();
    EXPECT_EQ(RectsOfSize(54, 54), c.xs);
    const std::vector<QueuedItemIcon>& icons = guild::GetGuildCanvas().itemModels.Icons();
    ASSERT_EQ(icons.size(), c.xs.size());
    for (size_t i = 0; i < icons.size(); ++i) {
      // The item icon sits 9 canvas units in from the left edge of its cell.
      EXPECT_NEAR(icons[i].x, Sx(c.xs[i] + 9), 0.01f);
      EXPECT_EQ(icons[i].itemType, 14 * 512 + 13 + c.used[i]);
    }
    EXPECT_EQ(Count("5"), c.xs.size()) << "the counts";
    // With no cells there is nothing to hover, and xs[0] would be out of range.
    if (c.xs.empty()) continue;
    MoveMouse(Sx(c.xs[0]) + 5, Sy(515) + 5);
    Render();
    EXPECT_NE(Text("Item x5 (no seu inventário)"), nullptr) << "the hovered cell's tooltip (a nameless item)";
    // Takes the mouse off the cell, so that no tooltip is drawn at the start of the next case.
    MoveMouse(0, 0);
  }
  MoveMouse(Sx(508) + 5, Sy(627) + 5);
  Render();
  EXPECT_NE(Text("Usa o zen do Guild Zen Warehouse e os itens do seu inventário."), nullptr);
}

TEST_F(GuildManagerPagesTest, TheUpgradeTakesTwoClicksAndAtTheTopRankIsDimmedAndInert) {
  GuildManagerState& s = GetGuildManagerState();
  ClickCanvas(40, 127 + 58.4f, 190, 37);
  // Drops the requests that opening the page may have made.
  F3Sent();
  // The first click just turns the button into a question; nothing is sent yet.
  ClickCanvas(508, 627, 124, 30);
  Render();
  EXPECT_NE(Text("Confirmar?"), nullptr);
  EXPECT_TRUE(F3Sent().empty());
  // Four seconds later the question is still open, so the second click confirms it.
  clock_.tickCount += 4000;
  ClickCanvas(508, 627, 124, 30);
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kRankUp}}));
  Render();
  EXPECT_NE(Text("Upgrade Rank"), nullptr);

  // Equal to the maxGuildRank of SetUp, so there is no rank left to buy.
  s.guildRank = 3;
  Render();
  EXPECT_NE(Text("A guild está no rank máximo."), nullptr);
  EXPECT_EQ(Text("Upgrade Rank")->textColor, Rgb(150, 150, 150));
  sounds.Clear();
  ClickCanvas(508, 627, 124, 30);
  // Clicked twice, because a single click sends nothing even on a working button. A confirmTick of
  // 0 shows that not even the question was opened.
  ClickCanvas(508, 627, 124, 30);
  EXPECT_TRUE(F3Sent().empty());
  EXPECT_EQ(s.confirmTick, 0u);
  EXPECT_FALSE(Played25());
}

// ---- Budget page

TEST_F(GuildManagerPagesTest, ATaxGripDragsInTenStepsAndUpdateSendsTheEdit) {
  GuildManagerState& s = GetGuildManagerState();
  s.taxEdit = {3, 2, 1};
  ClickCanvas(40, 127 + 58.4f * 2, 190, 37);
  ASSERT_EQ(s.currentTab, 2);
  F3Sent();
  Render();
  EXPECT_EQ(Text("Update")->textColor, Rgb(150, 150, 150)) << "nothing edited";
  // With taxDirty still false, Update is inert as well as dimmed.
  ClickCanvas(476, 278, 80, 22);
  EXPECT_TRUE(F3Sent().empty());

  // Press on the second grip row, drag to seven steps, let go.
  MoveMouse(Sx(478 + 2 * 14.4f) + 3, Sy(158 + 42) + 5);
  // A frame with the button up comes first, so that the next one counts as a new press and not as
  // a button already held.
  HeldFrame(false);
  HeldFrame(true);
  EXPECT_EQ(s.taxDragIndex, 1);
  MoveMouse(Sx(478 + 7 * 14.4f), Sy(158 + 42) + 5);
  HeldFrame(true);
  // Far beyond the last step, which lies at 478 + 144 = 622. The value stops at 10 and the drag
  // goes on.
  MoveMouse(Sx(900), Sy(158 + 42) + 5);
  HeldFrame(true);
  EXPECT_EQ(s.taxEdit[1], 10) << "limited to ten";
  MoveMouse(Sx(478 + 7 * 14.4f), Sy(158 + 42) + 5);
  HeldFrame(true);
  HeldFrame(false);
  HeldFrame(false);
  // Letting go ends the drag and keeps the value. Nothing is sent until Update is clicked.
  EXPECT_EQ(s.taxDragIndex, -1);
  EXPECT_EQ(s.taxEdit, (std::array<uint8_t, 3>{3, 7, 1}));
  EXPECT_TRUE(s.taxDirty);
  Render();
  EXPECT_NE(Text("7%"), nullptr);
  MoveMouse(Sx(280) + 5, Sy(158 + 84) + 5);
  Render();
  EXPECT_NE(Text("Parte do zen dos prêmios de evento (Rarav Overar, Vurir Arozuz)."), nullptr) << "the label's tooltip";
  // Moves off the label, so its tooltip is not part of the next drawing.
  MoveMouse(0, 0);
  Render();
  const std::vector<DrawCall> grips = QuadsOf(kWindowArt, 354, 360);
  ASSERT_EQ(grips.size(), 3u);
  EXPECT_NEAR(grips[1].x, Sx(478 + 7 * 14.4f), 0.01f);
  ClickCanvas(476, 278, 80, 22);
  // All three rates are sent, the unchanged ones too, one byte each in the order of the rows.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kTaxSave, 3, 7, 1}}));

  s.canManage = 0;
  Render();
  EXPECT_EQ(QuadsOf(kWindowArt, 410, 360).size(), 3u) << "the grips of a member who may not manage";
  // The first rate is 3, so this point is on its grip. Without the right to manage, pressing it
  // must not start a drag.
  MoveMouse(Sx(478 + 3 * 14.4f) + 3, Sy(158) + 5);
  HeldFrame(true);
  EXPECT_EQ(s.taxDragIndex, -1);
  HeldFrame(false);
}

TEST_F(GuildManagerPagesTest, TheDepositFieldTakesDigitsShowsItsCaretAndSendsOnlyUpToTheLimit) {
  GuildManagerState& s = GetGuildManagerState();
  ClickCanvas(40, 127 + 58.4f * 2, 190, 37);
  F3Sent();
  Render();
  EXPECT_NE(Text("0"), nullptr) << "an empty field at rest";
  EXPECT_EQ(Text("Deposit")->textColor, Rgb(150, 150, 150));
  ClickCanvas(392, 491, 248, 24);
  ASSERT_TRUE(s.depositFocused);
  // The field is empty, so a 0 would be a leading zero and is refused; further down the zeros
  // after a 2 are accepted.
  Press(SDLK_0, SDL_SCANCODE_0);
  EXPECT_TRUE(s.depositText.empty()) << "no leading zero";
  // Ten nines do not fit in 32 bits. The field accepts them as text, and the limit is applied when
  // Deposit is clicked.
  for (int i = 0; i < 10; ++i) Press(SDLK_9, SDL_SCANCODE_9);
  EXPECT_EQ(s.depositText, "9999999999");
  // Tick 10000 is half second 20, an even one, so the caret shows. At 10500 it is half second 21
  // and the caret is hidden.
  clock_.tickCount = 10000;
  Render();
  EXPECT_NE(Text("9999999999|"), nullptr) << "the caret on even half seconds";
  clock_.tickCount = 10500;
  Render();
  EXPECT_NE(Text("9999999999"), nullptr);
  EXPECT_EQ(Text("Deposit")->textColor, Rgb(240, 170, 70));
  sounds.Clear();
  // The click is heard and takes the focus from the field, but an amount over the limit is not
  // sent.
  ClickCanvas(476, 533, 80, 23);
  EXPECT_FALSE(s.depositFocused) << "every other click takes the focus";
  EXPECT_TRUE(F3Sent().empty()) << "above 2,000,000,000";
  EXPECT_TRUE(Played25());

  ClickCanvas(392, 491, 248, 24);
  for (int i = 0; i < 10; ++i) Press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  Press(SDLK_2, SDL_SCANCODE_2);
  for (int i = 0; i < 9; ++i) Press(SDLK_0, SDL_SCANCODE_0);
  ClickCanvas(476, 533, 80, 23);
  // Two billion, exactly the limit, is 0x77359400 and travels with the lowest byte first.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kDeposit, 0x00, 0x94, 0x35, 0x77}}));
  EXPECT_EQ(s.depositText, "2000000000") << "kept until the answer";
}

// ---- Ranking page

TEST_F(GuildManagerPagesTest, TheRankingHighlightsTheHerosGuildAndItsTabsAskAgain) {
  GuildManagerState& s = GetGuildManagerState();
  ClickCanvas(40, 127 + 58.4f * 3, 190, 37);
  ASSERT_EQ(s.currentTab, 3);
  // Opening the page asks for category 0 by itself.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kRanking, 0}}));
  Render();
  EXPECT_NE(Text("Nenhuma guild no ranking ainda."), nullptr);
  EXPECT_NE(Text("Last update:"), nullptr) << "before the first answer";

  const auto row = [](const char* name, uint64_t value) {
    guild::GuildRankingRow r;
    std::strcpy(r.name.data(), name);
    r.value = value;
    return r;
  };
  // The hero's guild is second on purpose: a highlight that always took the first row would fail
  // here.
  s.rankingRows = {row("Boreal", 4800000), row("Aurora", 1250000), row("Cometa", 90000)};
  // 125,000 ms ago is 125 seconds, shown as 2 minutes and 5 seconds.
  s.rankingTick = clock_.tickCount - 125000;
  Render();
  EXPECT_EQ(Text("Nenhuma guild no ranking ainda."), nullptr);
  ASSERT_NE(Text("2. Aurora"), nullptr);
  EXPECT_EQ(Text("2. Aurora")->textColor, Rgb(255, 210, 90));
  EXPECT_EQ(Text("1. Boreal")->textColor, Rgb(225, 225, 225));
  EXPECT_NE(Text("4.800.000 Zen"), nullptr);
  EXPECT_NE(Text("Last update: 02 Minute 05 Second ago."), nullptr);
  // The shaded bands lie under every other row, so three rows give two of them, both starting at
  // 262.
  EXPECT_EQ(RectsOfSize(478, 25), (std::vector<float>{262, 262})) << "bands on rows 1 and 3";

  ClickCanvas(348, 70, 97, 31);
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kRanking, 1}}));
  EXPECT_EQ(s.rankingType, 1);
  Render();
  EXPECT_NE(Text("4.800.000"), nullptr) << "no zen outside the budget ranking";
  // The category already shown is clicked again; it must send a new request and not be passed over
  // as unchanged.
  ClickCanvas(348, 70, 97, 31);
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kRanking, 1}})) << "the shown category is asked again";

  // Status 255 means no guild. The mark index and the name still match, so it is the status that
  // has to stop the highlight.
  world::Hero->GuildStatus = 255;
  Render();
  EXPECT_EQ(Text("2. Aurora")->textColor, Rgb(225, 225, 225)) << "no highlight without a guild";
}

// ---- Garden view

guild::GuildShopItem ShopItem(uint8_t id, uint8_t bought, uint8_t maxCount, uint8_t rank, uint64_t zen,
                              const char* name, const char* description = "") {
  guild::GuildShopItem item;
  item.id = id, item.bought = bought, item.maxCount = maxCount, item.requiredRank = rank;
  item.zenPrice = zen;
  // The same for every item; it is the price on the VCoin button of the purchase dialog.
  item.vcoinPrice = 30;
  std::strcpy(item.name.data(), name);
  std::strcpy(item.description.data(), description);
  return item;
}

// The manager fixture with the garden open instead of the pages: a guild of rank 2 with 1,000 zen,
// and a hero who may act.
class GuildGardenViewTest : public GuildManagerPagesTest {
 protected:
  void SetUp() override {
    GuildManagerPagesTest::SetUp();
    GuildManagerState& s = GetGuildManagerState();
    s.gardenOpen = true;
    s.gardenCanAct = 1;
    s.gardenRank = 2;
    s.gardenBudget = 1000;
    // The times left are counted from this tick, so at the start nothing has run off yet.
    s.gardenTick = clock_.tickCount;
    // The first three items each cannot be bought with zen for a different reason: Oracle is
    // bought to its limit, Statue needs rank 3, Shrine costs more than the budget. Fountain is
    // free of all three, and Bench and Lamp start below the four rows shown.
    s.shopItems = {ShopItem(1, 1, 1, 0, 10, "Oracle"), ShopItem(2, 0, 2, 3, 10, "Statue"),
                   ShopItem(3, 0, 1, 1, 5000, "Shrine"), ShopItem(4, 0, 1, 0, 10, "Fountain"),
                   ShopItem(5, 0, 1, 0, 10, "Bench"), ShopItem(6, 0, 1, 0, 10, "Lamp")};
  }
  // The top of a shop row in canvas units, by its place on the screen and not in the list: row 2
  // starts at 355.
  static float RowY(int i) { return 127.0f + 114.0f * static_cast<float>(i); }
};

TEST_F(GuildGardenViewTest, TheShopShowsFourRowsScrollsOverItsAreaAndMarksWhatCannotBeBought) {
  GuildManagerState& s = GetGuildManagerState();
  Render();
  EXPECT_NE(Text("Budget Money: 1.000 Zen"), nullptr);
  EXPECT_EQ(TextsStartingWith("Required Rank: ").size(), 4u);
  EXPECT_NE(Text("Fountain (0 / 1)"), nullptr);
  EXPECT_EQ(Text("Bench (0 / 1)"), nullptr);
  EXPECT_NE(Text("Comprado"), nullptr) << "the first item is bought to its limit";
  EXPECT_EQ(Text("Required Rank: 3")->textColor, Rgb(230, 30, 30)) << "above the guild's rank";
  EXPECT_EQ(Text("Required Rank: 1")->textColor, Rgb(200, 200, 200));
  EXPECT_EQ(RectsOfSize(503, 80).size(), 4u + 1u) << "four bodies and the darkened one";
  EXPECT_EQ(Text("Zen: 5.000")->textColor, Rgb(225, 25, 25)) << "beyond the budget";
  EXPECT_EQ(Text("Zen: 10")->textColor, Rgb(240, 185, 50));

  // The buy button lies 76 units under the top of its row. Neither click may open the dialog,
  // which a pendingBuyId of 0 shows.
  ClickAt(Sx(670) + 5, Sy(RowY(0) + 76) + 5);
  ClickAt(Sx(670) + 5, Sy(RowY(1) + 76) + 5);
  EXPECT_EQ(s.pendingBuyId, 0) << "bought out and above the rank";

  WheelOver(150, 400, -1);
  EXPECT_EQ(s.shopScroll, 0) << "outside the shop area (362 x 317 UI units)";
  WheelOver(300, 200, -1);
  WheelOver(300, 200, -1);
  // Six items less four rows leave two steps, so the third turn has no effect.
  WheelOver(300, 200, -1);
  EXPECT_EQ(s.shopScroll, 2);
  Render();
  EXPECT_NE(Text("Lamp (0 / 1)"), nullptr);
  EXPECT_EQ(Text("Oracle (0 / 1)"), nullptr);
}

TEST_F(GuildGardenViewTest, ThePurchaseDialogDimsTheZenButtonBeyondTheBudgetWhileVCoinStillSends) {
  GuildManagerState& s = GetGuildManagerState();
  // Shrine costs 5,000 against a budget of 1,000. The dialog opens all the same, since VCoin can
  // still pay for it.
  ClickAt(Sx(670) + 5, Sy(RowY(2) + 76) + 5);
  ASSERT_EQ(s.pendingBuyId, 3);
  Render();
  EXPECT_NE(Text("Comprar"), nullptr);
  EXPECT_EQ(Text("Zen da guild: 5.000")->textColor, Rgb(150, 150, 150));
  EXPECT_EQ(Text("30 VCoin")->textColor, Rgb(240, 170, 70));
  EXPECT_EQ(Text("Close"), nullptr) << "no close button under the dialog";
  sounds.Clear();
  // The zen button. It is dimmed, so the click sends nothing and leaves the dialog open.
  ClickCanvas(252, 300, 155, 26);
  EXPECT_TRUE(F3Sent().empty());
  EXPECT_EQ(s.pendingBuyId, 3);
  EXPECT_TRUE(Played25()) << "every click while the dialog is open";
  ClickCanvas(417, 300, 155, 26);
  // Sub-code, item id and way of paying: 1 for VCoin, 0 for the guild's zen.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kGardenBuy, 3, 1}}));
  EXPECT_EQ(s.pendingBuyId, 0);

  // Fountain costs 10, so here the zen button works and sends 0 as the way of paying.
  ClickAt(Sx(670) + 5, Sy(RowY(3) + 76) + 5);
  ASSERT_EQ(s.pendingBuyId, 4);
  ClickCanvas(252, 300, 155, 26);
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kGardenBuy, 4, 0}}));

  ClickAt(Sx(670) + 5, Sy(RowY(3) + 76) + 5);
  // The third button closes the dialog without a request.
  ClickCanvas(350, 368, 124, 26);
  EXPECT_EQ(s.pendingBuyId, 0);
  EXPECT_TRUE(F3Sent().empty());
  // An id that no shop item has. Drawing the page must notice it and close the dialog by setting
  // the id back to 0.
  s.pendingBuyId = 99;
  Render();
  EXPECT_EQ(s.pendingBuyId, 0) << "an item gone from the shop closes the dialog";
  EXPECT_EQ(Text("Comprar"), nullptr);
}

TEST_F(GuildGardenViewTest, DescriptionsWrapAt191UnitsIntoAtMostThreeLines) {
  // Eight units a character: 23 characters fit in 191 units.
  struct Case {
    const char* name;
    std::string description;
    std::vector<std::string> lines;
  };
  const std::string longWord(30, 'w');
  // At eight units a character, 23 take 184 and fit, while 24 take 192 and do not. A word too wide
  // for a line is kept whole on its own line and not broken up.
  const std::vector<Case> cases = {
      {"one short line", "Buff da guild", {"Buff da guild"}},
      {"23 characters fit, 24 do not", "aaaaaaaaaaa bbbbbbbbbbb c", {"aaaaaaaaaaa bbbbbbbbbbb", "c"}},
      {"a word wider than a line gets its own", "ab " + longWord + " cd", {"ab", longWord, "cd"}},
      {"the fourth line is cut", "a1 " + longWord + " " + longWord + " " + longWord + " z9",
       {"a1", longWord, longWord}},
      {"runs of spaces count as one", "x  y", {"x y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(guild::WrapGuildShopDescription(c.description), c.lines);
  }
  // Replaces Fountain, the fourth row, which is why RowY(3) is used below.
  GetGuildManagerState().shopItems[3] = ShopItem(4, 0, 1, 0, 10, "Fountain", "aaaaaaaaaaa bbbbbbbbbbb c");
  Render();
  ASSERT_NE(Text("c"), nullptr);
  // The second line a line under the first: 14 canvas units, or the font's line when taller.
  EXPECT_EQ(Text("c")->y, static_cast<int>(Sy(RowY(3) + 40 + guild::GuildLineStep(14, kKitFontNormal))));
}

TEST_F(GuildGardenViewTest, TheOracleCountsDownItsCoolDownAndSendsOnlyWhenItIsOver) {
  GuildManagerState& s = GetGuildManagerState();
  s.hasOracle = 1;
  // 3,900 seconds are 1 hour and 5 minutes, the text expected below.
  s.oracleCooldownSecs = 3900;
  s.oracleWaitHours = 2;
  s.oracleBuffMinutes = 30;
  s.oracleBuffPercent = {5, 10, 15};
  // Buff types count from 1, so type 2 is the second percentage, 10. Its 1,800 seconds give the 30
  // minutes in the text.
  s.activeBuffType = 2;
  s.activeBuffSecs = 1800;
  ClickCanvas(40, 185.4f, 190, 37);
  ASSERT_EQ(s.gardenPanel, 1);
  Render();
  ASSERT_NE(Text("Disponível em 1h 05min"), nullptr);
  EXPECT_EQ(Text("Disponível em 1h 05min")->textColor, Rgb(230, 120, 60));
  EXPECT_NE(Text("Buff de 30 minutos para você ou para a guild online. Espera de 2 horas entre usos."), nullptr);
  EXPECT_EQ(Text("Para mim")->textColor, Rgb(150, 150, 150));
  EXPECT_EQ(Text("Para a guild online")->textColor, Rgb(150, 150, 150));
  EXPECT_NE(Text("Seu buff ativo: Defesa +10% (30 min)"), nullptr);
  EXPECT_EQ(Text("Dano +5%")->textColor, Rgb(240, 210, 110)) << "the first buff is chosen at the start";
  // The three buffs are 160 units apart from 290, so this is the third. The choice counts from 1
  // as well.
  ClickAt(Sx(290 + 160 * 2) + 5, Sy(268) + 5);
  EXPECT_EQ(s.oracleChoice, 3);
  ClickCanvas(330, 315, 160, 24);
  EXPECT_TRUE(F3Sent().empty()) << "during the cool-down";

  // Moves the clock to the exact end of the cool-down. The active buff ran out 2,100 seconds
  // earlier and must show 0 minutes, not a negative time.
  clock_.tickCount += 3900 * 1000;
  Render();
  ASSERT_NE(Text("Disponível agora"), nullptr);
  EXPECT_EQ(Text("Disponível agora")->textColor, Rgb(120, 210, 120));
  EXPECT_EQ(Text("EXP +15%")->textColor, Rgb(240, 210, 110));
  EXPECT_NE(Text("Seu buff ativo: Defesa +10% (0 min)"), nullptr) << "its time is used up as well";
  ClickCanvas(520, 315, 160, 24);
  // Sub-code, chosen buff and target: 1 for the guild members online, 0 for the hero alone.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kOracle, 3, 1}}));
  ClickCanvas(330, 315, 160, 24);
  // No answer has set a new cool-down in between, so the second use is sent too.
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kOracle, 3, 0}}));

  s.gardenCanAct = 0;
  Render();
  EXPECT_NE(Text("Somente o Guild Master usa o Oracle."), nullptr);
  ClickCanvas(330, 315, 160, 24);
  EXPECT_TRUE(F3Sent().empty());
}

TEST_F(GuildGardenViewTest, TheShrineTakesTheOraclesPlaceAloneAndShowsItsNextLevelOrTheTop) {
  GuildManagerState& s = GetGuildManagerState();
  s.hasShrine = 1;
  s.shrineLevel = 2;
  s.shrineMaxLevel = 5;
  s.shrineBonusPerLevel = 3;
  s.shrineUpgradePrice = 800;
  Render();
  ASSERT_NE(Text("Shrine"), nullptr);
  EXPECT_EQ(Text("Shrine")->y, static_cast<int>(Sy(185.4f))) << "where the oracle would be";
  // Text compares whole strings, so the titles of the shop's rows, which carry their counts, are
  // not mistaken for menu entries.
  EXPECT_EQ(Text("Oracle"), nullptr);
  ClickCanvas(40, 185.4f, 190, 37);
  // The panel number stays 2 for the shrine, even when it stands in the oracle's place in the
  // menu.
  ASSERT_EQ(s.gardenPanel, 2);
  Render();
  // Level 2 at 3 percent a level gives 6; the next level, shown further down, gives 9.
  EXPECT_NE(Text("Todos os membros recebem +6% de dano e +6% de defesa (sempre ativo)."), nullptr);
  EXPECT_NE(Text("Nível 2 / 5"), nullptr);
  EXPECT_NE(Text("+9% de dano e defesa"), nullptr);
  // The price is within the budget of 1,000, so it is not in the colour of something too dear.
  EXPECT_EQ(Text("800")->textColor, Rgb(240, 185, 50));
  ClickCanvas(508, 627, 124, 30);
  EXPECT_EQ(F3Sent(), (std::vector<Bytes>{{kShrine}}));

  struct Case {
    const char* name;
    uint8_t level;
    uint64_t price;
  };
  // Three ways to have no next level. The last price has its top bit set, which read as a signed
  // number is below zero, so it counts as no price.
  for (const Case& c : {Case{"at the top level", 5, 800}, Case{"with no price", 2, 0},
                        Case{"with a price that reads negative", 2, 0x8000000000000000ull}}) {
    SCOPED_TRACE(c.name);
    s.shrineLevel = c.level;
    s.shrineUpgradePrice = c.price;
    Render();
    EXPECT_NE(Text("O Shrine está no nível máximo."), nullptr);
    EXPECT_EQ(Text("Upgrade"), nullptr);
    ClickCanvas(508, 627, 124, 30);
    EXPECT_TRUE(F3Sent().empty());
  }
  // With an oracle as well, the shrine moves down one entry: 185.4 + 58.4 = 243.8.
  s.hasOracle = 1;
  Render();
  EXPECT_EQ(Text("Shrine")->y, static_cast<int>(Sy(243.8f)));
}

}  // namespace guild_pages_test
}  // namespace qx::ui::kittest
