// The bottom-row buttons of the classic item windows under HUD looks 1 and
// 2: small 24 x 24 images per button kind (close, personal shop, repair,
// guardian, quest, pet, the two money buttons, the two locks and the
// inventory's shop toggle) placed along the window's lower edge. Each window
// picks the kind of each of its buttons; under any other look nothing changes.
#pragma once

#include <array>
#include <optional>

namespace qx::ui {

class CNewUIButton;

struct HudLookButtonKind {
  int kind;
  int normal;   // texture of state 0
  int pressed;  // texture of state 1
  int offsetX;  // from the window's left edge
};

// The kinds 1 to 10 and 12; no other kind exists.
std::optional<HudLookButtonKind> FindHudLookButtonKind(int kind);
// True under HUD looks 1 and 2, the looks that re-skin these buttons.
bool HudLookReskinsButtons();

// Clears the button's state images, registers the normal image as state 0
// and the pressed one as state 1 with the rectangle (zeros: the whole
// texture) and shows state 0.
void SetButtonTextures(CNewUIButton& button, int normal, int pressed, const std::array<float, 4>& rect);
// Under looks 1 and 2: the kind's images, size 24 x 24, and, with place (or
// for kind 2 always), the kind's place at (window x + offset, window y + 395).
void ApplyHudLookButton(CNewUIButton& button, int windowX, int windowY, int kind, bool place);
// Under looks 1 and 2: only the kind's place.
void PlaceHudLookButton(CNewUIButton& button, int windowX, int windowY, int kind);

}  // namespace qx::ui
