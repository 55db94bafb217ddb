#include "scenes/SceneSteps.h"

#include "scenes/LoginScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneState.h"
#include "scenes/TitleScene.h"

namespace qx::scenes {

namespace {

// Until the other scenes are built: the title scene runs the start-up load
// and hands over to the login scene, the login and main scenes run their own
// steps, and the character scene draws nothing, so its frames show the clear
// colour at the limiter's pace.
class NullSceneSteps final : public ISceneSteps {
 public:
  void RunTitleScene() override { RunTitleSceneOnce(); }
  bool LoadInitialAssets() override { return LoadTitleInitialAssets(); }
  void RunLoadingScene() override {}
  void LoadLoadingSceneImages() override {}
  void MoveLoginScene() override { LoginSceneMoveStep(); }
  bool RenderLoginScene() override { return LoginSceneRenderStep(); }
  void MoveCharacterScene() override {}
  bool RenderCharacterScene() override { return true; }
  void MoveMainScene() override { MainSceneMoveStep(); }
  bool RenderMainScene() override { return MainSceneRenderStep(); }
};

NullSceneSteps g_nullSteps;
ISceneSteps* g_steps = &g_nullSteps;

}  // namespace

ISceneSteps& GetSceneSteps() { return *g_steps; }
void SetSceneSteps(ISceneSteps* steps) { g_steps = steps ? steps : &g_nullSteps; }

void RunTitleScene() { g_steps->RunTitleScene(); }
bool LoadInitialAssets() { return g_steps->LoadInitialAssets(); }
void RunLoadingScene() { g_steps->RunLoadingScene(); }
bool RunLoadingSceneRender() {
  g_steps->RunLoadingScene();
  return false;
}
void LoadLoadingSceneImages() { g_steps->LoadLoadingSceneImages(); }
void MoveLoginScene() { g_steps->MoveLoginScene(); }
bool RenderLoginScene() { return g_steps->RenderLoginScene(); }
void MoveCharacterScene() { g_steps->MoveCharacterScene(); }
bool RenderCharacterScene() { return g_steps->RenderCharacterScene(); }
void MoveMainScene() { g_steps->MoveMainScene(); }
bool RenderMainScene() { return g_steps->RenderMainScene(); }

}  // namespace qx::scenes
