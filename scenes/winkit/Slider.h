// A slider of the login-flow window kit: a button thumb moving along a track
// sprite or a gauge, stepped by presses on the track and dragged by the thumb.
#pragma once

#include <cstdint>
#include <memory>

#include "scenes/winkit/Button.h"
#include "scenes/winkit/GaugeBar.h"

namespace qx::scenes {

inline constexpr uint8_t kSliderStepDown = 0x01;
inline constexpr uint8_t kSliderStepUp = 0x02;
inline constexpr uint8_t kSliderDragging = 0x10;

class CSlider {
 public:
  virtual ~CSlider() = default;

  // gaugeInfo null: a track sprite from trackInfo; else a gauge over the track as its background.
  void Create(const SpriteInfo& thumbInfo, const SpriteInfo& trackInfo, const SpriteInfo* gaugeInfo,
              const GaugeRect* gaugeRect, bool vertical);
  // At least 1; the thumb is re-placed.
  void SetRange(int range);
  // Clamped to 0..range; the thumb is re-placed.
  void SetValue(int value);
  void SetPosition(int x, int y);
  void Show(bool show);
  // One frame; dt in milliseconds.
  void Update(double dt);
  void Render();
  // Frees the thumb's text and the gauge or track.
  void Release();

  void StepUp();
  void StepDown();

  int Value() const { return value_; }
  int Range() const { return range_; }
  int Travel() const { return travel_; }
  uint8_t Flags() const { return flags_; }
  CButton& Thumb() { return thumb_; }
  const CButton& Thumb() const { return thumb_; }
  const CGaugeBar* Gauge() const { return gauge_.get(); }
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void PlaceThumb();
  // The thumb's start along the axis, and the slider's.
  int ThumbStart() const;
  int SliderStart() const { return vertical_ ? y_ : x_; }
  void MoveThumbStart(int start);

  bool vertical_ = false;
  uint8_t flags_ = 0;
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  int range_ = 1;
  int value_ = 0;
  int travel_ = 0;
  CButton thumb_;
  std::unique_ptr<CGaugeBar> gauge_;
  std::unique_ptr<CSprite> track_;
  double holdMs_ = 0.0;
  double repeatMs_ = 0.0;
  int dragLast_ = 0;
  int dragBase_ = 0;
};

}  // namespace qx::scenes
