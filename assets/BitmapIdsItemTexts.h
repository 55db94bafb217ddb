// The named texture numbers of the family "Item texts, tooltips, custom features and admin tool" (see assets/BitmapIds.h).
#pragma once

#include <cstdint>

namespace qx::assets {

// ---- HUD-look window buttons
inline constexpr int32_t BITMAP_SKILL_INTERFACE = 31095;

}  // namespace qx::assets
