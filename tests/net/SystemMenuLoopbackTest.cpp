// The system menu's leave choices against a game server on the loopback: each
// logs its line with a time stamp, saves the macros and the option block and
// sends its log-out kind; with the mix window open only the saving goes out.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/answers/LoginFlowState.h"
#include "net/requests/LoginRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "net/requests/SystemMenuRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/GameServerScript.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/TestCaseName.h"
#include "text/ChatMacros.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/SystemMenuMsgBox.h"

namespace qx::network {
namespace system_menu_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;

// One menu choice with what must follow from it; the event is posted to the menu box as if its
// button had been pressed.
struct LeaveCase {
  std::string name;
  uint32_t event;
  bool mixOpen;
  const char* logLine;
  int logOutKind;  // -1: none goes out
};

class SystemMenuLoopbackTest : public testing::NetLinkTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    // Starts from 0 so that the test's wait for 2 can only be met by this connection's join
    // answer.
    g_iWaitingCode = 0;
    ResetLoginRequestState();
    RegisterSystemMenuRequests();
    // Gives the menu a fixed answer of 0. TearDown puts default hooks back, so the lambda does not
    // stay in place for later tests.
    ui::GetSystemMenuHooks().heroPkLevel = [] { return 0; };
    ui::SetHotKeysBlocked(false);
    // The test finds the warning in the chat log by this exact text.
    text::SetGlobalText(592, "Close the mix window first");
    text::ClearChatMacros();
    // Gives the macro file a known first line to look for after the choice.
    text::SetChatMacro(0, "hello there");
    // The window system is one shared instance, so an old one is dropped before a fresh one is
    // created.
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
  }
  void TearDown() override {
    ui::CNewUISystem::Destroy();
    ui::GetSystemMenuHooks() = ui::SystemMenuHooks{};
    ui::SetHotKeysBlocked(false);
    text::ClearChatMacros();
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }
  // Runs three rounds of the message box manager, so that the event a test has posted is handled
  // and the closed menu is gone before anything is checked.
  static void ManagerFrames() {
    ui::CNewUIMessageBoxMng& manager = ui::CNewUIMessageBoxMng::GetInstance();
    for (int i = 0; i < 3; ++i) {
      manager.UpdateMouseEvent();
      manager.UpdateKeyEvent();
      manager.Update();
    }
  }

  // Copy of the shared login values, taken before SetUp changes the version tag and written back
  // in TearDown.
  LoginValues saved_;
};

TEST_P(SystemMenuLoopbackTest, ALeaveChoiceSavesLogsAndSendsItsKind) {
  const LeaveCase& c = GetParam();
  // The option block is one frame and the log-out request the second, so a choice turned away by
  // the mix window, with kind -1, expects 1.
  const size_t expectedFrames = c.logOutKind < 0 ? 1 : 2;
  peer::LoopbackPeer game;
  ASSERT_NE(game.Port(), 0);
  game.Accept().SendBytes(peer::MakeJoinResult(1, 0x0101, testing::kTestVersionTag)).ReceiveFrames(expectedFrames);
  game.WaitForClientClose();
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  g_bGameServerLink = 1;
  // The choice is made only after the join answer has been handled, which shows as waiting code 2.
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();

  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  // The mix window has to be open before the event is handled, as it is what holds the log-out
  // back.
  if (c.mixOpen) system.Show(ui::kSystemMenuMixWindowId);
  std::unique_ptr<ui::CSystemMenuMsgBoxLayout> layout;
  ui::CSystemMenuMsgBox* box = nullptr;
  ASSERT_TRUE(ui::CreateMessageBox(layout, &box));
  ui::CNewUIMessageBoxMng::GetInstance().PostMsg(box, c.event);
  ManagerFrames();
  EXPECT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().IsEmpty()) << "the menu closes either way";

  ASSERT_TRUE(PumpUntil([&] { return game.Frames().size() >= expectedFrames; })) << game.Failure();
  testing::PumpPasses(5);
  // The peer's script ends by waiting for the client to close, so the link is closed before
  // Finish.
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  ASSERT_EQ(frames.size(), expectedFrames);
  // The option block goes out first for every choice, so frame 0 is checked the same way in all
  // cases.
  const testing::Bytes options = testing::RemoveRequestFilter(frames[0].body, 3);
  ASSERT_GE(options.size(), 2u);
  EXPECT_EQ(options[0], 0xF3);
  EXPECT_EQ(options[1], kSubSaveGameOptions);
  if (c.logOutKind >= 0) {
    ASSERT_TRUE(frames[1].deciphered);
    EXPECT_EQ(testing::RemoveRequestFilter(frames[1].body, 3),
              (testing::Bytes{0xF1, kSubLogOut, static_cast<uint8_t>(c.logOutKind)}));
  }
  // Both flags go with the log-out request: they are set when one is sent and stay clear when the
  // mix window is open.
  EXPECT_EQ(IsLogOutRequested(), c.logOutKind >= 0);
  EXPECT_EQ(ui::AreHotKeysBlocked(), c.logOutKind >= 0);

  const std::string log = Log();
  const size_t at = log.find(c.logLine);
  ASSERT_NE(at, std::string::npos) << log;
  // "YYYY/MM/DD hh:mm" and the line end follow the choice's line.
  const std::string stamp = log.substr(at + std::string(c.logLine).size(), 18);
  // substr returns fewer characters when the log ends early, so the length is checked before
  // single characters are read. The stamp takes 16 characters: index 4 is the slash after the
  // year, 13 the colon after the hour, and the line end starts at 16.
  ASSERT_EQ(stamp.size(), 18u);
  EXPECT_EQ(stamp[4], '/');
  EXPECT_EQ(stamp[13], ':');
  EXPECT_EQ(stamp.substr(16), "\r\n");
  // rfind with position 0 matches only at the very start, so the macro of slot 0 must be the first
  // line of the file.
  EXPECT_EQ(folder_.ReadText("Data/Macro.txt").rfind("hello there\n", 0), 0u);

  const std::vector<ui::ChatLogLine>& lines = ui::GetChatLogWindow()->Lines();
  bool warned = false;
  for (const ui::ChatLogLine& line : lines) warned |= line.text == "Close the mix window first";
  EXPECT_EQ(warned, c.mixOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SystemMenuLoopbackTest,
    ::testing::Values(LeaveCase{"ExitGame", ui::kSystemMenuEventExitGame, false, "> Menu - Exit game. ", 0},
                      LeaveCase{"SwitchCharacter", ui::kSystemMenuEventSwitchCharacter, false,
                                "> Menu - Join with another character. ", 1},
                      LeaveCase{"SwitchServer", ui::kSystemMenuEventSwitchServer, false,
                                "> Menu - Join another server. ", 2},
                      LeaveCase{"SwitchServerWithMixOpen", ui::kSystemMenuEventSwitchServer, true,
                                "> Menu - Join another server. ", -1}),
    test::CaseName());

}  // namespace system_menu_loopback_test
}  // namespace qx::network
