// The "ServerSelect" panel against a scripted connect server: a release on
// a room element sends that room's choice and a second one while the
// connection runs sends nothing; the arrows and Enter move and choose; a
// remembered room is preselected after a restart; the group keys wrap; the
// document gets the model once and again only when its key changes (one
// push per caret phase); the login view's events reach the login window;
// a modal window drops the events; leaving the scene hides the document.
#include "scenes/login/ServerSelectPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/InputState.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ConnectServerRequests.h"
#include "platform/WebPageOpener.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/ServerSelWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/net/NetTestSupport.h"
#include "tests/scenes/BasicLoginFlowScope.h"
#include "tests/scenes/ServerSelTestSupport.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/support/TempRegistry.h"
#include "platform/RegistryStore.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"

namespace qx::network {
namespace server_select_panel_test {

using testing::PumpPasses;
namespace peer = qx::test;
namespace sel = qx::scenes::serverseltest;
using scenes::kServerSelectDocument;
using scenes::kServerSelectModel;

// Runs the panel over a link to a scripted peer, with its document calls recorded instead of
// drawn. Every test starts with the server list window shown, remembering switched off, and two
// groups holding three rooms. Much of what the panel reads is global, so SetUp and TearDown both
// reset it; a test that changes another global has to put that back itself.
class ServerSelectPanelTest : public testing::NetLinkTest {
 protected:
  // The order matters: the login windows are created after the manager's old ones are released,
  // the groups are defined before the rooms that belong to them arrive, and the list window is
  // shown last, once it exists and has something to list.
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    folder_.WriteText("Data/Custom/config.ini", "[SERVERSEL]\nRemember=0\n");
    // Cleared after the file is written, so that a value cached by an earlier test cannot answer
    // in place of Remember=0.
    clientconfig::ClearConfigIntCache();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), 800, 600);
    world::CInput::GetInstance().textInputFocus = 0;
    scenes::CServerListManager::GetInstance().ResetForTest();
    scenes::ResetServerListTimer();
    scenes::ResetServerSelectPanel();
    sel::SetRoomStateTexts();
    ResetServerChoice();
    scenes::ServerSelectPanelEnabled() = true;
    scenes::CurrentSceneId = scenes::kSceneLogin;
    manager().ReleaseAll();
    manager().ResetState();
    manager().CreateLoginWindows();
    clock_.nowMs = 50000.0;
    // Aurora (sort key 0): rooms 0 (load 60) and 1 (load 20); Boreal (sort key 1): room 20 (load 10).
    sel::DefineGroups({{0, "Aurora", 0, 0, {}}, {1, "Boreal", 1, 1, {}}});
    // Room 20 has the lowest load of all (10), but it is in Boreal. Within Aurora the lowest is
    // room 1 (20 against 60), so a preselected "Aurora-2" shows that the recommendation is made
    // within the group.
    sel::ReceiveRooms({{0, 60, ""}, {1, 20, ""}, {20, 10, ""}});
    ShowServerList();
  }
  void TearDown() override {
    manager().ReleaseAll();
    manager().ResetState();
    scenes::ServerSelectPanelEnabled() = false;
    scenes::ResetServerSelectPanel();
    scenes::CServerListManager::GetInstance().ResetForTest();
    clientconfig::ClearConfigIntCache();
    scenes::CurrentSceneId = scenes::kSceneNone;
    // The login view test installs a launcher that holds a reference to a local vector, so it must
    // not outlive that test.
    client::platform::SetProgramLauncher(nullptr);
    ReleaseKeys();
    NetLinkTest::TearDown();
  }
  static scenes::CUIMng& manager() { return scenes::CUIMng::GetInstance(); }
  static scenes::CWin& Window(scenes::LoginFlowWindow which) { return *scenes::GetLoginFlowWindows().Window(which); }
  static void ShowServerList() { manager().ShowWin(&Window(scenes::LoginFlowWindow::kServerSel)); }
  // One frame: the key table advances with the keys held, then the panel runs.
  void PanelFrame(std::vector<int> keys = {}, bool loginScene = true) {
    // The keys go down before the table advances, so the panel sees them as pressed in this frame.
    // They are released and the table advanced again afterwards, which makes the same key in the
    // next call a fresh press: two calls with 39 are two moves to the right.
    for (int vk : keys) {
      client::GetInputState().SetKey(vk, true);
      // Enter is given both as a key state and as an arrived character; the arrows need the key
      // state alone.
      if (vk == 13) client::EnterCharArrived = true;
    }
    ui::UpdateKeyStates();
    scenes::UpdateServerSelectDocument(loginScene);
    ReleaseKeys();
  }
  static void ReleaseKeys() {
    // Enter, Left, Up, Right and Down. A test that holds some other key must add it here, or it
    // stays down for the following frames and tests.
    for (int vk : {13, 37, 38, 39, 40}) client::GetInputState().SetKey(vk, false);
    ui::UpdateKeyStates();
  }
  const qxrml::Data& Value(const char* key) { return documents_.Value(kServerSelectModel, key); }
  std::string SelectedRoomName() {
    // The model's "Rooms" holds the rooms of the selected group only. An empty result means that
    // none of them is marked as selected.
    for (const qxrml::Data& room : Value("Rooms").array)
      if (room.object.at("Selected").boolValue) return room.object.at("Name").string;
    return "";
  }
  // A connect server that takes what the client sends until it closes.
  void LinkTo(peer::LoopbackPeer& connect) {
    // The script is laid down before the peer starts. A failed ASSERT in this helper ends the
    // helper and not the calling test, which would go on without a link.
    connect.Accept().ReceiveFrames(1).WaitForClientClose();
    connect.Start();
    ASSERT_EQ(ConnectToServer("127.0.0.1", connect.Port()), 1);
  }
  // The server choices the connect server received (the timed list requests aside).
  std::vector<peer::Bytes> Unlink(peer::LoopbackPeer& connect) {
    // The passes let queued requests go out before the link is closed. The close is what the
    // peer's script waits for, so Finish has to come after it.
    PumpPasses(20);
    g_pNetworkClient->Close();
    EXPECT_TRUE(connect.Finish()) << connect.Failure();
    std::vector<peer::Bytes> choices;
    for (const peer::PeerFrame& frame : connect.Frames())
      if (frame.wire != peer::ExpectedServerListRequest()) choices.push_back(frame.wire);
    return choices;
  }

  peer::RecordingPanelDocuments documents_;
  qx::test::BasicLoginFlowScope loginFlow_;
  // Only its address matters: it gives the input object a window handle without a real window.
  int inputWindow_ = 0;
};

TEST_F(ServerSelectPanelTest, AReleaseOnARoomSendsItsCodeAndASecondOneDuringTheConnectionNothing) {
  peer::LoopbackPeer connect;
  LinkTo(connect);
  PanelFrame();
  ASSERT_EQ(documents_.opens, 1);
  EXPECT_EQ(documents_.shows, std::vector<std::string>{"ServerSelect show"});
  EXPECT_EQ(SelectedRoomName(), "Aurora-2") << "the recommended room (lowest load) of the first group";
  EXPECT_TRUE(Value("Rooms").array.at(1).object.at("Recommended").boolValue);

  // A room element's id is the room's code in decimal, so "0" is Aurora-1 and not the preselected
  // Aurora-2.
  ASSERT_TRUE(documents_.Click(kServerSelectDocument, "0"));
  PanelFrame();
  EXPECT_FALSE(Window(scenes::LoginFlowWindow::kServerSel).IsShown()) << "the choice hides the classic window";
  // The list manager's number is 1 where the panel's code is 0, so the two must not be used for
  // one another.
  EXPECT_EQ(scenes::CServerListManager::GetInstance().GetSelectServerNumber(), 1);
  EXPECT_EQ(scenes::GetServerSelectPanelState().selectedRoomCode, 0);
  EXPECT_TRUE(scenes::GetServerSelectPanelState().connectStartTick != 0);

  ShowServerList();  // the window back in the same frame (a slow answer), the connection still running
  // Set together with the shown window, so that the next frame finds the list already standing and
  // not newly opened.
  scenes::GetServerSelectPanelState().wasVisible = true;
  // Three more attempts follow while the connection runs: another room, the connect button, and
  // Enter in the same frame as that button. Each would send a request if the running connection
  // did not hold it back.
  documents_.Click(kServerSelectDocument, "1");
  PanelFrame();
  documents_.Click(kServerSelectDocument, "connect");
  PanelFrame({13});
  EXPECT_TRUE(Value("Connecting").boolValue);
  EXPECT_EQ(Value("ConnectText").string, "Conectando...");

  // Room 1 was clicked as well, so a list with room 0 alone proves both that the first choice was
  // sent and that the later ones were dropped.
  EXPECT_EQ(Unlink(connect), std::vector<peer::Bytes>{peer::ExpectedServerAddressRequest(0)}) << "one choice only";
}

TEST_F(ServerSelectPanelTest, ArrowsMoveThroughRoomsAndGroupsAndEnterChooses) {
  peer::LoopbackPeer connect;
  LinkTo(connect);
  PanelFrame();
  // The selection starts at Aurora-2, the recommended room and the last of its group, so a single
  // Down is enough to test the wrap.
  PanelFrame({40});
  EXPECT_EQ(SelectedRoomName(), "Aurora-1") << "Down from the last room wraps to the first";
  PanelFrame({38});
  EXPECT_EQ(SelectedRoomName(), "Aurora-2");
  PanelFrame({39});
  EXPECT_TRUE(Value("Groups").array.at(1).object.at("Selected").boolValue);
  EXPECT_EQ(SelectedRoomName(), "Boreal-1");
  PanelFrame({39});
  EXPECT_TRUE(Value("Groups").array.at(0).object.at("Selected").boolValue) << "Right from the last group wraps";
  PanelFrame({37});
  EXPECT_TRUE(Value("Groups").array.at(1).object.at("Selected").boolValue) << "Left from the first wraps";
  PanelFrame({13});
  EXPECT_FALSE(Window(scenes::LoginFlowWindow::kServerSel).IsShown());
  // The keys end on Boreal, whose only room has code 20. Neither Aurora room could produce this
  // request, so Enter took the selection that the arrows had made.
  EXPECT_EQ(Unlink(connect), std::vector<peer::Bytes>{peer::ExpectedServerAddressRequest(20)});
}

TEST_F(ServerSelectPanelTest, ARememberedRoomIsPreselectedAfterARestartAndTheSwitchWritesTheSetting) {
  PanelFrame();
  // Group elements carry the prefix "grp:" before the group's index, which keeps them apart from
  // the bare numbers of the rooms. Choosing Boreal moves the selection to room 20, away from the
  // recommended default.
  documents_.Click(kServerSelectDocument, "grp:1");
  PanelFrame();
  documents_.Click(kServerSelectDocument, "remember");
  PanelFrame();
  // The fallback of -1 is neither a switch value nor a room code, so a setting that was never
  // written cannot pass for a stored one.
  EXPECT_EQ(clientconfig::ReadConfigIntCached("SERVERSEL", "Remember", -1), 1);
  EXPECT_EQ(clientconfig::ReadConfigIntCached("SERVERSEL", "Last", -1), 20) << "the selected room, written at once";
  EXPECT_TRUE(Value("RememberOn").boolValue);

  // A new run: the panel forgets its selection, the settings keep the room.
  scenes::ResetServerSelectPanel();
  // The recorder still counts the document as visible from before the reset; a new run starts with
  // nothing on the screen.
  documents_.visible.clear();
  PanelFrame();
  // Without the stored room this would be Aurora-2, the recommended room of the first group.
  EXPECT_EQ(SelectedRoomName(), "Boreal-1");
  EXPECT_TRUE(Value("Groups").array.at(1).object.at("Selected").boolValue) << "the group comes from the room";

  documents_.Click(kServerSelectDocument, "remember");
  PanelFrame();
  EXPECT_EQ(clientconfig::ReadConfigIntCached("SERVERSEL", "Remember", -1), 0);
  // Switching the setting off writes Remember=0 and leaves the last room's code in place.
  EXPECT_EQ(clientconfig::ReadConfigIntCached("SERVERSEL", "Last", -1), 20);
}

// The list alone has no focused box, so the caret's phases pass it by; the
// caret's own blink is held by the model's test.
TEST_F(ServerSelectPanelTest, TheModelIsPushedOnlyWhenItsKeyChanges) {
  // With phases of 500 ms counted from zero, the first step reaches 53000 and enters a new phase,
  // and the sixth, at 53500, enters the next. Both changes fall within the counted frames, so zero
  // pushes shows that the phase is left out of the key while no box has the focus.
  clock_.nowMs = 52900.0;
  PanelFrame();
  ASSERT_EQ(documents_.opens, 1);
  for (int i = 0; i < 5; ++i) {
    clock_.nowMs += 100.0;
    PanelFrame();
  }
  EXPECT_EQ(documents_.pushes, 0) << "a caret phase change in 500 ms, and no box to blink in";
  clock_.nowMs += 100.0;
  PanelFrame();
  EXPECT_EQ(documents_.pushes, 0);
  // The ping is part of the key, so this change alone brings one push. The document stays open and
  // is not opened a second time.
  scenes::g_pingMs = 90;
  PanelFrame();
  EXPECT_EQ(documents_.pushes, 1);
  EXPECT_EQ(Value("PingState").intValue, 1);
  EXPECT_EQ(Value("PingText").string, "90");
  EXPECT_EQ(documents_.opens, 1);
}

// Frames that change nothing leave the standing list as it is; a list the
// servers change under it (a room's load, a room arriving, the list cleared)
// is shown on the next frame, with no input between.
TEST_F(ServerSelectPanelTest, AStandingRoomListShowsTheListTheServersChangeUnderIt) {
  struct Case {
    const char* what;
    std::vector<sel::RoomSpec> rooms;
    size_t roomsShown;
    const char* secondLoad;
  };
  // The second room is the one checked. In the first case its load goes from 20 to 55; in the
  // second, room 2 joins Aurora behind it, so it keeps 20% while the count grows to 3. Room 20 is
  // never counted, as Boreal is not the selected group.
  const Case cases[] = {
      {"a room's load", {{0, 60, ""}, {1, 55, ""}, {20, 10, ""}}, 2, "55%"},
      {"a room arriving", {{0, 60, ""}, {1, 20, ""}, {2, 30, ""}, {20, 10, ""}}, 3, "20%"},
      {"the list emptied", {}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case begins from the same list, because the one before leaves its own behind: three
    // rooms after the second case, for example.
    sel::ReceiveRooms({{0, 60, ""}, {1, 20, ""}, {20, 10, ""}});
    PanelFrame();
    PanelFrame();
    ASSERT_EQ(Value("Rooms").array.size(), 2u);
    // The recorder's count runs on through all the cases, so it is compared with its value just
    // before the idle frame and not with a fixed number.
    const int pushes = documents_.pushes;
    PanelFrame();
    EXPECT_EQ(documents_.pushes, pushes) << "a frame that changes nothing pushes nothing";
    sel::ReceiveRooms(c.rooms);
    PanelFrame();
    EXPECT_EQ(Value("Rooms").array.size(), c.roomsShown);
    // The emptied list has no second element, and at(1) would throw there.
    if (c.roomsShown > 1) {
      EXPECT_EQ(Value("Rooms").array.at(1).object.at("Load").string, c.secondLoad);
    }
  }
}

TEST_F(ServerSelectPanelTest, AModalWindowDropsEventsAndLeavingTheSceneHidesTheDocument) {
  PanelFrame();
  manager().PopUpMsgWin(scenes::kPopupRoomFull);
  // The click arrives while the message box is open, and the next frame has to consume it. If it
  // were only kept waiting, closing the box would select Boreal, which the check after HideWin
  // would catch.
  documents_.Click(kServerSelectDocument, "grp:1");
  PanelFrame();
  EXPECT_TRUE(Value("Locked").boolValue);
  manager().HideWin(&manager().MsgWin());
  PanelFrame();
  EXPECT_TRUE(Value("Groups").array.at(0).object.at("Selected").boolValue) << "the dropped click is not replayed";

  // The server list window is still shown here; the scene flag alone makes the panel hide its
  // document and become inactive.
  PanelFrame({}, false);
  EXPECT_EQ(documents_.shows.back(), "ServerSelect hide");
  EXPECT_FALSE(scenes::GetServerSelectPanelState().active);
  PanelFrame();
  EXPECT_EQ(documents_.shows.back(), "ServerSelect show") << "back in the scene, opened again";
}

TEST_F(ServerSelectPanelTest, TheLoginViewsEventsReachTheLoginWindowAndItsFlagsFallBack) {
  std::vector<std::vector<std::string>> launched;
  // The launcher only notes its arguments and reports success, so no program is started by the
  // test.
  client::platform::SetProgramLauncher([&launched](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  // The first address has a query and a semicolon, which must come through the settings file whole
  // and not be cut off as a comment. The second has a scheme that may not be opened.
  folder_.WriteText("Data/Custom/config.ini",
                    "[SERVERSEL]\nRemember=0\n[WEB]\nAuth=https://example.invalid/reset?a=1;b\nRules=file:///etc/passwd\n");
  PanelFrame();
  // Swapping the two windows is what changes the view: the same document then shows the login form
  // in place of the list.
  manager().HideWin(&Window(scenes::LoginFlowWindow::kServerSel));
  manager().ShowWin(&Window(scenes::LoginFlowWindow::kLogin));
  PanelFrame();
  EXPECT_TRUE(Value("LoginView").boolValue);
  EXPECT_TRUE(Value("LoginOpen").boolValue);

  documents_.Click(kServerSelectDocument, "login-eye");
  PanelFrame();
  EXPECT_TRUE(Value("ShowPass").boolValue);
  EXPECT_TRUE(Value("FocusPass").boolValue) << "the eye focuses the password box";
  documents_.Click(kServerSelectDocument, "login-profiles");
  PanelFrame();
  EXPECT_TRUE(scenes::GetServerSelectPanelState().profilesOpen);

  documents_.Click(kServerSelectDocument, "login-forgot");
  PanelFrame();
  documents_.Click(kServerSelectDocument, "rules");
  PanelFrame();
  // Both links were clicked, but only one launch was recorded. The address is a separate argument
  // and not part of a command line, so its semicolon has no special meaning.
  ASSERT_EQ(launched.size(), 1u) << "the file address is refused";
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.invalid/reset?a=1;b"}));
  EXPECT_NE(Log().find("Refused to open a web page"), std::string::npos);

  manager().HideWin(&Window(scenes::LoginFlowWindow::kLogin));
  PanelFrame();
  // Hiding the login window clears the shown password and the open account list, so the next
  // opening does not inherit them.
  EXPECT_FALSE(Value("ShowPass").boolValue);
  EXPECT_FALSE(scenes::GetServerSelectPanelState().profilesOpen);
}

// The accounts a past run saved are the list the login view offers: the
// registry holds them when the client starts, and the list opened from the
// view names each.
TEST_F(ServerSelectPanelTest, TheLoginViewOffersTheAccountsThePastRunSaved) {
  // It has to stand before the write and the reload, so that both work on the temporary store.
  test::TempRegistry registry;
  ASSERT_TRUE(client::platform::GetRegistry().WriteMultiString(scenes::kSavedLoginKey, "Accounts", {"demo"}));
  // The account list belongs to the whole process and may have been filled before this test; the
  // reload stands for the read at a client's start.
  scenes::GetSavedAccounts().Reload();
  PanelFrame();
  manager().HideWin(&Window(scenes::LoginFlowWindow::kServerSel));
  manager().ShowWin(&Window(scenes::LoginFlowWindow::kLogin));
  PanelFrame();
  documents_.Click(kServerSelectDocument, "login-profiles");
  PanelFrame();
  ASSERT_TRUE(Value("ProfilesOpen").boolValue);
  const std::vector<qxrml::Data>& profiles = Value("Profiles").array;
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].object.at("Name").string, "demo");
  // The temporary registry ends with the test, but the list in memory does not, so it is emptied
  // for the tests that follow.
  scenes::GetSavedAccounts().Clear();
}

TEST(WebPageOpener, OnlyHttpAndHttpsAddressesWithoutBlanksAreOpenable) {
  struct Case {
    const char* address;
    bool ok;
  };
  // The scheme is matched without regard to case, and a host must follow it, so a bare scheme or a
  // third slash is refused. Spaces, line breaks and quotes are refused anywhere in the address. A
  // leading dash is refused too, as a launched program could read it as an option.
  for (const Case& c : {Case{"https://example.invalid/", true}, Case{"HTTP://example.invalid/a?b=c&d", true},
                        Case{"https://", false}, Case{"https:///etc", false}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"https://a.invalid/ x", false},
                        Case{"https://a.invalid/\"$(id)\"", false}, Case{"https://a.invalid/\n", false},
                        Case{"-https://a.invalid", false}, Case{"", false}})
    EXPECT_EQ(client::platform::IsOpenableWebAddress(c.address), c.ok) << c.address;
}

}  // namespace server_select_panel_test
}  // namespace qx::network
