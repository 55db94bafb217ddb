// Renders documents to pixels in an offscreen target: the glyph atlas, the
// batcher and the painter together, for the render tool and the pixel tests.
// Needs a current GL 3.3 context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlFontEngine.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "html/rml/RmlPaintCache.h"

namespace qx::rml {

class RmlSnapshot {
 public:
  // False when the target or the program cannot be made; a missing face
  // leaves text undrawn but everything else drawn.
  bool Initialise(int width, int height, std::vector<uint8_t> fontFace);
  // Lays out and draws the document over a cleared target; rows top first, RGBA.
  std::vector<uint8_t> Render(Document& document);
  // Updates the context and draws its visible documents the same way.
  std::vector<uint8_t> Render(Context& context);
  RmlFontEngine& Fonts() { return fonts_; }
  RmlBatcher& Batcher() { return batcher_; }
  RmlPaintCache& Cache() { return cache_; }
  int Width() const { return target_.Width(); }
  int Height() const { return target_.Height(); }

 private:
  RmlFontEngine fonts_;
  RmlBatcher batcher_;
  RmlOffscreenTarget target_;
  RmlPaintCache cache_;
};

}  // namespace qx::rml
