// The owner of every in-game window; other code reaches windows through it.
#pragma once

namespace qx::ui {

// The options window; holds the sound volume level 0..9.
class CNewUIOptionWindow {
 public:
  void SetVolumeLevel(int level) { volumeLevel_ = level; }
  int GetVolumeLevel() const { return volumeLevel_; }

 private:
  int volumeLevel_ = 5;
};

class CNewUISystem {
 public:
  // The singleton; null before Create ran once.
  static CNewUISystem* GetInstance();
  // First-stage set-up: window manager and the first windows.
  static void Create();
  // Null before the options window exists.
  CNewUIOptionWindow* GetOptionWindow() { return &optionWindow_; }
  // Destroys the singleton (shutdown and tests).
  static void Destroy();

 private:
  CNewUIOptionWindow optionWindow_;
};

}  // namespace qx::ui
