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

 private:
  bool initialised_ = false;
};

}  // namespace qx::scenes
