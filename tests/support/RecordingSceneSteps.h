// A recording fake of the scene steps, registered for one test's lifetime:
// every step appends its name to the log and runs the optional hook; render
// steps answer renderResult.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/SceneSteps.h"

namespace qx::test {

class RecordingSceneSteps final : public qx::scenes::ISceneSteps {
 public:
  RecordingSceneSteps() { qx::scenes::SetSceneSteps(this); }
  ~RecordingSceneSteps() override { qx::scenes::SetSceneSteps(nullptr); }
  RecordingSceneSteps(const RecordingSceneSteps&) = delete;
  RecordingSceneSteps& operator=(const RecordingSceneSteps&) = delete;

  std::vector<std::string> log;
  std::function<void(const std::string&)> onStep;
  bool renderResult = true;

  void RunTitleScene() override { Step("RunTitleScene"); }
  bool LoadInitialAssets() override { return Render("LoadInitialAssets"); }
  void RunLoadingScene() override { Step("RunLoadingScene"); }
  void LoadLoadingSceneImages() override { Step("LoadLoadingSceneImages"); }
  void MoveLoginScene() override { Step("MoveLoginScene"); }
  bool RenderLoginScene() override { return Render("RenderLoginScene"); }
  void MoveCharacterScene() override { Step("MoveCharacterScene"); }
  bool RenderCharacterScene() override { return Render("RenderCharacterScene"); }
  void MoveMainScene() override { Step("MoveMainScene"); }
  bool RenderMainScene() override { return Render("RenderMainScene"); }

 private:
  void Step(const std::string& name) {
    log.push_back(name);
    if (onStep) onStep(name);
  }
  bool Render(const std::string& name) {
    Step(name);
    return renderResult;
  }
};

}  // namespace qx::test
