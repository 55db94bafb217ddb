/*
 * Lets every scene step be swapped at run time through one service pointer. The free functions
 * forward to whatever g_steps holds at the moment of the call, so a newly registered service takes
 * over from the next call. By default that is the built-in object, which hands each call to the
 * scene's own step function and passes its result back.
 */
#include "scenes/SceneSteps.h"

#include "scenes/CharacterScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LoginScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneState.h"
#include "scenes/TitleScene.h"

namespace qx::scenes {

namespace {

// The client's own steps: the title scene runs the start-up load and hands
// over to the login scene; the login, character, loading and main scenes run
// their own steps.
class NullSceneSteps final : public ISceneSteps {
 public:
  void RunTitleScene() override { RunTitleSceneOnce(); }
  bool LoadInitialAssets() override { return LoadTitleInitialAssets(); }
  void RunLoadingScene() override { RunLoadingSceneStep(); }
  void LoadLoadingSceneImages() override { LoadLoadingScenePictures(); }
  void MoveLoginScene() override { LoginSceneMoveStep(); }
  bool RenderLoginScene() override { return LoginSceneRenderStep(); }
  void MoveCharacterScene() override { CharacterSceneMoveStep(); }
  bool RenderCharacterScene() override { return CharacterSceneRenderStep(); }
  void MoveMainScene() override { MainSceneMoveStep(); }
  bool RenderMainScene() override { return MainSceneRenderStep(); }
};

NullSceneSteps g_nullSteps;
ISceneSteps* g_steps = &g_nullSteps;

}  // namespace

ISceneSteps& GetSceneSteps() { return *g_steps; }
// Only the pointer is kept, so the caller still owns the object and must keep it alive until
// another is registered. Replacing null with the built-in object is what lets the forwarders use
// g_steps without a test.
void SetSceneSteps(ISceneSteps* steps) { g_steps = steps ? steps : &g_nullSteps; }

void RunTitleScene() { g_steps->RunTitleScene(); }
bool LoadInitialAssets() { return g_steps->LoadInitialAssets(); }
void RunLoadingScene() { g_steps->RunLoadingScene(); }
// The loading step returns nothing, so the result is supplied here and is always false.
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
