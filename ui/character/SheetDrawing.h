// Small drawing helpers the character sheet, its advanced panel and the buff
// bar share: packed colours and filled rectangles in UI units.
#pragma once

#include <cstdint>

#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::character {

// 0xAABBGGRR of the colour bytes.
constexpr uint32_t Rgb(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// A filled rectangle in the colour (UI units). The untextured draw turns
// texturing off; the translucent 2D state and white are put back for the
// pictures drawn after it.
inline void FillRect(int r, int g, int b, int a, float x, float y, float w, float h) {
  SetKitColorBytes(r, g, b, a);
  KitDraw().ColorRect(x, y, w, h, 0.0f, 0, true);
  KitDraw().EnableAlphaTest(true);
  KitDraw().SetColor(1, 1, 1, 1);
}

}  // namespace qx::ui::character
