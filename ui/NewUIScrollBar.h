// The vertical scroll bars windows embed and drive themselves: the textured
// bar (track with caps, 15 x 30 thumb) and its untextured twin with a grey
// 4 x 30 thumb. Both hold a fraction 0..1 and an integer value derived from it.
#pragma once

#include <cstdint>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

inline constexpr int32_t kScrollBarTopTexture = 31269;
inline constexpr int32_t kScrollBarTrackTexture = 31270;
inline constexpr int32_t kScrollBarBottomTexture = 31271;
inline constexpr int32_t kScrollBarThumbOnTexture = 31272;
inline constexpr int32_t kScrollBarThumbOffTexture = 31273;

inline constexpr int kScrollThumbHeight = 30;
inline constexpr int kScrollSegmentHeight = 15;
inline constexpr int kScrollCapHeight = 3;
inline constexpr int kScrollTrackWidth = 7;

// The geometry and value shared by both bars.
struct ScrollBarTrack {
  int height = 0;
  int x = 0, y = 0;
  int thumbOriginX = 0, thumbTop = 0;
  int thumbX = 0, thumbY = 0;
  int grabOffset = 0;
  int thumbTravel = 1;
  int trackHeight = 0;
  int segmentCount = 0, remainder = 0;
  int state = 0;  // 0 idle, 2 dragging
  uint8_t enabled = 0;
  float fraction = 1.0f;
  int minimumValue = 0;
  int currentValue = 0;
  int maximumValue = 1;

  static constexpr int kDragging = 2;

  // Stores the corner and recomputes everything derived from the height; the
  // thumb goes back to the top, fraction and values stay.
  void Place(int newX, int newY, int thumbDx);
  void SetPercent(float f);
  // Follows the mouse while dragging.
  void FollowDrag();
  // Release, thumb press or track click; result per bar kind.
  enum class MouseStep { kReleased, kDragStarted, kTrackClicked, kNone };
  MouseStep Mouse(int thumbWidth);
  bool Dragging() const { return state == kDragging; }
};

class CNewUIScrollBar : public CNewUIObj {
 public:
  CNewUIScrollBar();
  ~CNewUIScrollBar() override;

  bool Create(int x, int y, int h);
  void SetPos(int x, int y);
  void SetPercent(float f) { track_.SetPercent(f); }
  void SetMaxValue(int n) { track_.maximumValue = n > 0 ? n : 1; }
  void UnloadImages();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 4.4f; }

  float GetPercent() const { return track_.fraction; }
  int GetCurrentValue() const { return track_.currentValue; }
  const ScrollBarTrack& Track() const { return track_; }
  ScrollBarTrack& Track() { return track_; }

 private:
  ScrollBarTrack track_;
};

class CNewUIScrollBarHTML {
 public:
  virtual ~CNewUIScrollBarHTML() = default;

  bool Create(int x, int y, int h);
  void SetPos(int x, int y);
  void SetPercent(float f) { track_.SetPercent(f); }
  bool Render();
  bool Update();
  bool UpdateMouseEvent();

  float GetPercent() const { return track_.fraction; }
  int GetCurrentValue() const { return track_.currentValue; }
  const ScrollBarTrack& Track() const { return track_; }
  ScrollBarTrack& Track() { return track_; }

 private:
  ScrollBarTrack track_;
};

}  // namespace qx::ui
