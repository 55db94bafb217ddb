/*
 * Swaps the images, size and place of a window's bottom buttons by looking up a kind in a fixed
 * table. Both public button calls first check the HUD look, then the kind, and leave the button
 * untouched if either fails. ApplyHudLookButton does the whole job, while PlaceHudLookButton only
 * moves the button, for callers whose window has moved or laid itself out again.
 */
#include "ui/kit/HudLookButtons.h"

#include "ui/kit/KitNeighbours.h"
#include "ui/kit/NewUIButton.h"

namespace qx::ui {

namespace {

constexpr int kHudLookButtonRowY = 395;
constexpr float kHudLookButtonSize = 24.0f;

// Kinds 7 and 8 share their images and differ only in place, and kind 12 is kind 2 with its two
// images exchanged. A kind 4 button in a window at x 100 lands at 204.
constexpr HudLookButtonKind kHudLookButtonKinds[] = {
    {1, 31074, 31075, 20},  {2, 31076, 31077, 76},  {3, 31078, 31079, 48},  {4, 31080, 31081, 104},
    {5, 31082, 31083, 48},  {6, 31092, 31093, 76},  {7, 31095, 31096, 26},  {8, 31095, 31096, 54},
    {9, 31088, 31091, 82},  {10, 31090, 31089, 82}, {12, 31077, 31076, 76},
};

}  // namespace

std::optional<HudLookButtonKind> FindHudLookButtonKind(int kind) {
  for (const HudLookButtonKind& k : kHudLookButtonKinds)
    if (k.kind == kind) return k;
  return std::nullopt;
}

bool HudLookReskinsButtons() {
  const int look = GetHudLook();
  return look == 1 || look == 2;
}

void SetButtonTextures(CNewUIButton& button, int normal, int pressed, const std::array<float, 4>& rect) {
  button.ClearImgStates();
  button.RegisterImgState(0, normal, 0, rect[0], rect[1], rect[2], rect[3]);
  button.RegisterImgState(1, pressed, 0, rect[0], rect[1], rect[2], rect[3]);
  button.ChangeFrame(0);
}

void ApplyHudLookButton(CNewUIButton& button, int windowX, int windowY, int kind, bool place) {
  if (!HudLookReskinsButtons()) return;
  const std::optional<HudLookButtonKind> k = FindHudLookButtonKind(kind);
  if (!k) return;
  SetButtonTextures(button, k->normal, k->pressed, {0, 0, 0, 0});
  button.SetSize(kHudLookButtonSize, kHudLookButtonSize);
  // Kind 2 is moved even when the caller asked for images only.
  if (place || kind == 2)
    button.SetPos(static_cast<float>(windowX + k->offsetX), static_cast<float>(windowY + kHudLookButtonRowY));
}

void PlaceHudLookButton(CNewUIButton& button, int windowX, int windowY, int kind) {
  if (!HudLookReskinsButtons()) return;
  const std::optional<HudLookButtonKind> k = FindHudLookButtonKind(kind);
  if (!k) return;
  button.SetPos(static_cast<float>(windowX + k->offsetX), static_cast<float>(windowY + kHudLookButtonRowY));
}

}  // namespace qx::ui
