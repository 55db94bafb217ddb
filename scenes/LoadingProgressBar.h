// The textured progress bar of the loading screen and the HUD's loading
// states, switched by [CVLOAD] Enable of config.ini.
#pragma once

#include <cstdint>

namespace qx::scenes {

inline constexpr const char* kLoadingPanelTexture = "Interface\\SolsticeUI\\reconnect.tga";
inline constexpr const char* kLoadingGlowTexture = "Effect\\Magic_Ground1.jpg";

// True when the switch is on and the panel texture loaded. The first call
// reads the switch and, when it is on, loads both textures; later calls
// answer the same without reading again.
bool IsLoadingOverlayEnabled();
// Draws the bar frame and the fill for progress (clamped to 0..1) into the
// window-pixel rectangle; nothing when disabled or the rectangle is empty.
void DrawLoadingProgressBar(float progress, float x, float y, float width, float height);

// The textures loaded by the first IsLoadingOverlayEnabled (30000 when not).
int32_t LoadingPanelTexture();
int32_t LoadingGlowTexture();
// Forgets the answer, so the next call reads the switch again (tests).
void ResetLoadingOverlay();

}  // namespace qx::scenes
