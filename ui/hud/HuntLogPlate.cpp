/*
 * Places the built-in header picture in the texture table on demand and remembers its index, or
 * remembers that decoding failed.
 */
#include "ui/hud/HuntLogPlate.h"

#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::hud {

int32_t HuntLogPlate::Texture() {
  if (failed_) return -1;
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  // The table is asked again on each call, because a remembered index may have been released
  // since.
  if (index_ >= 0 && table.FindTexture(index_) != nullptr) return index_;
  int32_t index = kHuntLogPlateFirstIndex;
  while (table.FindTexture(index) != nullptr) ++index;
  if (image_.data == nullptr ||
      !table.LoadImageFromMemory(index, image_.data, image_.size, kHuntLogPlateName, kKitFilterLinear,
                                 kKitWrapClampToEdge)) {
    // Latches the failure, so the search, the decode and the log line are not repeated on each
    // frame.
    failed_ = true;
    ClientLogWrite("[HUNTLOG] the built-in header plate does not decode; the panel draws its own frame\r\n");
    return -1;
  }
  index_ = index;
  return index_;
}

HuntLogPlate& BuiltInHuntLogPlate() {
  static HuntLogPlate plate(BuiltInHuntLogPlateImage());
  return plate;
}

}  // namespace qx::ui::hud
