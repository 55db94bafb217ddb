// Places windows and panels against the current virtual screen (its width W
// and height H in UI units): centring, standing on the 51-unit bottom bar of
// the HUD, right alignment, and re-anchoring after the screen size changed.
#pragma once

namespace qx::text {

// (W - w) / 2.
float CenterOnScreenX(float w);
// (H - h) / 2.
float CenterOnScreenY(float h);
// H - 480 + y: a y laid out for a 480-high screen keeps its distance from the bottom.
float BottomAnchoredY(float y);
// H - 51 - h, truncated: the top of an item standing on the bottom bar.
int AboveHudBarY(int h);
// (W - w) / 2, truncated toward zero.
int CenterOnScreenXInt(int w);
// (H - 51 - h) / 2, truncated: centred in the height above the bottom bar.
int CenterAboveHudY(int h);
// W - w, truncated.
int RightAlignX(int w);

// Anchor types of AnchorToScreen.
inline constexpr int kAnchorRight = 1;
inline constexpr int kAnchorCentreX = 2;
inline constexpr int kAnchorBottom = 3;
inline constexpr int kAnchorKeep = 4;
inline constexpr int kAnchorCentreY = 5;

// A window coordinate after a change of screen size: oldExtent is the old
// screen width (x) or height (y), oldPosition the coordinate then. Types 1
// and 2 use the new W, 3 and 5 the new H; 4 and any other keep the position.
int AnchorToScreen(int oldExtent, int oldPosition, int anchorType);

}  // namespace qx::text
