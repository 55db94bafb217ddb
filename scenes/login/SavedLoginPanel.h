// The small "Logins Salvos" panel beside the login window and the server
// selection's room list: laid out, drawn and hit-tested from an anchor the
// owning window gives each frame; the owner decides what a click does.
#pragma once

#include <cstdint>

namespace qx::scenes {

inline constexpr int kSavedPanelWidth = 166;
inline constexpr int kSavedPanelPadding = 8;
inline constexpr int kSavedPanelRowHeight = 24;
inline constexpr int kSavedPanelRowGap = 4;
inline constexpr int kSavedPanelMaxRows = 10;

struct SavedLoginLayout {
  float x = 0, y = 0, width = 0, height = 0;
  int padding = kSavedPanelPadding;
  int titleHeight = 22;
  int rowHeight = kSavedPanelRowHeight;
  int rowGap = kSavedPanelRowGap;
};

struct PanelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Holds(int px, int py) const {
    return static_cast<float>(px) >= x && static_cast<float>(px) < x + w && static_cast<float>(py) >= y &&
           static_cast<float>(py) < y + h;
  }
};

struct SavedLoginHit {
  int row = -1;
  int deleteRow = -1;
  bool taken = false;
};

// The client custom data's saved-login switch (on until the custom data names its byte).
bool& SavedLoginSwitch();
// The switch is on and the saved list is not empty.
bool HasSavedLogins();
// Entry count limited to 1..10; kept inside the CInput screen (10 pixels
// right, 14 below, never above or left of 8).
SavedLoginLayout LayoutSavedLoginList(float anchorX, float anchorY, bool hasSubtitle, int entryCount);
PanelRect SavedLoginRow(const SavedLoginLayout& layout, int row);
PanelRect SavedLoginDeleteBox(const PanelRect& row);
// A null or empty subtitle is none.
void RenderSavedLoginList(float anchorX, float anchorY, const char* subtitle);
SavedLoginHit HitTestSavedLoginList(float anchorX, float anchorY, bool hasSubtitle);

// A one-pixel frame of four untextured rectangles in the colour.
void DrawRectFrame(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// A text in a window-pixel rectangle, drawn in UI units.
void DrawPixelText(float x, float y, float w, float h, const char* text, int alignment);

}  // namespace qx::scenes
