/*
 * Holds the picture tables of the three window frames and the helpers for menu buttons and white
 * window text. The tables are plain constants, while both helpers set up what they are given or
 * draw at once and keep no state here.
 */
#include "scenes/winkit/SystemWindowParts.h"

#include "assets/BitmapIdsLoading.h"
#include "scenes/login/SavedLoginPanel.h"
#include "ui/kit/KitText.h"

namespace qx::scenes {

const SpriteInfo kSysMenuFramePieces[kWinExPieces] = {
    {31139, 0, 0, 128, 128}, {31140, 0, 0, 213, 64}, {31141, 0, 0, 213, 43},
    {31142, 0, 0, 5, 8},     {31143, 0, 0, 5, 8},
};
// Differs from the system menu's frame only in the top piece, which has its own texture and is 65
// high instead of 64.
const SpriteInfo kOptionFramePieces[kWinExPieces] = {
    {31139, 0, 0, 128, 128}, {31770, 0, 0, 213, 65}, {31141, 0, 0, 213, 43},
    {31142, 0, 0, 5, 8},     {31143, 0, 0, 5, 8},
};
// Opposite edges share a texture: the bottom starts at y 6 below the top, the right at x 3 beside
// the left.
const SpriteInfo kServerMsgFramePieces[kWinExPieces] = {
    {31013, 0, 0, 4, 4}, {31014, 0, 0, 512, 6}, {31014, 0, 6, 512, 6},
    {31015, 0, 0, 3, 4}, {31015, 3, 0, 3, 4},
};

const uint32_t kMenuButtonColours[4] = {0xFFE2E2E2u, 0xFFE2E2E2u, 0xFFFFFFFFu, 0u};

void CreateMenuButton(CButton& button, const std::string& text) {
  button.Create(kMenuButtonWidth, kMenuButtonHeight, assets::BITMAP_TEXT_BTN, 4, 2, 1, -1, -1, -1, -1, -1);
  button.SetText(text.c_str(), kMenuButtonColours);
}

void DrawSystemWindowText(int x, int y, int width, const std::string& text, int alignment) {
  ui::IKitTextRenderer& renderer = ui::KitText();
  // Font and colours are set on every call, so the text does not depend on earlier drawing; they
  // are not put back afterwards.
  renderer.SetFont(ui::kKitFontFixed);
  renderer.SetTextColor(0xFFFFFFFFu);
  renderer.SetBgColor(0);
  DrawPixelText(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), 0.0f, text.c_str(),
                alignment);
}

}  // namespace qx::scenes
