// The part of the window the main scene draws the world into, in interface
// units from the top left: the whole window, or, where the HUD narrows it,
// the play area left of the open side windows above the 48-unit bottom
// strip of the HUD.
#pragma once

#include <vector>

#include "text/LayoutRect.h"
#include "ui/items/PlayAreaWidth.h"

namespace qx::scenes {

struct GameViewRect {
  int width = 0;
  int height = 0;
  bool operator==(const GameViewRect&) const = default;
};

struct GameViewInputs {
  bool cameraDetached = false;
  // Feature byte 15 of the custom data (the UI mode: non-zero the HUD's own
  // layout), feature byte 16 (the HUD look), and the second HUD look, which
  // the custom data pack holds no byte for (it keeps kNoSecondHudLook).
  int hudFlag = 0;
  int hudLook = 1;
  int secondHudLook = 0;
  int windowPixelWidth = 0;
  // The whole window, and the interface's screen, in interface units.
  int windowWidth = 0, windowHeight = 0;
  float screenWidth = 0.0f, screenHeight = 0.0f;
};

inline constexpr int kNoSecondHudLook = 0;
inline constexpr int kHudBottomStrip = 48;

// True when the HUD leaves the world the whole window: its flag off with a
// classic look, a window at most 1023 pixels wide, or a wide second look.
bool HudLeavesWholeWindow(int hudFlag, int hudLook, int secondHudLook, int windowPixelWidth);
// The whole window with the camera detached or where the HUD leaves it;
// otherwise the play area's right edge (the open side windows taken off)
// by the screen height less the HUD's bottom strip.
GameViewRect ChooseGameView(const GameViewInputs& in, const ui::WindowOpenQuery& open);
// The client's: the custom data, the window and the window system's open windows.
GameViewRect MainGameView(bool cameraDetached);

// The parts of a window of windowWidth x windowHeight units the world is not
// drawn in: the strip right of the game view and the one below it.
std::vector<text::LayoutRect> AreasOutsideGameView(const GameViewRect& view, int windowWidth, int windowHeight);
// Notes those parts of the client's window as interface for the world's
// overlays of this frame: a name, a life bar or a speech whose character
// stands beyond the narrowed view is not drawn on the bare strip beside it.
void NoteAreasOutsideGameView(bool cameraDetached);

}  // namespace qx::scenes
