// The model load's run under ThreadSanitizer loads no texture: the texture
// table (GL and pictures) stays out of that build, and a model's release
// finds nothing to unload.
#include "assets/GlobalBitmap.h"

namespace qx::assets {

CGlobalBitmap::CGlobalBitmap(ITextureBackend*) {}
CGlobalBitmap::~CGlobalBitmap() {}

CGlobalBitmap& CGlobalBitmap::GetInstance() {
  static CGlobalBitmap table;
  return table;
}

void CGlobalBitmap::UnloadImage(int32_t, bool) {}

}  // namespace qx::assets
