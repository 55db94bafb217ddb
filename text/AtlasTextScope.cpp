/*
 * Holds the GL state for one stretch of atlas text: the constructor saves and changes it,
 * ClipToLine may narrow it, and the destructor puts it back.
 */
#include "text/AtlasTextScope.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "text/GlobalRenderText.h"

namespace qx::text {

namespace g = client::graphics;

AtlasTextScope::AtlasTextScope() : previous_(&g::GetGLCompatibility()), alphaTest_(g::GetGLStateCache().alphaTest) {
  // Flushed first, so the batched calls are drawn while the alpha test and the layer are still as
  // they were.
  g::CompatFlush();
  g::SetGLCompatibility(nullptr);
  if (alphaTest_) glDisable(GL_ALPHA_TEST);
}

void AtlasTextScope::ClipToLine(int left, int right, int top, int lineHeight) {
  // Only the first call saves the scissor; a later one would otherwise save this scope's own box
  // as the caller's.
  if (!clipped_) {
    scissorWasOn_ = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, box_);
    clipped_ = true;
  }
  float originX = 0.0f;
  float originY = 0.0f;
  GetTextUIOrigin(originX, originY);
  const int windowHeight = static_cast<int>(client::WindowPixelHeight);
  int x0 = left + static_cast<int>(originX);
  int x1 = right + static_cast<int>(originX);
  // GL counts y from the window's bottom. With height 600, top 100, lineHeight 20 and no origin,
  // the box runs from 460 to 520.
  int bottom = windowHeight - top - 2 * lineHeight - static_cast<int>(originY);
  int y1 = windowHeight - top + lineHeight - static_cast<int>(originY);
  if (scissorWasOn_ == GL_TRUE) {
    x0 = std::max(x0, box_[0]);
    x1 = std::min(x1, box_[0] + box_[2]);
    bottom = std::max(bottom, box_[1]);
    y1 = std::min(y1, box_[1] + box_[3]);
  }
  glEnable(GL_SCISSOR_TEST);
  // Boxes that do not meet give a zero size, since glScissor rejects negative ones.
  glScissor(x0, bottom, std::max(0, x1 - x0), std::max(0, y1 - bottom));
}

AtlasTextScope::~AtlasTextScope() {
  if (clipped_) {
    if (scissorWasOn_ == GL_TRUE) {
      glScissor(box_[0], box_[1], box_[2], box_[3]);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
  if (alphaTest_) glEnable(GL_ALPHA_TEST);
  if (g::GetGLStateCache().blendMode != g::kBlendAlphaTest) g::GetGLStateCache().blendMode = g::kBlendModeUnknown;
  g::SetGLCompatibility(previous_);
}

}  // namespace qx::text
