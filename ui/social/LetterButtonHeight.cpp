/*
 * Turns the measured font line into a button height: 30 at scale 1.5 is 20 units, so the button
 * gets 24.
 */
#include "ui/social/LetterButtonHeight.h"

#include <algorithm>

#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::social {

int LetterButtonHeight() {
  const float scale = KitScaleY() > 0.0f ? KitScaleY() : 1.0f;
  const float lineHeight = static_cast<float>(KitText().GetTextExtentPoint("Ag").cy) / scale;
  return std::max(14, static_cast<int>(lineHeight + 0.5f) + 4);
}

}  // namespace qx::ui::social
