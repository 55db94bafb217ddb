// A gauge of the login-flow window kit: a tiled bar sprite over an optional
// background sprite, its width following a value against a maximum.
#pragma once

#include <memory>

#include "scenes/winkit/Sprite.h"

namespace qx::scenes {

// Where the bar lies inside the background; its width is the full bar width.
struct GaugeRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class CGaugeBar {
 public:
  // flag 0 anchors the bar on the right (it shrinks towards its right edge);
  // no background with a negative background texture.
  void Create(int barWidth, int barHeight, int barTexture, const GaugeRect* inner, int backWidth, int backHeight,
              int backTexture, int flag = 1, float scaleX = 1.0f, float scaleY = 1.0f);
  void Render() const;
  // The background at (x, y), the bar at (x + inner left, y + inner top).
  void SetPosition(int x, int y);
  // Bar width = min(value, maximum) x full width / maximum; a maximum of 0 counts as 1.
  void SetValue(int value, int maximum);
  void Show(bool show);

  const CSprite& Bar() const { return bar_; }
  const CSprite* Background() const { return background_.get(); }
  int FullWidth() const { return fullWidth_; }

 private:
  CSprite bar_;
  std::unique_ptr<CSprite> background_;
  GaugeRect inner_;
  int fullWidth_ = 0;
};

}  // namespace qx::scenes
