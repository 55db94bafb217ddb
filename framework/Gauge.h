// The framework's gauge: a fraction between 0 and 1 shown as a bar (a track
// and a fill growing in one of four directions, each an image or a flat
// colour) or as a ring (a full circular track and an arc from the top,
// clockwise). The fraction is stored or pulled every frame from a callback.
// A gauge takes no input.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/BindableControl.h"

namespace qx::framework {

class SFControlGauge : public SFBindableControl {
 public:
  // 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top.
  static constexpr int kFillLeftToRight = 0;
  static constexpr int kFillRightToLeft = 1;
  static constexpr int kFillTopToBottom = 2;
  static constexpr int kFillBottomToTop = 3;

  // Stored unclamped.
  void SetValue(float fraction) { value_ = fraction; }
  void SetValueProvider(std::function<float()> provider) { valueProvider_ = std::move(provider); }
  // The provider's result when set, else the value; clamped to 0..1.
  float GetValue() const;
  void SetTrackImage(int32_t texture, const float source[4]);
  void SetFillImage(int32_t texture, const float source[4]);
  void SetTrackColor(uint32_t color) { trackColor_ = color; }
  void SetFillColor(uint32_t color) { fillColor_ = color; }
  void SetShowTrack(bool show) { showTrack_ = show; }
  void SetShowFill(bool show) { showFill_ = show; }
  void SetCircular(bool circular) { circular_ = circular; }
  bool IsCircular() const { return circular_; }
  void SetFillDirection(int code) { fillDirection_ = code; }
  int GetFillDirection() const { return fillDirection_; }
  // At least 1.
  void SetRingThickness(float thickness) { ringThickness_ = thickness > 1.0f ? thickness : 1.0f; }
  float GetRingThickness() const { return ringThickness_; }

  void Render() override;
  bool Update() override { return false; }

  // The number of segments of an arc of the sweep (degrees): |sweep| / 6,
  // at least 8.
  static int RingSegments(float sweep);

 private:
  void RenderBar(float x, float y, float w, float h, float v, float opacity) const;
  void RenderRing(float x, float y, float w, float h, float v, float opacity) const;

  int32_t trackTexture_ = 30000;
  int32_t fillTexture_ = 30000;
  float trackSource_[4] = {0, 0, 0, 0};
  float fillSource_[4] = {0, 0, 0, 0};
  uint32_t trackColor_ = 0xAA101010u;
  uint32_t fillColor_ = 0xFFFFB23Cu;
  bool showTrack_ = true;
  bool showFill_ = true;
  bool circular_ = false;
  float ringThickness_ = 6.0f;
  float value_ = 0.0f;
  int fillDirection_ = kFillLeftToRight;
  std::function<float()> valueProvider_;
};

}  // namespace qx::framework
