// The standard backgrounds the in-game windows and message boxes start their
// drawing with (the 190-unit window body, the message-box body, framed
// panels), switched to each HUD look's own artwork, and the content offsets
// a drawn frame pushes the window's controls by.
#pragma once

#include <cstdint>

namespace qx::ui {

inline constexpr int32_t kMsgBoxTopTexture = 31327;
inline constexpr int32_t kMsgBoxMiddleTexture = 31328;
inline constexpr int32_t kMsgBoxBottomTexture = 31329;
inline constexpr int32_t kMsgBoxBackTexture = 31330;
inline constexpr int32_t kWindowTopTexture = 31361;
inline constexpr int32_t kWindowTopAltTexture = 31362;
inline constexpr int32_t kWindowLeftTexture = 31363;
inline constexpr int32_t kWindowRightTexture = 31364;
inline constexpr int32_t kWindowBottomTexture = 31365;
inline constexpr int32_t kHudMsgBoxBackTexture = 31388;
inline constexpr int32_t kHudMsgBoxBorderTexture = 31389;
inline constexpr int32_t kWindowLineTexture = 31419;
inline constexpr int32_t kLargePanelTexture = 31923;
inline constexpr int32_t kLargePanelAltTexture = 31929;

// Position and size of a message box.
struct MsgBoxRect {
  int x = 0, y = 0, width = 0, height = 0;
};

void ResetPanelContentOffsets();
// True when the HUD look drew its generic frame and the caller must not draw its own.
bool RenderPanelFrame(float x, float y, float w, float h);
int GetPanelContentOffsetX();
int GetPanelContentOffsetY();
void RenderPanelFrameEx(int x, int y, int w, int h, int kind);
void RenderMsgBoxPanel(float x, float y, float w, float h, bool hudBack);
void RenderMsgBoxBackground(const MsgBoxRect& box, int lines);
void RenderWindowBackground(float x, float y, int altTop, float lineY);

}  // namespace qx::ui
