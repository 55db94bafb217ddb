// What the cash shop's dialogs share: their texture slots, the classic
// look's background and the OK button's placement.
// Each dialog registers its own callbacks, named for it: <dialog>OnClick for
// the left button's release (ShopDialog::OnLButtonUp), <dialog>OnOk
// (ShopDialog::OnOk) and <dialog>OnCancel; each answers kMsgBoxHandled,
// the event consumed.
#pragma once

#include <cstdint>

namespace qx::ui {

inline constexpr int32_t kShopDialogButtonSheet = 31687;
inline constexpr int32_t kShopDialogBackTexture = 31330;
inline constexpr int32_t kShopDialogTopTexture = 31606;
inline constexpr int32_t kShopDialogLeftTexture = 31607;
inline constexpr int32_t kShopDialogRightTexture = 31608;
inline constexpr int32_t kShopDialogBottomTexture = 31365;
inline constexpr int kShopDialogClickSound = 25;
inline constexpr float kShopDialogDepth = 3.0f;

// Loads (and releases) the button sheet and the classic look's pieces.
void LoadClassicShopDialogTextures();
void ReleaseClassicShopDialogTextures();

// The classic look of width 190 and height 109 + 10 × middleRows (the
// new-window frame under UI style 6).
void RenderClassicShopBackground(float x, float y, int middleRows);

}  // namespace qx::ui
