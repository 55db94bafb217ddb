// The login scene's own set-up against a scripted connect server: the first
// move step links to the connection record's address and greets it, and the
// frames that follow carry the hello's answer into the server list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/GameConnection.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/ConnectServerRequests.h"
#include "scenes/LoginScene.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "world/Input.h"
#include "world/LoginSceneArt.h"

namespace qx::network {
namespace login_scene_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;

// Runs the login scene's move step over a loopback socket against a peer that follows a fixed
// script, and checks both directions of the exchange. The fixture puts the scene flags, the window
// manager, the input and the login values, which the scene shares as globals, into a known state
// first and restores or clears most of them afterwards. The test writes the peer's port into the
// login values, calls the move step until services_ has recorded the server list, closes the link,
// and compares the two frames the peer received with the expected bytes.
class LoginSceneLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    g_iWaitingCode = 0;
    ResetServerChoice();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), 800, 600);
    scenes::CUIMng::GetInstance().ReleaseAll();
    scenes::CUIMng::GetInstance().ResetState();
    scenes::CurrentSceneId = scenes::kSceneLogin;
    // While this is true a move step skips the set-up, so it must be false for the first step to
    // connect.
    scenes::LoginSceneReady = false;
    scenes::ConnectionWatch = false;
  }
  void TearDown() override {
    // The set-up loaded the scene's art and built its world.
    world::ReleaseSceneArt();
    scenes::CUIMng::GetInstance().ReleaseAll();
    scenes::CUIMng::GetInstance().ResetState();
    scenes::CurrentSceneId = scenes::kSceneNone;
    scenes::LoginSceneReady = false;
    scenes::WorldReady = false;
    scenes::ConnectionWatch = false;
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }

  testing::RecordingLoginFlowServices services_;
  LoginValues saved_;
  int inputWindow_ = 0;
  char address_[16] = "127.0.0.1";
};

TEST_F(LoginSceneLoopbackTest, TheFirstMoveGreetsTheRecordedConnectServerAndTheFramesBringTheList) {
  peer::LoopbackPeer connect;
  ASSERT_NE(connect.Port(), 0);
  // Each send waits for one client frame: greeting, prompt, list request, then a list with one
  // server. The script ends only once the client closes.
  connect.Accept()
      .ReceiveFrames(1)
      .SendBytes(peer::MakeServerListPrompt())
      .ReceiveFrames(1)
      .SendBytes(peer::MakeServerListAnswer({{0, 30, "Alpha"}}))
      .WaitForClientClose();
  connect.Start();
  // Must be in place before the first move step, which connects with these values.
  GetLoginValues().serverAddress = address_;
  GetLoginValues().port = connect.Port();

  scenes::LoginSceneMoveStep();
  EXPECT_TRUE(scenes::ConnectionWatch);
  EXPECT_EQ(g_wServerPort, connect.Port());
  // The answers arrive over later frames, so each try moves the scene again.
  ASSERT_TRUE(PumpUntil([this] {
    scenes::LoginSceneMoveStep();
    return services_.Saw("ShowServerList");
  })) << connect.Failure() << Log();
  EXPECT_EQ(LogCount("> Login Scene init success.\r\n"), 1) << "the set-up ran once";
  EXPECT_EQ(LogCount("Success Receive Server List.\r\n"), 1);

  // The script's last step waits for this close, so it has to come before Finish.
  g_pNetworkClient->Close();
  ASSERT_TRUE(connect.Finish()) << connect.Failure();
  char machineId[36] = {};
  ASSERT_TRUE(client::BuildMachineId(machineId, sizeof(machineId)));
  const std::vector<peer::PeerFrame> frames = connect.Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].wire, peer::ExpectedGreeting(machineId));
  EXPECT_EQ(frames[1].wire, peer::ExpectedServerListRequest());
}

}  // namespace login_scene_loopback_test
}  // namespace qx::network
