// The GL state around glyph-atlas text drawn among the classic 2D calls:
// the compatibility layer's batch flushed and stepped aside, the alpha test
// off, and optionally a scissor to one line of text (with one line height of
// slack above and below, so tall glyphs are not cut) inside any scissor
// already set. Everything is put back when the scope ends.
#pragma once

#include "graphics/GLTypes.h"

namespace qx::client::graphics {
class IGLCompatibility;
}

namespace qx::text {

class AtlasTextScope {
 public:
  AtlasTextScope();
  ~AtlasTextScope();
  AtlasTextScope(const AtlasTextScope&) = delete;
  AtlasTextScope& operator=(const AtlasTextScope&) = delete;

  // Clips to the span from left to right (interface pixels) of a line whose
  // top is at top and whose height is lineHeight (interface pixels, y down).
  void ClipToLine(int left, int right, int top, int lineHeight);

 private:
  client::graphics::IGLCompatibility* previous_;
  bool alphaTest_;
  bool clipped_ = false;
  GLboolean scissorWasOn_ = GL_FALSE;
  GLint box_[4] = {0, 0, 0, 0};
};

}  // namespace qx::text
