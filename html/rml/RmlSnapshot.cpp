/*
 * Both Render overloads take the same path: bring the layout up to date, clear the bound target,
 * paint through the batcher, then read the pixels back while the target is still bound.
 */
#include "html/rml/RmlSnapshot.h"

#include "html/rml/RmlPainter.h"

namespace qx::rml {

bool RmlSnapshot::Initialise(int width, int height, std::vector<uint8_t> fontFace) {
  // An empty face skips the loading and is no failure: the result depends on the batcher and the
  // target alone.
  if (!fontFace.empty()) fonts_.LoadFace(std::move(fontFace));
  return batcher_.Initialise() && target_.Create(width, height);
}

std::vector<uint8_t> RmlSnapshot::Render(Document& document) {
  document.Update(fonts_, {}, static_cast<float>(target_.Width()), static_cast<float>(target_.Height()));
  target_.BindAndClear(0, 0, 0, 1);
  batcher_.Begin(target_.Width(), target_.Height());
  RmlPainter(batcher_, fonts_, &cache_).Paint(document);
  batcher_.End();
  std::vector<uint8_t> pixels = target_.ReadPixels();
  target_.Unbind();
  return pixels;
}

std::vector<uint8_t> RmlSnapshot::Render(Context& context) {
  context.Update();
  target_.BindAndClear(0, 0, 0, 1);
  batcher_.Begin(target_.Width(), target_.Height());
  RmlPainter painter(batcher_, fonts_, &cache_);
  context.Render(painter);
  batcher_.End();
  std::vector<uint8_t> pixels = target_.ReadPixels();
  target_.Unbind();
  return pixels;
}

}  // namespace qx::rml
