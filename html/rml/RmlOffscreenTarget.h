// An offscreen RGBA colour target of a fixed size that the RML engine draws
// into and reads back, for the render tool and the conformance tests.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::rml {

class RmlOffscreenTarget {
 public:
  RmlOffscreenTarget() = default;
  ~RmlOffscreenTarget();
  RmlOffscreenTarget(const RmlOffscreenTarget&) = delete;
  RmlOffscreenTarget& operator=(const RmlOffscreenTarget&) = delete;

  // Makes the framebuffer; needs a current context.
  bool Create(int width, int height);
  // Draws into it from now on, cleared to the colour (0..1, premultiplied).
  void BindAndClear(float r, float g, float b, float a);
  // Rows top first, RGBA.
  std::vector<uint8_t> ReadPixels() const;
  void Unbind();
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  unsigned framebuffer_ = 0, colour_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace qx::rml
