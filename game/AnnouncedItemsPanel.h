// The panel of one player's announced items that a Shift and left click on
// an announced item's chat line opens: a box at the left of the screen with
// the player's name in its title, "Carregando..." until the server's list
// arrives, then up to 16 cells of six per row, each with its item's model and
// level, the pointed item's tooltip beside the pointer. Escape, a right click
// inside or its close box close it.
#pragma once

#include "game/ItemLinkBoard.h"

namespace qx::game {

inline constexpr int kAnnouncedItemsPanelX = 10;
inline constexpr int kAnnouncedItemsPanelY = 90;
inline constexpr int kAnnouncedItemsPanelWidth = 256;
inline constexpr int kAnnouncedItemsPerRow = 6;
inline constexpr int kAnnouncedItemCellWidth = 40;
inline constexpr int kAnnouncedItemCellHeight = 58;

struct AnnouncedItemsRect {
  int x = 0, y = 0, width = 0, height = 0;
};
// The panel for a count of items: 58 units a row of six (at least one row) and 30 more.
AnnouncedItemsRect AnnouncedItemsPanelRect(int count);
// The cell of item i.
AnnouncedItemsRect AnnouncedItemCell(int index);

// One frame's input, in UI units.
struct AnnouncedItemsInput {
  float mouseX = 0, mouseY = 0;
  bool escape = false, leftPressed = false, rightPressed = false;
};
enum class AnnouncedItemsAction { kNone, kConsumed, kClosed };
// What the input does to the open panel: Escape, a right click inside or a
// left click on the close box close it (its items go); another click inside
// is the panel's. Nothing while it is closed.
AnnouncedItemsAction HandleAnnouncedItemsInput(ItemLinkBoard& board, const AnnouncedItemsInput& input);
// Whether the open panel lies under the pointer (the world leaves such clicks alone).
bool IsPointerOverAnnouncedItemsPanel(const ItemLinkBoard& board, float mouseX, float mouseY);
// The index of the item under the pointer, or -1.
int AnnouncedItemUnderPointer(const ItemLinkBoard& board, float mouseX, float mouseY);
// Draws the open panel with the kit: in the framed window style (HUD look 6)
// the new-window frame, else a black box with a gold border; the item under
// the pointer shows its tooltip at (pointer x + 16, pointer y - 10).
void DrawAnnouncedItemsPanel(const ItemLinkBoard& board, float mouseX, float mouseY, bool framed);

// Every frame of the HUD: the board's panel takes the frame's input (a click
// it takes is no other window's) and is drawn above every window.
void UpdateAnnouncedItemsPanel(ItemLinkBoard& board);

}  // namespace qx::game
