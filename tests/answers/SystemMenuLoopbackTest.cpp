// The system menu's leave choices against a game server on the loopback: each
// logs its line with a time stamp, saves the macros and the option block and
// sends its log-out kind; with the mix window open only the saving goes out.
// The window system's own requests over the same link: closing the options
// window saves the option block, and closing the interaction windows with a
// trade open calls the trade off (head 0x3D, enciphered, no data).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/GameOptionRequests.h"
#include "net/requests/LoginRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/LoopbackPeer.h"
#include "tests/support/TestCaseName.h"
#include "text/ChatMacros.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/SystemMenuRequests.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/hud/HudGameOptionWindows.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/SkillList.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::network {
namespace system_menu_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;

struct LeaveCase {
  std::string name;
  uint32_t event;
  bool mixOpen;
  const char* logLine;
  int logOutKind;  // -1: none goes out
};

// A game server link with the window system made and the requests registered.
class WindowSystemLinkTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    g_iWaitingCode = 0;
    ResetLoginRequestState();
    ui::GetWindowSystemHooks() = ui::WindowSystemHooks{};
    ui::RegisterSystemMenuRequests();
    ui::RegisterWindowSystemRequests();
    ui::GetSystemMenuHooks().heroPkLevel = [] { return 0; };
    ui::SetHotKeysBlocked(false);
    text::SetGlobalText(592, "Close the mix window first");
    text::ClearChatMacros();
    text::SetChatMacro(0, "hello there");
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    // The client's own option windows, as the boot registers them.
    ui::hud::RegisterHudGameOptionWindows();
  }
  void TearDown() override {
    world::GetMixRecipeMgr().SetMixType(0);
    SetGameOptionWindows(nullptr);
    ui::hud::GetHudGameOptionWindows() = ui::hud::HudGameOptionWindows{};
    ui::CNewUISystem::Destroy();
    ui::GetSystemMenuHooks() = ui::SystemMenuHooks{};
    ui::GetWindowSystemHooks() = ui::WindowSystemHooks{};
    ui::SetHotKeysBlocked(false);
    text::ClearChatMacros();
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }
  static void ManagerFrames() {
    ui::CNewUIMessageBoxMng& manager = ui::CNewUIMessageBoxMng::GetInstance();
    for (int i = 0; i < 3; ++i) {
      manager.UpdateMouseEvent();
      manager.UpdateKeyEvent();
      manager.Update();
    }
  }

  // The peer accepts, answers the join and takes the frames; the client joins.
  void Join(peer::LoopbackPeer& game, size_t frames) {
    ASSERT_NE(game.Port(), 0);
    game.Accept().SendBytes(peer::MakeJoinResult(1, 0x0101, testing::kTestVersionTag)).ReceiveFrames(frames);
    game.WaitForClientClose();
    game.Start();
    ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
    g_bGameServerLink = 1;
    ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();
  }
  // The frames once the peer has them all and the link is closed.
  static std::vector<peer::PeerFrame> Finish(peer::LoopbackPeer& game, size_t frames) {
    EXPECT_TRUE(PumpUntil([&] { return game.Frames().size() >= frames; })) << game.Failure();
    testing::PumpPasses(5);
    g_pNetworkClient->Close();
    EXPECT_TRUE(game.Finish()) << game.Failure();
    return game.Frames();
  }

  LoginValues saved_;
};

class SystemMenuLoopbackTest : public WindowSystemLinkTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SystemMenuLoopbackTest, ALeaveChoiceSavesLogsAndSendsItsKind) {
  const LeaveCase& c = GetParam();
  // An open mix window told the server when it opened.
  const size_t first = c.mixOpen ? 1 : 0;
  const size_t expectedFrames = (c.logOutKind < 0 ? 1 : 2) + first;
  peer::LoopbackPeer game;
  Join(game, expectedFrames);
  if (HasFatalFailure()) return;

  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  // A mix whose window opens without the chaos mix menu over it.
  if (c.mixOpen) {
    world::GetMixRecipeMgr().SetMixType(6);
    system.Show(ui::kSystemMenuMixWindowId);
  }
  std::unique_ptr<ui::CSystemMenuMsgBoxLayout> layout;
  ui::CSystemMenuMsgBox* box = nullptr;
  ASSERT_TRUE(ui::CreateMessageBox(layout, &box));
  ui::CNewUIMessageBoxMng::GetInstance().PostMsg(box, c.event);
  ManagerFrames();
  EXPECT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().IsEmpty()) << "the menu closes either way";

  const std::vector<peer::PeerFrame> frames = Finish(game, expectedFrames);
  ASSERT_EQ(frames.size(), expectedFrames);
  const testing::Bytes options = testing::RemoveRequestFilter(frames[first].body, 3);
  ASSERT_GE(options.size(), 2u);
  EXPECT_EQ(options[0], 0xF3);
  EXPECT_EQ(options[1], kSubSaveGameOptions);
  if (c.logOutKind >= 0) {
    ASSERT_TRUE(frames[first + 1].deciphered);
    EXPECT_EQ(testing::RemoveRequestFilter(frames[first + 1].body, 3),
              (testing::Bytes{0xF1, kSubLogOut, static_cast<uint8_t>(c.logOutKind)}));
  }
  EXPECT_EQ(IsLogOutRequested(), c.logOutKind >= 0);
  EXPECT_EQ(ui::AreHotKeysBlocked(), c.logOutKind >= 0);

  const std::string log = Log();
  const size_t at = log.find(c.logLine);
  ASSERT_NE(at, std::string::npos) << log;
  // "YYYY/MM/DD hh:mm" and the line end follow the choice's line.
  const std::string stamp = log.substr(at + std::string(c.logLine).size(), 18);
  ASSERT_EQ(stamp.size(), 18u);
  EXPECT_EQ(stamp[4], '/');
  EXPECT_EQ(stamp[13], ':');
  EXPECT_EQ(stamp.substr(16), "\r\n");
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

TEST_F(WindowSystemLinkTest, TheOptionsSaveOnClosingAndAnOpenTradeIsCalledOff) {
  peer::LoopbackPeer game;
  Join(game, 2);
  if (HasFatalFailure()) return;
  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  system.CloseInteractionWindows();  // no trade open: nothing goes out
  system.Show(ui::kOptionWindowId);
  system.Hide(ui::kOptionWindowId);
  system.GetWindowManager()->ShowInterface(7, true);
  system.CloseInteractionWindows();
  EXPECT_FALSE(system.IsVisible(7));
  const std::vector<peer::PeerFrame> frames = Finish(game, 2);
  ASSERT_EQ(frames.size(), 2u);
  const testing::Bytes options = testing::RemoveRequestFilter(frames[0].body, 3);
  ASSERT_GE(options.size(), 2u);
  EXPECT_EQ(options[0], 0xF3);
  EXPECT_EQ(options[1], kSubSaveGameOptions);
  EXPECT_TRUE(frames[1].enciphered) << "the trade cancel leaves enciphered";
  ASSERT_TRUE(frames[1].deciphered);
  EXPECT_EQ(frames[1].body, (testing::Bytes{0x3D}));
}

// The block the server gave when the character entered goes back unchanged
// when the player closes the option window, read from the windows it was
// put into; a switch the player flipped in between is sent as flipped.
TEST_F(WindowSystemLinkTest, TheOptionWindowSendsBackTheBlockTheServerGaveWithThePlayersChange) {
  assets::CharacterAttribute hero;
  hero.Init();
  hero.skills[0] = 19;
  hero.skills[1] = 20;
  hero.skills[5] = 0x0102;
  assets::CharacterAttribute* const savedHero = assets::CharacterAttr;
  assets::CharacterAttr = &hero;
  std::array<uint8_t, 30> given{};
  given.fill(0xFF);
  given[2] = 0x00, given[3] = 20;     // hot key 1: skill 20
  given[8] = 0x01, given[9] = 0x02;   // hot key 4: skill 0x0102
  given[20] = 0x5A;                   // whisper sound, effects, equipment and objects on
  given[21] = 0, given[22] = 4;       // Q and W on potions of group 14
  given[24] = 0x47;                   // 12 lines at alpha 0.7
  given[26] = 3, given[27] = 0, given[28] = 0, given[29] = 0;
  const testing::Bytes answer = peer::MakeOptionDataFrame(given);
  ASSERT_EQ(DispatchGamePacket(answer[2], answer.data(), static_cast<int>(answer.size()), false), 1);

  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  ui::CNewUIOptionWindow& options = *system.GetOptionWindow();
  EXPECT_TRUE(options.IsWhisperSoundOn());
  EXPECT_FALSE(options.IsAutoAttackOn());
  EXPECT_FALSE(options.IsTerrainOn());
  EXPECT_EQ(ui::hud::GetSkillList()->GetHotKey(4), 5);
  EXPECT_EQ(ui::hud::GetMainFrame()->GetItemHotKeyType(1), 7168 + 4);

  peer::LoopbackPeer game;
  Join(game, 2);
  if (HasFatalFailure()) return;
  system.Show(ui::kOptionWindowId);
  system.Hide(ui::kOptionWindowId);
  options.SetAutoAttack(true);
  system.Show(ui::kOptionWindowId);
  system.Hide(ui::kOptionWindowId);
  const std::vector<peer::PeerFrame> frames = Finish(game, 2);
  assets::CharacterAttr = savedHero;
  ASSERT_EQ(frames.size(), 2u);
  testing::Bytes expected = {0xF3, kSubSaveGameOptions};
  expected.insert(expected.end(), given.begin(), given.end());
  EXPECT_EQ(testing::RemoveRequestFilter(frames[0].body, 3), expected);
  expected[2 + 20] = 0x5B;
  EXPECT_EQ(testing::RemoveRequestFilter(frames[1].body, 3), expected);
}

}  // namespace system_menu_loopback_test
}  // namespace qx::network
