/*
 * Checks that a scene tick brings the key states up to date before it runs the scene's step, and
 * only in the scenes that SceneAdvancesKeyStates names. The step is a plain function that stores
 * what it saw in a file-level flag, which the test reads after the tick. Input and key table are
 * global, so the fixture clears both before and after each row.
 */
#include "scenes/SceneTick.h"

#include <gtest/gtest.h>

#include "app/InputState.h"
#include "scenes/SceneState.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TestCaseName.h"
#include "ui/kit/KeyStates.h"

namespace qx::scenes {
namespace scenetick_test {

constexpr int kKey = 0x42;
bool g_pressedInStep = false;

void ReadKeyInStep() { g_pressedInStep = ui::IsKeyPress(kKey); }

struct SceneCase {
  const char* name;
  int scene;
  bool advances;
};

class SceneTickKeyStates : public ::testing::TestWithParam<SceneCase> {
 protected:
  SceneTickKeyStates() : app_(test::AppSlot::kRegister) {
    client::ResetInput();
    ui::GetKeyStateTable().fill(0);
  }
  ~SceneTickKeyStates() override {
    SetCurrentSceneStep(nullptr);
    CurrentSceneId = kSceneNone;
    client::ResetInput();
    ui::GetKeyStateTable().fill(0);
  }

 private:
  test::FakePlatformApp app_;
};

TEST_P(SceneTickKeyStates, StepSeesTheKeyOfThisFrame) {
  CurrentSceneId = GetParam().scene;
  EXPECT_EQ(SceneAdvancesKeyStates(GetParam().scene), GetParam().advances);
  // Only the raw input knows of the key here; the key table is still all zero. The step can see a
  // press only if the tick carries the key over first, so in the title and loading scenes it sees
  // none although the key is down.
  client::GetInputState().SetKey(kKey, true);
  SetCurrentSceneStep(ReadKeyInStep);
  g_pressedInStep = false;
  TickCurrentScene();
  EXPECT_EQ(g_pressedInStep, GetParam().advances);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneTickKeyStates,
                         ::testing::Values(SceneCase{"Title", kSceneTitle, false},
                                           SceneCase{"Login", kSceneLogin, true},
                                           SceneCase{"Loading", kSceneLoading, false},
                                           SceneCase{"CharacterSelect", kSceneCharacterSelect, true},
                                           SceneCase{"MainGame", kSceneMainGame, true}),
                         test::CaseName());

}  // namespace scenetick_test
}  // namespace qx::scenes
