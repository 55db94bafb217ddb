// The window system's own requests against a game server on the loopback:
// closing the options window saves the option block, and closing the
// interaction windows with a trade open calls the trade off (head 0x3D,
// plain, no data) before the trade window closes.
#include <gtest/gtest.h>

#include <array>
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
#include "ui/NewUISystem.h"

namespace qx::network {
namespace window_system_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;

// The client's login values and the peer's join result both take this tag, so the two sides agree.
constexpr std::array<uint8_t, 5> kWindowSystemVersionTag = {0x32, 0x33, 0x36, 0x35, 0x3B};

class WindowSystemLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = kWindowSystemVersionTag;
    // Starts from 0 so that the wait for 2 is met by this connection's join answer and not by an
    // earlier value.
    g_iWaitingCode = 0;
    ResetLoginRequestState();
    // Hooks left by another test are dropped first, so only those registered on the next line are
    // in place.
    ui::GetWindowSystemHooks() = ui::WindowSystemHooks{};
    RegisterWindowSystemRequests();
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
  }
  void TearDown() override {
    ui::CNewUISystem::Destroy();
    ui::GetWindowSystemHooks() = ui::WindowSystemHooks{};
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }
  // Copy of the shared login values from before the tag was changed; TearDown writes it back.
  LoginValues saved_;
};

TEST_F(WindowSystemLoopbackTest, TheOptionsSaveOnClosingAndAnOpenTradeIsCalledOff) {
  peer::LoopbackPeer game;
  ASSERT_NE(game.Port(), 0);
  // Two frames are expected, the option block and then the trade's cancel request, in the order
  // the test closes the windows.
  game.Accept().SendBytes(peer::MakeJoinResult(1, 0x0101, kWindowSystemVersionTag)).ReceiveFrames(2);
  game.WaitForClientClose();
  game.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
  g_bGameServerLink = 1;
  ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();

  ui::CNewUISystem& system = *ui::CNewUISystem::GetInstance();
  system.CloseInteractionWindows();  // no trade open: nothing goes out
  system.Show(ui::kOptionWindowId);
  // Hiding the options window is the step that sends the option block, so it must be shown first.
  system.Hide(ui::kOptionWindowId);
  // Opens the trade window directly through the manager, without a trade having been agreed with
  // the server.
  system.GetWindowManager()->ShowInterface(7, true);
  system.CloseInteractionWindows();
  EXPECT_FALSE(system.IsVisible(7));

  ASSERT_TRUE(PumpUntil([&] { return game.Frames().size() >= 2; })) << game.Failure();
  testing::PumpPasses(5);
  g_pNetworkClient->Close();
  ASSERT_TRUE(game.Finish()) << game.Failure();
  const std::vector<peer::PeerFrame> frames = game.Frames();
  // Exactly two frames also shows that the first CloseInteractionWindows, with no trade open, sent
  // nothing.
  ASSERT_EQ(frames.size(), 2u);
  const testing::Bytes options = testing::RemoveRequestFilter(frames[0].body, 3);
  ASSERT_GE(options.size(), 2u);
  EXPECT_EQ(options[0], 0xF3);
  EXPECT_EQ(options[1], kSubSaveGameOptions);
  EXPECT_FALSE(frames[1].enciphered);
  // The whole packet is 3 bytes, which is also the value of its length byte: type, length and
  // head, with no data after them.
  EXPECT_EQ(frames[1].wire, (testing::Bytes{0xC1, 0x03, 0x3D}));
}

}  // namespace window_system_loopback_test
}  // namespace qx::network
