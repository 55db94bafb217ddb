// The names of the items lying on the ground: the one under the mouse beside
// the pointer, and every item's at its own place while Alt is held or its
// toggle (Alt pressed) is on. Each name is a small dark box in the name's
// colour class, or a framed bold label in the new label style. A key
// condition of the custom data shows the pointed item's tooltip.
#pragma once

#include <cstdint>

namespace qx::world {
struct DroppedItem;
}

namespace qx::ui::overhead {

// Alt pressed this frame flips the toggle.
void UpdateItemNameToggle();
bool ItemNameToggle();
void SetItemNameToggle(bool on);

// The text colour of the renderer between names and the names' background (0xAABBGGRR).
inline constexpr uint32_t kDroppedNameDefaultText = 0xFFC8E6FFu;
inline constexpr uint32_t kDroppedNameBackground = 0xFF000000u;

// A name's text and background: the new-style palette colour of its colour
// code (the default text colour when that is near white), and green on blue
// for a set item.
struct DroppedNameColors {
  uint32_t text = kDroppedNameDefaultText;
  uint32_t background = kDroppedNameBackground;
};
DroppedNameColors DroppedItemNameColors(const world::DroppedItem& item);

// The new-style label's box (UI units) for a name anchored at (x, y): the
// bold name's size, 32 wider and twice as high, centred on the anchor.
struct DroppedLabelBox {
  int x = 0, y = 0, width = 0, height = 0;
};
DroppedLabelBox DroppedItemLabelBox(const world::DroppedItem& item, int x, int y);

// One name at (x, y) in UI units: in the classic style centred on x, its
// dark box's top at y; in the new label style of the custom data (1) inside
// the name-plate frame centred on the anchor, bold, in its palette colour.
// The text and background colours are put back afterwards.
void RenderDroppedItemName(const world::DroppedItem& item, int x, int y);
// The pointed item's name beside the mouse when no character or NPC is
// pointed, then every other item's while Alt is held or the toggle is on.
// A pointed item whose name the pointer rests on keeps the name where it
// stands, so the pointer stays on what it aims at.
void RenderDroppedItemNames(bool characterPointed);
// The box (UI units) a name drawn at (x, y) covers in the style in force.
DroppedLabelBox DroppedItemNameBox(const world::DroppedItem& item, int x, int y);
// The live item whose name the last pass drew under (x, y), UI units; -1 none.
// A name is what the player aims at, so a press on it means its item.
int DroppedItemNameAt(float x, float y);
// Forgets the names drawn (the world was left).
void ForgetDrawnItemNames();
// The pointed item's tooltip at the mouse while the custom data's item
// tooltip key condition holds.
void RenderPointedItemTooltip();

}  // namespace qx::ui::overhead
