// A drag of a <handle>: move_target moves its target and size_target
// resizes it by the mouse's travel, keeping the target anchored the way its
// top/right/bottom/left say, and keeping it inside its parent's padding box
// less the handle's edge_margin (a length, or a percentage of the target's
// size; negative lets it out that far). Targets are "#parent", "#document",
// "#self" or an element id.
#pragma once

#include "html/rml/ComputedStyle.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {

class HandleDrag {
 public:
  // Starts from the handle's and its target's state now; false (logged)
  // when the handle names no target that exists.
  bool Begin(Element& handle, Element& documentBody, const LengthContext& lengths);
  // The mouse has travelled (dx, dy) pixels since the start.
  void Update(float dx, float dy);

 private:
  ElementRef target_;
  bool move_ = true;
  LengthContext lengths_;
  // At the start, in pixels; NaN for auto.
  float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, width_ = 0, height_ = 0;
  float boxX_ = 0, boxY_ = 0, boxWidth_ = 0, boxHeight_ = 0;
  float frameWidth_ = 0, frameHeight_ = 0;  // border box less content (the size properties' box)
  float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace qx::rml
