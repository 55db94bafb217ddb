/*
 * Computes positions from the client's current screen width and height, read anew on each call, so
 * a stored result goes stale once the screen size changes.
 */
#include "text/ScreenAnchors.h"

#include "app/ClientWindowContext.h"

namespace qx::text {

namespace {

float W() { return client::GetScreenWidth(); }
float H() { return client::GetScreenHeight(); }

}  // namespace

float CenterOnScreenX(float w) { return (W() - w) * 0.5f; }
float CenterOnScreenY(float h) { return (H() - h) * 0.5f; }
// With H at 600, y 400 gives 520: 80 above the bottom, as on the 480-high screen.
float BottomAnchoredY(float y) { return static_cast<float>(static_cast<double>(H()) - 480.0 + y); }
int AboveHudBarY(int h) { return static_cast<int>(H() - 51.0f - static_cast<float>(h)); }
int CenterOnScreenXInt(int w) { return static_cast<int>((W() - static_cast<float>(w)) * 0.5f); }
int CenterAboveHudY(int h) { return static_cast<int>((H() - 51.0f - static_cast<float>(h)) * 0.5f); }
int RightAlignX(int w) { return static_cast<int>(W() - static_cast<float>(w)); }

// From an old width of 800 and position 700 to a W of 1024, right anchoring keeps the distance of
// 100 and gives 924; centring keeps the offset of 300 and gives 812.
int AnchorToScreen(int oldExtent, int oldPosition, int anchorType) {
  switch (anchorType) {
    case kAnchorRight:
      return static_cast<int>(W() - static_cast<float>(oldExtent - oldPosition));
    case kAnchorCentreX:
      return static_cast<int>(W() * 0.5f + static_cast<float>(oldPosition - oldExtent / 2));
    case kAnchorBottom:
      return static_cast<int>(H() - static_cast<float>(oldExtent - oldPosition));
    case kAnchorCentreY:
      return static_cast<int>(H() * 0.5f + static_cast<float>(oldPosition - oldExtent / 2));
    default:
      return oldPosition;
  }
}

}  // namespace qx::text
