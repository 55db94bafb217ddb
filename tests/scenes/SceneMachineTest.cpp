// The scene table, its dispatch, the scene tick and the scene changes the
// login-flow services make.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenes/LoginFlowServices.h"
#include "scenes/SceneState.h"
#include "scenes/SceneTick.h"
#include "tests/scenes/BasicLoginFlowScope.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingSceneSteps.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace {

struct RowCase {
  const char* name;
  int row;
  int id;
  const char* sceneName;
  int flag;
};

class SceneTableRows : public ::testing::TestWithParam<RowCase> {};

// The row is a position in SceneTable and the id is what CurrentSceneId holds; they are not
// interchangeable. Loading sits in row 1 with id 3, while Login sits in row 2 with id 2.
TEST_P(SceneTableRows, HoldTheirIdNameAndFlagInTableOrder) {
  const SceneEntry& entry = SceneTable[GetParam().row];
  EXPECT_EQ(entry.id, GetParam().id);
  EXPECT_STREQ(entry.name, GetParam().sceneName);
  EXPECT_EQ(entry.flag, GetParam().flag);
  // Compares addresses: the lookup must return the table's own entry, not merely one with equal
  // fields.
  EXPECT_EQ(FindSceneById(GetParam().id), &entry);
}

INSTANTIATE_TEST_SUITE_P(Rows, SceneTableRows,
                         ::testing::Values(RowCase{"Title", 0, 1, "HALVOR_SCENE", 0},
                                           RowCase{"Loading", 1, 3, "LOADING_SCENE", 0},
                                           RowCase{"Login", 2, 2, "LOG_IN_SCENE", 1},
                                           RowCase{"Character", 3, 4, "CHARACTER_SCENE", 1},
                                           RowCase{"Main", 4, 5, "MAIN_SCENE", 1}),
                         test::CaseName());

class SceneMachineTest : public ::testing::Test {
 protected:
  // The current scene is a global, so it is put back to none here or the next test would start in
  // the scene this one left.
  ~SceneMachineTest() override { CurrentSceneId = kSceneNone; }
  test::RecordingSceneSteps steps_;
  test::BasicLoginFlowScope loginFlow_;
};

TEST_F(SceneMachineTest, IdsOutsideTheTableActAsNoScene) {
  // The table's ids run from 1 to 5, so 0 and 6 are the nearest values outside it on either side.
  for (int id : {0, -1, 6, 1000}) {
    CurrentSceneId = id;
    EXPECT_EQ(GetCurrentSceneEntry(), nullptr);
    ProcessCurrentScene();
    MoveCurrentScene();
    EXPECT_FALSE(RenderCurrentScene());
  }
  EXPECT_TRUE(steps_.log.empty());
}

TEST_F(SceneMachineTest, TitleAndLoadingDoAllTheirWorkInTheProcessStep) {
  CurrentSceneId = kSceneTitle;
  ProcessCurrentScene();
  MoveCurrentScene();
  CurrentSceneId = kSceneLoading;
  ProcessCurrentScene();
  EXPECT_EQ(steps_.log, (std::vector<std::string>{"RunTitleScene", "RunTitleScene", "RunLoadingScene"}));
}

TEST_F(SceneMachineTest, DispatchReadsTheSceneWhenCalled) {
  CurrentSceneId = kSceneLogin;
  // The hook changes the scene in the middle of the move step. The render that follows must then
  // go to the character scene, which fails if the dispatch remembers the entry from the earlier
  // call.
  steps_.onStep = [](const std::string& step) {
    if (step == "MoveLoginScene") CurrentSceneId = kSceneCharacterSelect;
  };
  MoveCurrentScene();
  EXPECT_TRUE(RenderCurrentScene());
  EXPECT_EQ(steps_.log, (std::vector<std::string>{"MoveLoginScene", "RenderCharacterScene"}));
}

TEST_F(SceneMachineTest, SceneTickUpdatesTheWaveEvenWithoutAScene) {
  test::FakeClockSource clock(0.0);
  for (double ms : {0.0, 392.7, 1234.5}) {
    clock.Set(ms);
    CurrentSceneId = kSceneNone;
    // The wave stays between 0.45 and 0.75, so -1 cannot be a result and a tick that skips the
    // update is caught.
    SceneWave = -1.0f;
    SceneTick();
    // Read after the tick, yet equal to what the tick saw, because the fake clock moves only when
    // it is set. At an elapsed time of 392.7 ms the sine's argument is about 1.571, so the wave is
    // near its top of 0.75.
    const double elapsed = client::GetClientElapsedMs();
    EXPECT_FLOAT_EQ(SceneWave, 0.6f + 0.15f * std::sin(static_cast<float>(elapsed * 0.004)));
  }
  EXPECT_TRUE(steps_.log.empty());
}

TEST_F(SceneMachineTest, LoginFlowSceneOperationsActOnTheMachine) {
  ILoginFlowServices& services = GetLoginFlowServices();
  services.ChangeScene(kSceneCharacterSelect);
  EXPECT_EQ(CurrentSceneId, kSceneCharacterSelect);

  // Result 1 of the logout keeps the login scene set up; 2 to 4 do not.
  for (bool loginScene : {false, true}) {
    // All four flags are raised again for each pass, so a flag found false was cleared by this
    // call and not by the pass before.
    LoginSceneReady = CharacterSceneReady = MainSceneReady = WorldReady = true;
    services.ClearSceneSetupFlags(loginScene);
    EXPECT_EQ(LoginSceneReady, !loginScene);
    EXPECT_FALSE(CharacterSceneReady);
    EXPECT_FALSE(MainSceneReady);
    EXPECT_FALSE(WorldReady);
  }
  LoginSceneReady = false;
}

}  // namespace
}  // namespace qx::scenes
