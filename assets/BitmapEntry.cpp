#include "assets/BitmapEntry.h"

namespace qx::assets {

const BitmapEntry* GetTextureRecord(int number) {
  static BitmapEntry errorRecord;
  errorRecord = BitmapEntry{};
  return &errorRecord;
}

}  // namespace qx::assets
