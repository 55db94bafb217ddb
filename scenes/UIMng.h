// The scene UI manager: owns the windows of the login, server and character scenes.
#pragma once

namespace qx::scenes {

class CUIMng {
 public:
  // The singleton, built with its scene windows on the first call.
  static CUIMng& GetInstance();
  void Init() { initialised_ = true; }
  // Releases every open scene window.
  void ReleaseWindows() { initialised_ = false; }
  bool IsInitialised() const { return initialised_; }
  // The loading screen's progress: step of total.
  void SetLoadingStep(int step, int total) {
    loadingStep_ = step;
    loadingTotal_ = total;
  }
  int LoadingStep() const { return loadingStep_; }
  int LoadingTotal() const { return loadingTotal_; }

 private:
  bool initialised_ = false;
  int loadingStep_ = 0;
  int loadingTotal_ = 0;
};

}  // namespace qx::scenes
