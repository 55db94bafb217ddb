#include "assets/GlobalBitmap.h"

namespace qx::assets {

CGlobalBitmap& CGlobalBitmap::GetInstance() {
  static CGlobalBitmap bitmaps;
  return bitmaps;
}

void CGlobalBitmap::UnloadAll() { count_ = 0; }

}  // namespace qx::assets
