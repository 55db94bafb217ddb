/*
 * Keeps the registered windows pointer and falls back to a do-nothing object, so callers need no
 * null check.
 */
#include "net/requests/InventoryWindows.h"

namespace qx::network {

namespace {

IInventoryWindows& NullInventoryWindows() {
  static IInventoryWindows windows;
  return windows;
}

IInventoryWindows* g_inventoryWindows = nullptr;

}  // namespace

// Cell 5 on grid 1 gives 5 + 32 + 32 = 69; grid 2 starts at 96.
int ToInventoryPos(int cell, int grid) { return grid == 0 ? cell : cell + 32 * grid + 32; }

IInventoryWindows& InventoryWindows() {
  return g_inventoryWindows != nullptr ? *g_inventoryWindows : NullInventoryWindows();
}

// The caller must unregister the windows before destroying them.
void SetInventoryWindows(IInventoryWindows* windows) { g_inventoryWindows = windows; }

}  // namespace qx::network
