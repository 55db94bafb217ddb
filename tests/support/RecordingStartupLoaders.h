// A recording fake of the title scene's loaders, registered for one test's
// lifetime: each loader appends its name to the log; the start-up load marks
// the twelve loading steps and reports filesPerStep paths in each, running
// onFile after every report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/LoadingScreen.h"
#include "scenes/StartupLoaders.h"

namespace qx::test {

class RecordingStartupLoaders final : public qx::scenes::IStartupLoaders {
 public:
  RecordingStartupLoaders() { qx::scenes::SetStartupLoaders(this); }
  ~RecordingStartupLoaders() override { qx::scenes::SetStartupLoaders(nullptr); }
  RecordingStartupLoaders(const RecordingStartupLoaders&) = delete;
  RecordingStartupLoaders& operator=(const RecordingStartupLoaders&) = delete;

  std::vector<std::string> log;
  int filesPerStep = 3;
  std::function<void(int step, int file)> onFile;

  bool LoadDamageFontTextures() override {
    log.push_back("LoadDamageFontTextures");
    return true;
  }
  void LoadStartupAssets() override {
    log.push_back("LoadStartupAssets");
    for (int step = 0; step < 12; ++step) {
      qx::scenes::SetLoadingStep(step, 12);
      for (int file = 0; file < filesPerStep; ++file) {
        const std::string path = ".\\Data\\Step" + std::to_string(step) + "\\file" + std::to_string(file) + ".bmd";
        qx::scenes::ReportLoadingFile(path.c_str());
        if (onFile) onFile(step, file);
      }
    }
  }
  void LoadMainSceneInterface() override { log.push_back("LoadMainSceneInterface"); }
  void LoadLoadingLogo() override { log.push_back("LoadLoadingLogo"); }
};

}  // namespace qx::test
