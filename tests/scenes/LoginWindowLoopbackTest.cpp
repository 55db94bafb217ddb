// The account dialog against the game-server script: the typed login goes
// out enciphered, a refused one opens its popup and brings the window back,
// and only the accepted login reaches the saved list.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Preferences.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/MessageWindowPopups.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/ConnectServerRequests.h"
#include "net/requests/LoginRequests.h"
#include "platform/UserSecretKey.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneServiceRegistration.h"
#include "scenes/UIMng.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/net/NetTestSupport.h"
#include "tests/scenes/BasicLoginFlowScope.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "tests/support/TempRegistry.h"
#include "ui/TextInputBox.h"
#include "world/Input.h"

namespace qx::network {
namespace login_window_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;

// Joins the real login windows to a real client socket. The state involved is global, so SetUp
// brings it to a known start and TearDown undoes it, with the original login values kept in
// saved_.
class LoginWindowLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    // Saved before the version tag is changed. The script's join answer carries the same test tag,
    // so client and peer agree on the version.
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    g_iWaitingCode = 0;
    g_iLoginState = 0;
    ResetServerChoice();
    ResetLoginRequestState();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), 800, 600);
    client::g_Preferences.SaveAccount = 1;
    client::g_Preferences.AccountId = {};
    // Set before CreateLoginWindows, since the login window takes up the switch and the remembered
    // account when it is created.
    scenes::SavedLoginSwitch() = true;
    scenes::GetSavedAccounts().Clear();
    scenes::CUIMng& manager = scenes::CUIMng::GetInstance();
    manager.ReleaseAll();
    manager.ResetState();
    manager.CreateLoginWindows();
    // Lets the network code open popups in the window manager. It is connected after the windows
    // exist and taken off first in TearDown, so no answer can open a popup in windows already
    // released.
    SetMessagePopupOpener(&scenes::OpenMessagePopup);
  }
  void TearDown() override {
    SetMessagePopupOpener(nullptr);
    scenes::CUIMng::GetInstance().ReleaseAll();
    scenes::CUIMng::GetInstance().ResetState();
    scenes::GetSavedAccounts().Clear();
    std::remove(client::platform::UserSecretKeyPath().c_str());
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    g_iLoginState = 0;
    NetLinkTest::TearDown();
  }
  static scenes::CLoginWin& Login() {
    return *static_cast<scenes::CLoginWin*>(scenes::GetLoginFlowWindows().Window(scenes::LoginFlowWindow::kLogin));
  }
  static void Type(const char* account, const char* password) {
    Login().GetAccountBox()->SetText(account);
    Login().GetPasswordBox()->SetText(password);
  }

  peer::TempRegistry registry_;
  qx::test::BasicLoginFlowScope loginFlow_;
  LoginValues saved_;
  int inputWindow_ = 0;
};

// Follows one connection through a refused and an accepted login: each RequestLogin hides the
// window, the peer's answer arrives while PumpUntil runs, and the wait code shows which state was
// reached. The second attempt uses the same link, without a new connect.
TEST_F(LoginWindowLoopbackTest, ARefusedLoginComesBackThroughItsPopupAndOnlyTheAcceptedOneIsSaved) {
  peer::LoopbackPeer game;
  ASSERT_NE(game.Port(), 0);
  // ReceiveFrames counts from the start of the connection, not from the last step: 1 is the
  // refused login, 2 the accepted one and 3 the keep-alive. The script is complete before Start
  // runs it.
  game.Accept()
      .SendBytes(peer::MakeJoinResult(1, 0x0101, testing::kTestVersionTag))
      .ReceiveFrames(1)
      .SendBytes(peer::MakeLoginResult(0x00))  // wrong password
      .ReceiveFrames(2)
      .SendBytes(peer::MakeLoginResult(0x01))
      .ReceiveFrames(3)  // the keep-alive after the good login
      .WaitForClientClose();
  game.Start();
  scenes::CUIMng& manager = scenes::CUIMng::GetInstance();

  // As the connect server's address answer opens it.
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  // Set by hand because the test calls ConnectToServer itself, without the connect server's answer
  // before it.
  g_bGameServerLink = 1;
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();
  ASSERT_TRUE(Login().IsShown()) << "the join answer shows the login window";

  const std::string wrong = "Wr0ngpass-1";
  Type("player1", wrong.c_str());
  Login().RequestLogin();
  EXPECT_FALSE(Login().IsShown());
  ASSERT_TRUE(PumpUntil([&] { return manager.MsgWin().IsShown(); })) << game.Failure();
  // Login result 0x00 maps to popup 21. Its OK shows the window and puts the wait code back to 2,
  // without which the next RequestLogin would not send.
  EXPECT_EQ(manager.MsgWin().Code(), 21);
  EXPECT_EQ(scenes::GetSavedAccounts().Count(), 0) << "a refused login saves nothing";
  manager.MsgWin().OnOK();
  EXPECT_TRUE(Login().IsShown());
  EXPECT_EQ(g_iWaitingCode, 2);

  const std::string good = "Sw0rdfish-77";
  Type("player1", good.c_str());
  Login().RequestLogin();
  // The accepted answer takes the wait code to 20. Reload then reads the list back from its store,
  // so the comparison covers the password's whole way through writing and reading.
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 20; })) << game.Failure();
  scenes::GetSavedAccounts().Reload();
  ASSERT_EQ(scenes::GetSavedAccounts().Count(), 1);
  EXPECT_EQ(scenes::GetSavedAccounts().GetEntries()[0].account, "player1");
  EXPECT_EQ(scenes::GetSavedAccounts().GetEntries()[0].password, good);

  // The peer receives on its own time, so the test waits for the third frame before it closes;
  // closing at once could end the link with that frame still under way. Close then satisfies the
  // script's last step, and Finish can report the result.
  ASSERT_TRUE(PumpUntil([&] { return game.Frames().size() >= 3; })) << game.Failure();
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_EQ(frames.size(), 3u);
  // Covers the two login requests and leaves out the keep-alive at index 2. The peer's deciphered
  // fields must match what was typed, the wrong password first and the good one second.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(frames[i].wire[0], 0xC3) << "the login request goes out enciphered";
    EXPECT_TRUE(frames[i].deciphered);
    const peer::LoginRequestFields login = peer::ReadLoginRequest(frames[i]);
    ASSERT_TRUE(login.valid);
    EXPECT_EQ(login.account, "player1");
    EXPECT_EQ(login.password, i == 0 ? wrong : good);
  }
  // Both attempts log the account name, and neither password may appear in the log.
  EXPECT_EQ(LogCount("> Try to Login \"player1\"\r\n"), 2);
  EXPECT_EQ(LogCount(wrong), 0);
  EXPECT_EQ(LogCount(good), 0);
}

}  // namespace login_window_loopback_test
}  // namespace qx::network
