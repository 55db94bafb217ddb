// The hunting log's header plate: a picture built into the program, decoded
// into a free texture index on first use under its interface name; once it
// fails to decode it is never tried again and the log draws its own frame.
#pragma once

#include <cstdint>

#include "world/object/EmbeddedImage.h"

namespace qx::ui::hud {

inline constexpr const char* kHuntLogPlateName = "Interface\\HuntLog\\plate.png";
// The texture numbers searched upward for a free one.
inline constexpr int32_t kHuntLogPlateFirstIndex = 1900380;
// The plate's picture in texels.
inline constexpr float kHuntLogPlateWidth = 273.0f, kHuntLogPlateHeight = 50.0f;

class HuntLogPlate {
 public:
  explicit HuntLogPlate(world::EmbeddedImage image) : image_(image) {}
  // The plate's texture index, decoded when first asked (and again when the
  // texture table let it go); -1 once decoding failed.
  int32_t Texture();
  bool Failed() const { return failed_; }

 private:
  world::EmbeddedImage image_;
  int32_t index_ = -1;
  bool failed_ = false;
};

// The PNG file the build writes into the program.
world::EmbeddedImage BuiltInHuntLogPlateImage();
// The process's plate over that picture.
HuntLogPlate& BuiltInHuntLogPlate();

}  // namespace qx::ui::hud
