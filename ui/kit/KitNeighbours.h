// What the control kit asks of windows and drawers built elsewhere (the HUD
// look, the new-window and HUD-look frames, the boxed text, the item model
// draw) and the old windows' colour presets. The hooks start with their
// smallest behaviour; the owning subsystems and tests replace them.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::ui {

struct KitNeighbourHooks {
  // The HUD look code of the client custom data.
  std::function<int()> hudLook;
  // Box of 8 x 8 atlas cells in window pixels.
  std::function<void(int texture, int x, int y, int w, int h)> atlasBorderBox;
  // The generic new-window frame (no title, no close box here).
  std::function<void(float x, float y, float w, float h)> windowFrame;
  // The 190-unit window background of HUD looks 1 and 2.
  std::function<void(int x, int y, int lineY)> windowBack;
  // The message-box frame of HUD looks 1 and 2 (x -1 centres it).
  std::function<void(int height, int x, int y)> hudLookMessageBox;
  // A text in a black-framed, 80 percent black box at (x, y) in UI units.
  std::function<void(int x, int y, const char* text)> boxedText;
};

// The hooks in use; a test changes them and calls ResetKitNeighbourHooks after.
KitNeighbourHooks& GetKitNeighbourHooks();
void ResetKitNeighbourHooks();

int GetHudLook();
void RenderAtlasBorderBox(int texture, int x, int y, int w, int h);
void RenderWindowFrame(float x, float y, float w, float h);
void RenderWindowBack(int x, int y, int lineY);
void RenderHudLookMessageBox(int height, int x, int y);
void RenderBoxedText(int x, int y, const char* text);

// Raised while an old window of the base-window family draws.
extern int BaseWindowRenderDepth;
// Sets the drawing colour of a numbered colour preset of the old windows.
void SetPresetColor(int preset, float alpha);

}  // namespace qx::ui
