/*
 * Draws the hero's power value and label above the head from the start time and flag kept in the
 * character attributes. Each call works out the age of the notice, and the call that finds it
 * expired clears the flag, so later calls return at once.
 */
#include "ui/overhead/PowerPopup.h"

#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "graphics/WorldScreenProjection.h"
#include "ui/NewUIRenderNumber.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::overhead {

namespace {

// Digits 7 units wide.
constexpr float kDigitScale = 0.3f + 7.0f / 12.0f;

}  // namespace

float PowerPopupAlpha(double seconds) { return static_cast<float>(1.0 - seconds / kPowerPopupSeconds); }

void RenderPowerPopup(double nowMs) {
  assets::CharacterAttribute* attr = assets::CharacterAttr;
  if (attr == nullptr || attr->power_level_up == 0 || world::Hero == nullptr) return;
  const double start = static_cast<double>(attr->power_level_up_time);
  // A clock behind the start time counts as age 0, which keeps the fade from exceeding 1.
  const double t = nowMs > start ? (nowMs - start) / 1000.0 : 0.0;
  if (t >= kPowerPopupSeconds) {
    // Drawn once more this frame, faded out.
    attr->power_level_up = 0;
    attr->power_level_up_time = static_cast<uint64_t>(nowMs);
  }
  const float alpha = PowerPopupAlpha(t);
  const world::OBJECT& o = world::Hero->Object;
  const float at[3] = {o.Position[0], o.Position[1], o.Position[2] + o.BoundingBoxMax[2] + 100.0f};
  int sx = 0, sy = 0;
  client::graphics::WorldToScreen(at, sx, sy);
  // The offset shrinks with the fade, so the notice climbs 50 pixels: at 0.75 seconds alpha is 0.5
  // and it stands 25 below its end point.
  const float x = static_cast<float>(sx), y = static_cast<float>(sy) + 50.0f * alpha;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  // Alpha is negative once the time is exceeded, hence the floor at 0.
  draw.SetColor(1, 1, 1, alpha > 0 ? alpha : 0);
  CNewUIRenderNumber::GetInstance().RenderNumber(x + 6, y - 8, attr->power_level_up_value, kDigitScale);
  draw.Bitmap(assets::BITMAP_TEXT_POWER, x - 5, y, 60, 28, 0, 0, 1, 0.921875f, true, true, 0.0f);
  draw.SetColor(1, 1, 1, 1);
}

}  // namespace qx::ui::overhead
