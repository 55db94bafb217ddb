// The jewel bank window's atlas: "Interface\JewelBank\jewelbank_ui.png" in
// texture 35575, its texel rectangles, and the load that gives up after three
// failures in a run (the window then keeps its plain boxes).
#pragma once

#include <cstdint>

namespace qx::ui {

inline constexpr int32_t kJewelBankAtlasTexture = 35575;
inline constexpr const char* kJewelBankAtlasName = "Interface\\JewelBank\\jewelbank_ui.png";
inline constexpr int kJewelBankAtlasTries = 3;
// Atlas texels per UI unit: the window draws every rectangle at 0.72.
inline constexpr float kJewelAtlasScale = 0.72f;

struct JewelAtlasRect {
  float u, v, width, height;
};

namespace jewel_atlas {
inline constexpr JewelAtlasRect kTop{330, 0, 321, 73};
inline constexpr JewelAtlasRect kTitleBand{330, 80, 321, 60};
inline constexpr JewelAtlasRect kBody{0, 60, 321, 240};
inline constexpr JewelAtlasRect kBottom{0, 300, 321, 81};
inline constexpr JewelAtlasRect kClose{681, 80, 21, 20};
inline constexpr JewelAtlasRect kCloseHovered{660, 100, 21, 20};
inline constexpr JewelAtlasRect kRow{662, 2, 121, 33};
inline constexpr JewelAtlasRect kRowPressed{662, 42, 121, 33};
inline constexpr JewelAtlasRect kRowHovered{792, 2, 121, 33};
inline constexpr float kRowCorner = 7;
inline constexpr JewelAtlasRect kWithdraw{710, 80, 18, 18};
inline constexpr JewelAtlasRect kWithdrawHovered{730, 80, 18, 18};
inline constexpr JewelAtlasRect kWithdrawEmpty{750, 80, 18, 18};
}  // namespace jewel_atlas

// True when texture 35575 is loaded, at once when it was already; otherwise
// one more load from the game folder while fewer than three have failed
// (each failure logged and counted).
bool LoadJewelBankAtlas();
// The failed loads of this run.
int JewelBankAtlasFailures();
// Forgets the failures and drops the texture (tests, a new game folder).
void ResetJewelBankAtlas();

// The rectangle at UI (x, y, w, h).
void RenderJewelAtlas(const JewelAtlasRect& source, float x, float y, float w, float h);
// The rectangle cut in nine with corners of `corner` texels, stretched over
// the UI rectangle; the corners keep their size at 0.72.
void RenderJewelAtlasNineSlice(const JewelAtlasRect& source, float corner, float x, float y, float w, float h);

}  // namespace qx::ui
