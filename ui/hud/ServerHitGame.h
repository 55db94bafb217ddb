// The blood screen: a full-window picture that flashes when the hero is hit
// while below 40 % of its life and fades out over half a second.
#pragma once

#include <cstdint>

namespace qx::ui::hud {

class ServerHitGame {
 public:
  static ServerHitGame& GetInstance();

  // Loads the picture and sizes it to the window.
  void Create();
  // Sizes the picture to the window again.
  void Resize();
  // A hit on the hero: starts (or restarts) the flash in the main scene with
  // the blood-screen option on, when life is below 40 % of its maximum.
  void Trigger();
  // Draws the running flash over the whole window, fading linearly.
  void Render();

  bool Active() const { return active_; }
  double DurationMs() const { return durationMs_; }
  int32_t Texture() const { return texture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Back to idle (tests).
  void Reset() { active_ = false; }

 private:
  bool active_ = false;
  double durationMs_ = 500.0;
  double startMs_ = 0.0;
  int32_t texture_ = -1;
  int width_ = 0, height_ = 0;
};

}  // namespace qx::ui::hud
