// The steps of the five scenes named by the scene table, forwarded to a
// registered step service; the default one runs each scene's own steps
// (tests register a recording one).
#pragma once

namespace qx::scenes {

class ISceneSteps {
 public:
  virtual ~ISceneSteps() = default;
  virtual void RunTitleScene() = 0;
  virtual bool LoadInitialAssets() = 0;
  virtual void RunLoadingScene() = 0;
  virtual void LoadLoadingSceneImages() = 0;
  virtual void MoveLoginScene() = 0;
  virtual bool RenderLoginScene() = 0;
  virtual void MoveCharacterScene() = 0;
  virtual bool RenderCharacterScene() = 0;
  virtual void MoveMainScene() = 0;
  virtual bool RenderMainScene() = 0;
};

ISceneSteps& GetSceneSteps();
// Registers the steps (null puts the null service back).
void SetSceneSteps(ISceneSteps* steps);

void RunTitleScene();
bool LoadInitialAssets();
void RunLoadingScene();
// The loading scene's render entry is its process step again.
bool RunLoadingSceneRender();
void LoadLoadingSceneImages();
void MoveLoginScene();
bool RenderLoginScene();
void MoveCharacterScene();
bool RenderCharacterScene();
void MoveMainScene();
bool RenderMainScene();

}  // namespace qx::scenes
