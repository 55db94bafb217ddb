#include "scenes/SceneSteps.h"

namespace qx::scenes {

namespace {

class NullSceneSteps final : public ISceneSteps {
 public:
  void RunTitleScene() override {}
  bool LoadInitialAssets() override { return false; }
  void RunLoadingScene() override {}
  void LoadLoadingSceneImages() override {}
  void MoveLoginScene() override {}
  bool RenderLoginScene() override { return false; }
  void MoveCharacterScene() override {}
  bool RenderCharacterScene() override { return false; }
  void MoveMainScene() override {}
  bool RenderMainScene() override { return false; }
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
