#include "scenes/login/ServerSelWin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "net/requests/ConnectServerRequests.h"
#include "platform/ClientLogFile.h"
#include "platform/UserSecretKey.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/scenes/ServerSelTestSupport.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace server_sel_win_test {

using serverseltest::DefineGroups;
using serverseltest::GroupSpec;
using serverseltest::ReceiveRooms;
using serverseltest::RoomSpec;

class ServerSelWinFixture : public winkittest::WinKitFixture {
 protected:
  ServerSelWinFixture() : manager(CUIMng::GetInstance()) {
    folder_.WriteText("Data/Custom/config.ini", "[UI]\n");
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    CServerListManager::GetInstance().ResetForTest();
    clientconfig::ClearConfigIntCache();
    ResetServerListTimer();
    network::ResetServerChoice();
    serverseltest::SetRoomStateTexts();
    SavedLoginSwitch() = true;
    GetSavedAccounts().Clear();
    ClearPendingAutoLogin();
    clock_.tickCount = 100000;
    CurrentSceneId = kSceneLogin;
    manager.ReleaseAll();
    manager.ResetState();
    manager.CreateLoginWindows();
  }
  ~ServerSelWinFixture() override {
    manager.ReleaseAll();
    manager.ResetState();
    CServerListManager::GetInstance().ResetForTest();
    clientconfig::ClearConfigIntCache();
    ResetServerListTimer();
    network::ResetServerChoice();
    GetSavedAccounts().Clear();
    ClearPendingAutoLogin();
    CurrentSceneId = kSceneNone;
    text::MainTextTable().Clear();
    std::remove(client::platform::UserSecretKeyPath().c_str());
  }
  static CServerSelWin& Win() {
    return *static_cast<CServerSelWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kServerSel));
  }
  // A list arriving as the receiver hands it on: the window shown, then its rows.
  void Receive(const std::vector<RoomSpec>& rooms) {
    ReceiveRooms(rooms);
    manager.ShowWin(&Win());
    Win().RefreshList();
    Frame(1, 1, false);
    manager.Update(16.0);
  }
  void Click(int x, int y) {
    Frame(x, y, true);
    manager.Update(16.0);
    Frame(x, y, false);
    manager.Update(16.0);
  }
  void Click(const CSprite& target) {
    Click(static_cast<int>(target.Left()) + 4, static_cast<int>(target.Top()) + 4);
  }
  std::string ConfigText() const {
    return folder_.Exists("Data/Custom/config.ini") ? folder_.ReadText("Data/Custom/config.ini") : "";
  }

  test::FakePlatformApp app_{test::AppSlot::kRegister};
  test::TempRegistry registry_;
  test::TempGameFolder folder_;
  test::FakeClockService clock_;
  CUIMng& manager;
};

// Aurora (left column), Boreal (right, room slot 1 non-PvP), Ceu (centre, slot 2 gold).
void DefineSampleGroups() {
  GroupSpec aurora{0, "Aurora", 0, 0, {}};
  GroupSpec boreal{1, "Boreal", 1, 1, {}};
  boreal.types[1] = 1;
  GroupSpec ceu{2, "Ceu", 2, 2, {}};
  ceu.types[0] = 2;
  DefineGroups({aurora, boreal, ceu});
}

struct PlacementCase {
  std::string name;
  std::vector<GroupSpec> groups;  // each gets one room
  std::vector<int> buttons;       // the button index of each group, -1 none
  int left, right;
  bool centre;
};

class ServerSelWinPlacementTest : public ServerSelWinFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ServerSelWinPlacementTest, GroupsTakeTheirColumnsButtonsInSortOrderUntilEachIsFull) {
  const PlacementCase& c = GetParam();
  DefineGroups(c.groups);
  std::vector<RoomSpec> rooms;
  for (const GroupSpec& group : c.groups) rooms.push_back({group.index * 20, 10, ""});
  Receive(rooms);
  EXPECT_EQ(Win().GroupCount(), static_cast<int>(c.groups.size()));
  EXPECT_EQ(Win().LeftCount(), c.left);
  EXPECT_EQ(Win().RightCount(), c.right);
  EXPECT_EQ(Win().HasCentreGroup(), c.centre);
  std::vector<bool> used(kServerSelGroupButtons, false);
  for (size_t i = 0; i < c.groups.size(); ++i) {
    CServerGroup* group = serverseltest::GroupNamed(c.groups[i].name);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->buttonIndex, c.buttons[i]) << c.groups[i].name;
    if (c.buttons[i] < 0) continue;
    used[static_cast<size_t>(c.buttons[i])] = true;
    ASSERT_NE(Win().GroupButton(c.buttons[i]).Text(), nullptr);
    EXPECT_EQ(*Win().GroupButton(c.buttons[i]).Text(), c.groups[i].name);
  }
  for (int b = 0; b < kServerSelGroupButtons; ++b) EXPECT_EQ(Win().GroupButton(b).IsShown(), used[b]) << b;
  EXPECT_EQ(Win().ColumnFrame(0).IsShown(), c.left > 0);
  EXPECT_EQ(Win().ColumnFrame(1).IsShown(), c.right > 0);
  for (int r = 0; r < kServerSelRoomButtons; ++r) EXPECT_FALSE(Win().RoomButton(r).IsShown()) << "no group chosen yet";
}

std::vector<GroupSpec> ElevenLeftGroups() {
  std::vector<GroupSpec> groups;
  for (int i = 0; i < 11; ++i)
    groups.push_back({static_cast<uint16_t>(i), "L" + std::to_string(i), 0, static_cast<uint8_t>(10 - i), {}});
  return groups;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ServerSelWinPlacementTest,
    ::testing::Values(
        PlacementCase{"LeftRightAndOneCentre",
                      {{0, "A", 0, 0, {}}, {1, "B", 1, 1, {}}, {2, "C", 2, 2, {}}, {3, "D", 2, 3, {}}, {4, "E", 0, 4, {}}},
                      {1, 11, 0, -1, 2},
                      2,
                      1,
                      true},
        PlacementCase{"SortKeyNotIndexDecidesTheOrder",
                      {{0, "Late", 1, 9, {}}, {1, "Early", 1, 2, {}}},
                      {12, 11},
                      0,
                      2,
                      false},
        // Sort keys 10..0: the group of index 0 sorts last and finds the column full.
        PlacementCase{"TheEleventhOfAColumnGetsNone",
                      ElevenLeftGroups(),
                      {-1, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                      10,
                      0,
                      false},
        PlacementCase{"AnUnknownColumnKindGetsNone", {{0, "Odd", 5, 0, {}}, {1, "B", 1, 1, {}}}, {-1, 11}, 0, 1, false}),
    test::CaseName());

TEST_F(ServerSelWinFixture, TheWindowsControlsStandWhereThePublicLayoutSays) {
  DefineSampleGroups();
  Receive({{0, 20, ""}, {1, 150, ""}, {2, 100, ""}});
  Click(Win().GroupButton(1));
  ASSERT_EQ(Win().RoomCount(), 3);
  const world::CInput& input = world::CInput::GetInstance();
  const ServerSelLayout onScreen = LayoutServerSelWinOnScreen(input.width, input.height, Win().DescriptionBox().GetWidth(),
                                                              Win().DescriptionBox().GetHeight(), 3);
  EXPECT_EQ(onScreen.window.x, Win().X());
  EXPECT_EQ(onScreen.window.y, Win().Y());
  EXPECT_EQ(onScreen.window.height, Win().GetHeight());
  EXPECT_EQ(Win().GetWidth(), kServerSelWidth);
  for (int b = 0; b < kServerSelGroupButtons; ++b) {
    EXPECT_EQ(static_cast<int>(Win().GroupButton(b).Left()), onScreen.groupButtons[static_cast<size_t>(b)].x) << b;
    EXPECT_EQ(static_cast<int>(Win().GroupButton(b).Top()), onScreen.groupButtons[static_cast<size_t>(b)].y) << b;
  }
  for (int r = 0; r < kServerSelRoomButtons; ++r) {
    EXPECT_EQ(static_cast<int>(Win().RoomButton(r).Left()), onScreen.rooms[static_cast<size_t>(r)].x) << r;
    EXPECT_EQ(static_cast<int>(Win().RoomButton(r).Top()), onScreen.rooms[static_cast<size_t>(r)].y) << r;
    EXPECT_EQ(static_cast<int>(Win().LoadBar(r).Bar().Left()), onScreen.loadBars[static_cast<size_t>(r)].x) << r;
    EXPECT_EQ(static_cast<int>(Win().LoadBar(r).Bar().Top()), onScreen.loadBars[static_cast<size_t>(r)].y) << r;
  }
  // Fixed points of the layout, for a window at (x, y).
  const int x = Win().X();
  const int y = Win().Y();
  const int wh = Win().GetHeight();
  const int dh = Win().DescriptionBox().GetHeight();
  EXPECT_EQ(onScreen.groupButtons[0].x, x + (465 - 108) / 2);
  EXPECT_EQ(onScreen.groupButtons[0].y, y + wh - dh - 26 - 5);
  EXPECT_EQ(onScreen.groupButtons[1].y, y + wh - 11 * 26 - dh - 10);
  EXPECT_EQ(onScreen.groupButtons[10].y, onScreen.groupButtons[1].y + 9 * 26);
  EXPECT_EQ(onScreen.groupButtons[11].x, x + 56 + 108 + 193);
  EXPECT_EQ(onScreen.rooms[0].x, x + 108 + 28);
  EXPECT_EQ(onScreen.rooms[0].y, onScreen.groupButtons[1].y);
  EXPECT_EQ(static_cast<int>(Win().GroupMarker(0).Left()), x + 108 - 1) << "marker A beside button 1, offset (1, 2)";
  EXPECT_EQ(static_cast<int>(Win().ColumnFrame(0).Left()), x - 8);
}

struct ColumnCase {
  std::string name;
  int rooms;
  int shift;  // how far the column moves up
};

class ServerSelWinColumnTest : public ServerSelWinFixture, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ServerSelWinColumnTest, ALongRoomColumnGrowsUpwardsAndOnlySixteenRoomsGetButtons) {
  const ColumnCase& c = GetParam();
  DefineSampleGroups();
  std::vector<RoomSpec> rooms;
  for (int i = 0; i < c.rooms; ++i) rooms.push_back({i, i * 7, ""});
  Receive(rooms);
  Click(Win().GroupButton(1));
  EXPECT_EQ(Win().RoomCount(), c.rooms);
  const int top = static_cast<int>(Win().GroupButton(1).Top());
  EXPECT_EQ(static_cast<int>(Win().RoomButton(0).Top()), top - c.shift);
  EXPECT_EQ(LayoutServerSelWin(0, 0, 512, 52, c.rooms).rooms[0].y,
            LayoutServerSelWin(0, 0, 512, 52, 0).rooms[0].y - c.shift);
  for (int r = 0; r < kServerSelRoomButtons; ++r) {
    EXPECT_EQ(Win().RoomButton(r).IsShown(), r < c.rooms) << r;
    EXPECT_EQ(Win().LoadBar(r).Bar().IsShown(), r < c.rooms) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ServerSelWinColumnTest,
                         ::testing::Values(ColumnCase{"NineRooms", 9, 0}, ColumnCase{"TenRooms", 10, 0},
                                           ColumnCase{"ElevenRooms", 11, 26},
                                           ColumnCase{"SeventeenRoomsShiftByTheFullCount", 17, 17 * 26 - 260}),
                         test::CaseName());

TEST_F(ServerSelWinFixture, RoomButtonsCarryTheRoomNamesColoursByTypeAndLoadBars) {
  DefineSampleGroups();
  Receive({{20, 10, ""}, {21, 100, ""}, {40, 130, ""}, {41, 60, ""}});
  Click(Win().GroupButton(11));
  ASSERT_EQ(Win().RoomCount(), 2);
  ASSERT_NE(Win().RoomButton(0).Text(), nullptr);
  EXPECT_EQ(*Win().RoomButton(0).Text(), "Boreal-1 Aberto");
  EXPECT_EQ(*Win().RoomButton(1).Text(), "Boreal-2(Sem PvP) Cheio");
  EXPECT_EQ(Win().RoomButton(0).TextColor(), 0xFFE2E2E2u);
  EXPECT_EQ(Win().RoomButton(1).TextColor(), 0xFF79FFFFu) << "non-PvP rooms are drawn in their own colour";
  EXPECT_FLOAT_EQ(Win().LoadBar(0).Bar().Width(), 16.0f);
  EXPECT_FLOAT_EQ(Win().LoadBar(1).Bar().Width(), 160.0f);
  EXPECT_TRUE(Win().GroupMarker(1).IsShown());
  EXPECT_FALSE(Win().GroupMarker(0).IsShown());

  Click(Win().GroupButton(0));
  EXPECT_FALSE(Win().GroupButton(11).checked != 0) << "the previous group button is unchecked";
  EXPECT_TRUE(Win().GroupButton(0).checked != 0);
  EXPECT_EQ(*Win().RoomButton(0).Text(), "Ceu-1(Gold PVP) Fechado");
  EXPECT_EQ(Win().RoomButton(0).TextColor(), 0xFF00B4FFu);
  EXPECT_FLOAT_EQ(Win().LoadBar(0).Bar().Width(), 160.0f) << "loads above 100 fill the bar";
  EXPECT_TRUE(Win().GroupMarker(0).IsShown());
  EXPECT_FALSE(Win().GroupMarker(1).IsShown());
}

TEST_F(ServerSelWinFixture, AGroupClickSelectsItAndKeepsItAcrossListsByItsButton) {
  DefineSampleGroups();
  Receive({{0, 10, ""}, {20, 10, ""}});
  EXPECT_EQ(Win().SelectedGroupIndex(), -1);
  Click(Win().GroupButton(1));
  EXPECT_EQ(Win().SelectedGroupIndex(), 1);
  ASSERT_NE(Win().SelectedGroup(), nullptr);
  EXPECT_EQ(Win().SelectedGroup()->name, "Aurora");

  // A new list rebuilds the groups: the selection is found again by its button.
  ReceiveRooms({{0, 50, ""}, {1, 10, ""}, {20, 10, ""}});
  Win().RefreshList();
  ASSERT_NE(Win().SelectedGroup(), nullptr);
  EXPECT_EQ(Win().SelectedGroup()->name, "Aurora");
  EXPECT_EQ(Win().RoomCount(), 2);

  // An empty list clears the selection and counters; the buttons stay as they were.
  ReceiveRooms({});
  Win().RefreshList();
  EXPECT_EQ(Win().SelectedGroup(), nullptr);
  EXPECT_EQ(Win().RoomCount(), 0);
  EXPECT_TRUE(Win().GroupButton(1).IsShown());
  Click(Win().RoomButton(0));
  EXPECT_EQ(network::PendingServerChoice(), network::kNoServerChosen);
}

struct RoomClickCase {
  std::string name;
  int load;
  bool connects;
  int popup;  // 0: none
};

class ServerSelWinRoomClickTest : public ServerSelWinFixture, public ::testing::WithParamInterface<RoomClickCase> {};

TEST_P(ServerSelWinRoomClickTest, AnOpenRoomIsChosenAFullOneOpensItsPopupAClosedOneDoesNothing) {
  const RoomClickCase& c = GetParam();
  DefineSampleGroups();
  Receive({{0, 30, ""}, {5, c.load, ""}});
  Click(Win().GroupButton(1));
  GetPendingAutoLogin() = PendingAutoLogin{true, 5, "someone", "pw"};
  Click(Win().RoomButton(1));

  CServerListManager& servers = CServerListManager::GetInstance();
  if (c.connects) {
    EXPECT_EQ(network::PendingServerChoice(), 5) << "the server choice went out with the room's code";
    EXPECT_NE(ConfigText().find("Last=5"), std::string::npos) << ConfigText();
    EXPECT_EQ(clientconfig::ReadConfigIntCached("SERVERSEL", "Last", -1), 5);
    EXPECT_FALSE(Win().IsShown());
    EXPECT_EQ(servers.GetSelectServerNumber(), 6);
    EXPECT_EQ(servers.GetSelectServerName(), "Aurora-6 Aberto");
    EXPECT_FALSE(GetPendingAutoLogin().ready) << "a room click drops a pending automatic login";
  } else {
    EXPECT_EQ(network::PendingServerChoice(), network::kNoServerChosen);
    EXPECT_EQ(ConfigText().find("Last="), std::string::npos);
    EXPECT_TRUE(Win().IsShown());
    EXPECT_EQ(servers.GetSelectServerNumber(), -1);
    EXPECT_TRUE(GetPendingAutoLogin().ready);
  }
  EXPECT_EQ(manager.MsgWin().IsShown(), c.popup != 0);
  if (c.popup != 0) {
    EXPECT_EQ(manager.MsgWin().Code(), c.popup);
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, ServerSelWinRoomClickTest,
                         ::testing::Values(RoomClickCase{"Open99", 99, true, 0}, RoomClickCase{"Full100", 100, false, 99},
                                           RoomClickCase{"Full127", 127, false, 99},
                                           RoomClickCase{"Closed128", 128, false, 0}),
                         test::CaseName());

TEST_F(ServerSelWinFixture, TheRoomIsRememberedAlsoWithRememberOff) {
  folder_.WriteText("Data/Custom/config.ini", "[SERVERSEL]\nRemember=0\nLast=3\n");
  DefineSampleGroups();
  Receive({{0, 30, ""}});
  Click(Win().GroupButton(1));
  Click(Win().RoomButton(0));
  EXPECT_EQ(network::PendingServerChoice(), 0);
  EXPECT_NE(ConfigText().find("Last=0"), std::string::npos) << ConfigText();
  EXPECT_NE(ConfigText().find("Remember=0"), std::string::npos) << ConfigText();
}

class ServerSelWinSavedLoginTest : public ServerSelWinFixture {
 protected:
  void SetUp() override {
    GetSavedAccounts().Add("halfdan", "pw1", true);
    GetSavedAccounts().Add("ingrid", "pw2", true);
    DefineSampleGroups();
  }
  // The first row of the saved-login panel beside the rooms of a selected left-column group.
  PanelRect Row(int row) {
    const float x = Win().RoomButton(0).Right() + 76.0f;
    const float y = Win().RoomButton(0).Top();
    const SavedLoginLayout layout = LayoutSavedLoginList(x, y, true, GetSavedAccounts().Count());
    return SavedLoginRow(layout, row);
  }
  void ClickRow(int row, bool deleteBox) {
    const PanelRect rect = deleteBox ? SavedLoginDeleteBox(Row(row)) : Row(row);
    Click(static_cast<int>(rect.x + rect.w / 2), static_cast<int>(rect.y + rect.h / 2));
  }
};

TEST_F(ServerSelWinSavedLoginTest, AnEntryClickLogsInThroughThePreferredOpenRoom) {
  clientconfig::GetConfigIntCache()["SERVERSEL|Last"] = 2;
  Receive({{0, 30, ""}, {2, 40, ""}});
  Click(Win().GroupButton(1));
  ClickRow(1, false);
  EXPECT_EQ(network::PendingServerChoice(), 2) << "the remembered open room";
  const PendingAutoLogin& pending = GetPendingAutoLogin();
  EXPECT_TRUE(pending.ready);
  EXPECT_EQ(pending.account, "ingrid");
  EXPECT_EQ(pending.password, "pw2");
  EXPECT_EQ(pending.tick, clock_.tickCount);
  EXPECT_FALSE(Win().IsShown());
  EXPECT_EQ(Win().SelectedGroupIndex(), 1);
}

TEST_F(ServerSelWinSavedLoginTest, WithEveryRoomFullAnEntryClickOpensPopup99AndLeavesThePendingLogin) {
  Receive({{0, 100, ""}, {1, 120, ""}});
  Click(Win().GroupButton(1));
  ClickRow(0, false);
  EXPECT_EQ(network::PendingServerChoice(), network::kNoServerChosen);
  EXPECT_TRUE(manager.MsgWin().IsShown());
  EXPECT_EQ(manager.MsgWin().Code(), kPopupRoomFull);
  EXPECT_FALSE(GetPendingAutoLogin().ready);
  EXPECT_TRUE(GetPendingAutoLogin().account.empty());
}

TEST_F(ServerSelWinSavedLoginTest, TheDeleteBoxRemovesTheEntryOnly) {
  Receive({{0, 30, ""}});
  Click(Win().GroupButton(1));
  ClickRow(0, true);
  ASSERT_EQ(GetSavedAccounts().Count(), 1);
  EXPECT_EQ(GetSavedAccounts().GetEntries()[0].account, "ingrid");
  EXPECT_EQ(network::PendingServerChoice(), network::kNoServerChosen);
  EXPECT_TRUE(Win().IsShown());
}

TEST_F(ServerSelWinSavedLoginTest, TheWindowClaimsTheCursorOverThePanelOutsideItsRectangle) {
  Receive({{0, 30, ""}});
  Click(Win().GroupButton(1));
  const PanelRect row = Row(0);
  const int px = static_cast<int>(row.x + row.w) - 4;
  ASSERT_GT(px, Win().X() + Win().GetWidth());
  Frame(px, static_cast<int>(row.y + 3), false);
  EXPECT_TRUE(Win().CursorInWin(kWinAreaWhole));
  EXPECT_FALSE(Win().CursorInWin(kWinAreaTitle)) << "the window cannot be dragged";
}

struct TimerCase {
  std::string name;
  bool groupChosen;
  int scene;
  bool loginShown;
  bool asks;
};

class ServerSelWinTimerTest : public ServerSelWinFixture, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(ServerSelWinTimerTest, TheDrawingRunsTheListTimerOnlyWhileAGroupShowsInTheLoginScene) {
  const TimerCase& c = GetParam();
  DefineSampleGroups();
  Receive({{0, 30, ""}});
  if (c.groupChosen) Click(Win().GroupButton(1));
  CurrentSceneId = c.scene;
  CWin* login = GetLoginFlowWindows().Window(LoginFlowWindow::kLogin);
  if (c.loginShown) login->Show(true);
  ResetServerListTimer();
  Win().RenderControls();
  EXPECT_EQ(g_listRequestPending, c.asks);
  EXPECT_EQ(g_lastFrameTimeMs > 0.0, c.groupChosen) << "the frame gaps are kept whenever a group shows";
  login->Show(false);
}

INSTANTIATE_TEST_SUITE_P(States, ServerSelWinTimerTest,
                         ::testing::Values(TimerCase{"GroupShown", true, kSceneLogin, false, true},
                                           TimerCase{"NoGroupYet", false, kSceneLogin, false, false},
                                           TimerCase{"LoginWindowUp", true, kSceneLogin, true, false},
                                           TimerCase{"OtherScene", true, kSceneCharacterSelect, false, false}),
                         test::CaseName());

TEST_F(ServerSelWinFixture, EveryRoomRowShowsTheConnectServersRoundTrip) {
  DefineSampleGroups();
  Receive({{0, 30, ""}, {1, 30, ""}});
  Click(Win().GroupButton(1));
  g_pingMs = 85;
  g_listRequestPending = true;  // no request of the timer in the way
  g_lastListRequestTick = clock_.tickCount;
  draw.calls.clear();
  text.calls.clear();
  Win().RenderControls();

  std::vector<ui::kittest::DrawCall> bars;
  ui::kittest::DrawCall colour;
  for (const ui::kittest::DrawCall& call : draw.calls) {
    if (call.kind == "setcolor") colour = call;
    if (call.kind != "rect") continue;
    ui::kittest::DrawCall bar = call;
    bar.r = colour.r;
    bar.g = colour.g;
    bar.b = colour.b;
    bar.a = colour.a;
    bars.push_back(bar);
  }
  ASSERT_EQ(bars.size(), 8u) << "four bars for each of the two rooms";
  for (int row = 0; row < 2; ++row) {
    const float bx = Win().RoomButton(row).Right() + 8.0f;
    const float by = static_cast<float>(static_cast<int>(Win().RoomButton(row).Top()) + kRoomButtonHeight / 2);
    for (int j = 0; j < 4; ++j) {
      const ui::kittest::DrawCall& bar = bars[static_cast<size_t>(row * 4 + j)];
      const float h = 3.0f + 2.5f * static_cast<float>(j);
      EXPECT_FLOAT_EQ(bar.x, bx + 4.0f * static_cast<float>(j));
      EXPECT_FLOAT_EQ(bar.y + bar.h, by + 5.0f) << "bottoms aligned";
      EXPECT_FLOAT_EQ(bar.h, h);
      EXPECT_FLOAT_EQ(bar.w, 3.0f);
      const bool lit = j < 3;  // 85 ms: three yellow bars
      EXPECT_FLOAT_EQ(bar.r, lit ? 1.0f : 0.35f) << row << "/" << j;
      EXPECT_FLOAT_EQ(bar.g, lit ? 0.85f : 0.35f);
      EXPECT_FLOAT_EQ(bar.a, lit ? 0.95f : 0.6f);
    }
  }
  int labels = 0;
  for (const ui::kittest::TextCall& call : text.calls) {
    if (call.text != "85 ms") continue;
    ++labels;
    EXPECT_EQ(call.textColor, 0xFF59D9FFu) << "the bars' colour, opaque";
  }
  EXPECT_EQ(labels, 2);
}

TEST_F(ServerSelWinFixture, AnAllPvpGroupShowsItsThreeNoticeLines) {
  text::MainTextTable().Replace(565, "Linha 1");
  text::MainTextTable().Replace(566, "Linha 2");
  text::MainTextTable().Replace(567, "Linha 3");
  DefineSampleGroups();
  Receive({{0, 30, ""}, {20, 30, ""}});
  const auto noticeLines = [this] {
    std::vector<std::string> lines;
    for (const ui::kittest::TextCall& call : text.calls)
      if (call.text.rfind("Linha", 0) == 0) lines.push_back(call.text + "@" + std::to_string(call.x) + "," + std::to_string(call.y));
    return lines;
  };
  Click(Win().GroupButton(1));
  text.calls.clear();
  Win().RenderControls();
  EXPECT_EQ(noticeLines(), (std::vector<std::string>{"Linha 1@90,104", "Linha 2@90,119", "Linha 3@90,134"}));
  Click(Win().GroupButton(11));  // Boreal has a non-PvP slot
  text.calls.clear();
  Win().RenderControls();
  EXPECT_TRUE(noticeLines().empty());
}

TEST_F(ServerSelWinFixture, WithThePanelOnTheWindowHidesItsControlsAndTakesNoClicks) {
  DefineSampleGroups();
  Receive({{0, 30, ""}});
  Click(Win().GroupButton(1));
  ServerSelectPanelEnabled() = true;
  Win().RefreshList();
  for (int b = 0; b < kServerSelGroupButtons; ++b) EXPECT_FALSE(Win().GroupButton(b).IsShown());
  EXPECT_FALSE(Win().RoomButton(0).IsShown());
  EXPECT_FALSE(Win().ColumnFrame(0).IsShown());
  EXPECT_FALSE(Win().GroupMarker(0).IsShown());
  manager.HideWin(&Win());
  manager.ShowWin(&Win());
  EXPECT_FALSE(Win().GroupButton(1).IsShown()) << "showing the window again keeps its controls hidden";
  Win().GroupButton(11).clicked = 1;
  Win().UpdateWhileActive(16.0);
  EXPECT_EQ(Win().SelectedGroupIndex(), 1);
  draw.calls.clear();
  Win().RenderControls();
  EXPECT_TRUE(draw.calls.empty());
  ServerSelectPanelEnabled() = false;
}

}  // namespace server_sel_win_test
}  // namespace qx::scenes
