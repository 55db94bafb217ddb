// The queue of item models a newer window draws over its 2D face: while the
// window draws, each cell queues its item with the box it must stay inside;
// after the 2D pass the queue is drawn in one 3D pass, each model cut to its
// box, and emptied at the start of the window's next frame.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::ui {

struct QueuedItemIcon {
  float x = 0, y = 0;  // the model's corner, UI units
  float size = 34;
  int itemType = 0;
  int itemLevel = 0;   // 0..15
  int excellent = 0;   // the excellent byte
  float clipX = 0, clipY = 0, clipWidth = 40, clipHeight = 40;
};

class ItemIconPass {
 public:
  void Clear() { icons_.clear(); }
  void Queue(const QueuedItemIcon& icon) { icons_.push_back(icon); }
  const std::vector<QueuedItemIcon>& Icons() const { return icons_; }
  // Draws every queued model at the default scale (nothing when empty);
  // each through the scissor box of its clip rectangle, over the window
  // (overlay models: no coverage test).
  void Render() const;

 private:
  std::vector<QueuedItemIcon> icons_;
};

}  // namespace qx::ui
