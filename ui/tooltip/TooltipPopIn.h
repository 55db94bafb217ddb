// The short pop-in of a text tooltip: the first 180 ms after a tooltip
// appears its backgrounds fade in and the whole tooltip grows from 90 % to
// its size. A tooltip is recognised by its hover key: drawn again within
// 150 ms under the same key it keeps its start, so it animates only when it
// is first shown or after an absence.
#pragma once

#include <cstdint>

namespace qx::ui {

inline constexpr uint32_t kTooltipPopInMs = 180;
inline constexpr uint32_t kTooltipPopInGapMs = 150;

struct TooltipPopInFrame {
  bool animating = false;
  float factor = 1.0f;  // multiplies the backgrounds' alpha
  float zoom = 1.0f;
};

class TooltipPopIn {
 public:
  // The frame of the tooltip with this key drawn at now (milliseconds of the
  // tick counter); key 0 never animates.
  TooltipPopInFrame Update(int hoverKey, uint32_t now);
  void Reset() { *this = TooltipPopIn{}; }

 private:
  int lastKey_ = 0;
  uint32_t start_ = 0;
  uint32_t lastSeen_ = 0;
};

// The one pop-in memory of the tooltip renderer.
TooltipPopIn& TooltipPopInMemory();

}  // namespace qx::ui
