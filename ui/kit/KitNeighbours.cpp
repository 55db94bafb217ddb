/*
 * Lets the kit call windows and frames built elsewhere through one shared set of replaceable
 * functions, and sets the old windows' preset colours. Each hook is tested before it is called, so
 * an empty one draws nothing, and an empty look hook gives 0. The preset colours depend on the
 * render depth counter: above zero a small fixed palette applies, otherwise the table does.
 */
#include "ui/kit/KitNeighbours.h"

#include <cstdint>
#include <iterator>

#include "app/ClientCustomData.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/items/WindowBackgrounds.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"

namespace qx::ui {

int BaseWindowRenderDepth = 0;

namespace {

// The atlas box and the message box get no default, so they draw nothing until a hook is assigned.
KitNeighbourHooks DefaultNeighbourHooks() {
  KitNeighbourHooks hooks;
  hooks.hudLook = [] { return hud::CurrentHudLook(); };
  // The six arguments select another overload; the four-argument one below calls this hook and
  // would recurse without end.
  hooks.windowFrame = [](float x, float y, float w, float h) { RenderWindowFrame(x, y, w, h, nullptr, false); };
  hooks.windowBack = RenderSideWindowBack;
  hooks.boxedText = [](int x, int y, const char* text) {
    RenderTextWithColors(text, x, y, 0, 0, 0xFFFFFFFFu, 0xCC000000u, 1);
  };
  return hooks;
}

KitNeighbourHooks& NeighbourHooks() {
  static KitNeighbourHooks hooks = DefaultNeighbourHooks();
  return hooks;
}

}  // namespace

KitNeighbourHooks& GetKitNeighbourHooks() { return NeighbourHooks(); }
// Assigns into the same object, so references handed out earlier stay valid and see the defaults.
void ResetKitNeighbourHooks() { NeighbourHooks() = DefaultNeighbourHooks(); }

int GetHudLook() { return NeighbourHooks().hudLook ? NeighbourHooks().hudLook() : 0; }

void RenderAtlasBorderBox(int texture, int x, int y, int w, int h) {
  if (NeighbourHooks().atlasBorderBox) NeighbourHooks().atlasBorderBox(texture, x, y, w, h);
}
void RenderWindowFrame(float x, float y, float w, float h) {
  if (NeighbourHooks().windowFrame) NeighbourHooks().windowFrame(x, y, w, h);
}
void RenderWindowBack(int x, int y, int lineY) {
  if (NeighbourHooks().windowBack) NeighbourHooks().windowBack(x, y, lineY);
}
void RenderHudLookMessageBox(int height, int x, int y) {
  if (NeighbourHooks().hudLookMessageBox) NeighbourHooks().hudLookMessageBox(height, x, y);
}
void RenderBoxedText(int x, int y, const char* text) {
  if (NeighbourHooks().boxedText) NeighbourHooks().boxedText(x, y, text);
}

namespace {

// The old windows' colours outside a window render, by preset; alphaScale 0
// means 255 x alpha.
struct PresetColour {
  uint8_t r, g, b;
  int alphaScale;
};
constexpr PresetColour kOutsideWindowPresets[] = {
    {146, 134, 121, 0}, {37, 37, 37, 0},    {106, 97, 88, 0},   {0, 0, 0, 179},     {173, 167, 150, 0},
    {53, 49, 48, 0},    {26, 22, 21, 0},    {0, 0, 0, 0},       {153, 156, 166, 0}, {136, 138, 147, 0},
    {83, 85, 93, 0},    {102, 104, 112, 0}, {0, 0, 8, 0},       {0, 0, 0, 0},       {185, 185, 185, 0},
    {194, 194, 194, 0}, {194, 194, 194, 0}, {209, 188, 134, 0}, {205, 209, 133, 0},
};

}  // namespace

void SetPresetColor(int preset, float alpha) {
  // The cast truncates: alpha 0.5 gives 127.
  const int a = static_cast<int>(alpha * 255.0f);
  // Here any number sets a colour, as those outside the table take the default branch. Preset 7 at
  // alpha 0.4 gives 98 here and 102 from the table.
  if (BaseWindowRenderDepth > 0) {
    switch (preset) {
      case 3:
      case 7: SetKitColorBytes(8, 16, 26, static_cast<int>(alpha * 245.0f)); return;
      case 1:
      case 6: SetKitColorBytes(12, 25, 39, a); return;
      case 5: SetKitColorBytes(25, 55, 80, a); return;
      default: SetKitColorBytes(106, 123, 136, a); return;
    }
  }
  // Presets outside the table leave the colour as it is.
  if (preset < 0 || preset >= static_cast<int>(std::size(kOutsideWindowPresets))) return;
  const PresetColour& c = kOutsideWindowPresets[preset];
  // Preset 3 scales by 179 instead of 255, so alpha 0.5 gives 89.
  SetKitColorBytes(c.r, c.g, c.b, c.alphaScale != 0 ? static_cast<int>(alpha * static_cast<float>(c.alphaScale)) : a);
}

}  // namespace qx::ui
