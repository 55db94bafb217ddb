#include "scenes/LoginScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClientLog.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneState.h"
#include "scenes/SceneSteps.h"
#include "tests/support/RecordingLoginSceneServices.h"
#include "tests/support/TempGameFolder.h"

namespace qx::scenes {
namespace login_scene_test {

using Log = std::vector<std::string>;

class LoginSceneTest : public ::testing::Test {
 protected:
  LoginSceneTest() {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    Reset();
  }
  ~LoginSceneTest() override {
    ::ClientLogClose();
    Reset();
  }
  static void Reset() {
    LoginSceneReady = false;
    WorldReady = false;
    ConnectionWatch = false;
    LoginWaitCode() = 0;
    CurrentSceneId = kSceneNone;
  }
  std::string LogText() { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::RecordingLoginSceneServices services_;
};

TEST_F(LoginSceneTest, FirstMoveSetsUpOnceThenEveryMoveUpdatesTheWindowsAndTheUpdater) {
  EXPECT_FALSE(LoginSceneRenderStep()) << "nothing is drawn before the set-up";
  EXPECT_TRUE(services_.log.empty());

  LoginSceneMoveStep();
  EXPECT_TRUE(LoginSceneReady);
  EXPECT_TRUE(WorldReady);
  EXPECT_TRUE(ConnectionWatch);
  EXPECT_EQ(services_.log, (Log{"LoadSceneArt", "CreateLoginWindows", "ConnectToConnectServer", "PlayLoginMusic",
                                "FocusMainWindow", "UpdateWindows", "TickUpdater"}));
  const std::string log = LogText();
  EXPECT_NE(log.find("> Login Scene init success.\r\n"), std::string::npos) << log;

  services_.log.clear();
  LoginSceneMoveStep();
  EXPECT_EQ(services_.log, (Log{"UpdateWindows", "TickUpdater"})) << "the set-up runs once per entry";

  // A logout back to the login screen clears the flag: windows and link again.
  LoginSceneReady = false;
  services_.log.clear();
  LoginSceneMoveStep();
  EXPECT_EQ(services_.log, (Log{"LoadSceneArt", "CreateLoginWindows", "ConnectToConnectServer", "PlayLoginMusic",
                                "FocusMainWindow", "UpdateWindows", "TickUpdater"}));
}

TEST_F(LoginSceneTest, EscapeOpensTheSystemMenuOnlyWhenTheManagerAllowsIt) {
  struct Case {
    bool escape, canOpen, opens;
  };
  const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
  LoginSceneMoveStep();
  for (const Case& c : cases) {
    services_.log.clear();
    services_.escapePressed = c.escape;
    services_.canOpenSystemMenu = c.canOpen;
    LoginSceneMoveStep();
    const Log opened{"UpdateWindows", "TickUpdater", "OpenSystemMenu"};
    const Log stayed{"UpdateWindows", "TickUpdater"};
    EXPECT_EQ(services_.log, c.opens ? opened : stayed) << "escape " << c.escape << " can open " << c.canOpen;
  }
}

TEST_F(LoginSceneTest, AnAcceptedLoginAsksForTheCharactersAndLeavesForTheCharacterScene) {
  CurrentSceneId = kSceneLogin;
  LoginSceneMoveStep();
  LoginWaitCode() = 2;
  LoginSceneMoveStep();
  EXPECT_EQ(CurrentSceneId, kSceneLogin) << "a login still waiting for its answer stays";

  services_.log.clear();
  LoginWaitCode() = kLoginAcceptedWaitCode;
  LoginSceneMoveStep();
  EXPECT_EQ(CurrentSceneId, kSceneCharacterSelect);
  EXPECT_EQ(services_.log, (Log{"UpdateWindows", "TickUpdater", "SendRequestCharacterList", "ReleaseSceneArt"}));
  const std::string log = LogText();
  EXPECT_NE(log.find("> Request Character list\r\n"), std::string::npos) << log;
}

TEST_F(LoginSceneTest, RenderDrawsArtWindowsAndTheProgressLineOnlyWhenThereIsOne) {
  struct Case {
    std::string line;
    Log expected;
  };
  const Case cases[] = {
      {"", {"BeginFrame", "RenderSceneArt", "RenderWindows", "EndFrame"}},
      {"Verificando 50%",
       {"BeginFrame", "RenderSceneArt", "DrawProgressLine Verificando 50%", "RenderWindows", "EndFrame"}},
  };
  LoginSceneMoveStep();
  for (const Case& c : cases) {
    services_.log.clear();
    services_.progressLine = c.line;
    EXPECT_TRUE(LoginSceneRenderStep());
    EXPECT_EQ(services_.log, c.expected) << "line \"" << c.line << "\"";
  }
}

TEST_F(LoginSceneTest, TheSceneEntriesReachTheLoginSceneThroughTheNullSteps) {
  SetSceneSteps(nullptr);
  EXPECT_FALSE(RenderLoginScene());
  MoveLoginScene();
  EXPECT_TRUE(LoginSceneReady);
  services_.log.clear();
  EXPECT_TRUE(RenderLoginScene());
  EXPECT_EQ(services_.log, (Log{"BeginFrame", "RenderSceneArt", "RenderWindows", "EndFrame"}));
}

}  // namespace login_scene_test
}  // namespace qx::scenes
