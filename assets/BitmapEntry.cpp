#include "assets/BitmapEntry.h"

#include "assets/GlobalBitmap.h"

namespace qx::assets {

const BitmapEntry* GetTextureRecord(int number) { return CGlobalBitmap::GetInstance().GetTexture(number); }

}  // namespace qx::assets
