// The look of a styled control in one visual state: an image with its
// nine-slice insets, and text, background and border colours (0xAARRGGBB).
#pragma once

#include <cstdint>


namespace qx::framework {

// Visual states the controls choose each frame.
inline constexpr int kStateNormal = 0;
inline constexpr int kStateHover = 1;
inline constexpr int kStatePressed = 2;
inline constexpr int kStateDisabled = 3;
inline constexpr int kStateFocused = 4;

// BITMAP_UNKNOWN is the texture index that means no image.

struct SFControlStyle {
  bool hasTexture = false;
  int32_t texture = -1;
  float source[4] = {0, 0, 0, 0};  // u, v, width, height in texels
  bool hasSlice = false;
  float slice[4] = {0, 0, 0, 0};  // left, top, right, bottom in texels
  bool hasTextColor = false;
  uint32_t textColor = 0xFFFFFFFFu;
  bool hasBackgroundColor = false;
  uint32_t backgroundColor = 0;
  bool hasBorderColor = false;
  uint32_t borderColor = 0;
  bool showBackground = false;
  bool showBorder = false;
};

}  // namespace qx::framework
