// Clips the framework's drawing to a rectangle of UI units for as long as
// the object lives: the box in window pixels, intersected with the scissor
// box already active, and the earlier scissor state put back at the end.
// Batched drawing is submitted before each change, so what was queued
// outside keeps its own clip.
#pragma once

#include "graphics/ScissorBox.h"

namespace qx::framework {

// The window-pixel box (bottom-left origin) of a UI rectangle in a window
// of windowHeight pixels, intersected with the enclosing box when that one
// is enabled; sizes never below 0.
client::graphics::ScissorBox ClipBoxFor(float x, float y, float w, float h, int windowHeight,
                                        const client::graphics::ScissorBox& enclosing);

class ScopedUiClip {
 public:
  ScopedUiClip(float x, float y, float w, float h);
  ~ScopedUiClip();
  ScopedUiClip(const ScopedUiClip&) = delete;
  ScopedUiClip& operator=(const ScopedUiClip&) = delete;

  const client::graphics::ScissorBox& Box() const { return box_; }

 private:
  client::graphics::ScissorBox saved_;
  client::graphics::ScissorBox box_;
};

}  // namespace qx::framework
