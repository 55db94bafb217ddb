// A recording fake of the main scene's services, registered for one test's
// lifetime: every phase and pass appends its name to the log and the
// profiler section it runs in to sections; the world values are fields the
// test sets.
#pragma once

#include <string>
#include <vector>

#include "app/ProfilerSections.h"
#include "scenes/MainScene.h"

namespace qx::test {

// Only move phases and render passes add to sections, so its indexes can trail the log's: after
// ResetForMainScene and one phase, log has two entries and sections one.
class RecordingMainSceneServices final : public qx::scenes::IMainSceneServices {
 public:
  RecordingMainSceneServices() { qx::scenes::SetMainSceneServices(this); }
  ~RecordingMainSceneServices() override { qx::scenes::SetMainSceneServices(nullptr); }
  RecordingMainSceneServices(const RecordingMainSceneServices&) = delete;
  RecordingMainSceneServices& operator=(const RecordingMainSceneServices&) = delete;

  std::vector<std::string> log;
  std::vector<int> sections;
  bool hasCharacter = true;
  bool sendWorks = true;
  int world = 0;
  bool razozOrRuzoru = false;
  int countdown = 0;
  bool detached = false;
  int frameStage = 0;
  bool visible = true;
  bool leaves = false;
  bool sceneBegins = true;
  // Stands still unless the test changes it, so elapsed time is under the test's control.
  uint32_t now = 100000;
  // Starts at -1 so that a colour never set can be told from black.
  float clear[3] = {-1, -1, -1};

  bool SelectedCharacter(int& slot, std::string& name) override {
    // Slot and name are written even when hasCharacter is false, so the caller must go by the
    // result.
    slot = 2;
    name = "Hero";
    return hasCharacter;
  }
  bool SendRequestJoinMap(const std::string& name) override {
    // Logged before the answer, so a failed send leaves a line as well.
    log.push_back("SendRequestJoinMap " + name);
    return sendWorks;
  }
  void ResetForMainScene() override { log.push_back("ResetForMainScene"); }
  void ReturnToLoginScene() override { log.push_back("ReturnToLoginScene"); }
  int CurrentWorld() override { return world; }
  bool IsRazozOrRuzoruWorld() override { return razozOrRuzoru; }
  int ArrivalCountdown() override { return countdown; }
  bool CameraDetached() override { return detached; }
  int FrameStage() override { return frameStage; }
  bool MainWindowVisible() override { return visible; }
  bool WorldHasLeaves() override { return leaves; }
  void RunMovePhase(qx::scenes::MainMovePhase phase) override {
    log.push_back(qx::scenes::MainMovePhaseName(phase));
    // Read during the call, so it shows the section the scene had entered around this phase.
    sections.push_back(qx::client::CurrentProfileSection());
  }
  bool RunRenderPass(qx::scenes::MainRenderPass pass) override {
    log.push_back(qx::scenes::MainRenderPassName(pass));
    sections.push_back(qx::client::CurrentProfileSection());
    // Only kSceneSetup can fail, and only with sceneBegins false; the other passes return true.
    return pass != qx::scenes::MainRenderPass::kSceneSetup || sceneBegins;
  }
  void SetClearColor(const float rgb[3]) override {
    // Copies the values, so only the last colour set remains.
    for (int i = 0; i < 3; ++i) clear[i] = rgb[i];
  }
  uint32_t TickCount() override { return now; }
};

}  // namespace qx::test
