#include "ui/kit/KitNeighbours.h"

#include "app/ClientCustomData.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"

namespace qx::ui {

int BaseWindowRenderDepth = 0;

namespace {

KitNeighbourHooks DefaultNeighbourHooks() {
  KitNeighbourHooks hooks;
  hooks.hudLook = [] { return hud::CurrentHudLook(); };
  hooks.windowFrame = [](float x, float y, float w, float h) { RenderWindowFrame(x, y, w, h, nullptr, false); };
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

void SetPresetColor(int preset, float alpha) {
  const int a = static_cast<int>(alpha * 255.0f);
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
  switch (preset) {
    case 0: SetKitColorBytes(146, 134, 121, a); return;
    case 2: SetKitColorBytes(106, 97, 88, a); return;
    case 7: SetKitColorBytes(0, 0, 0, a); return;
    default: return;
  }
}

}  // namespace qx::ui
