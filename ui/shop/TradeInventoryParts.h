// The trade window's part of the inventory windows the item answers reach:
// whether it is open, its quick move waiting for the server, and the item an
// answered move put into the hero's grid. The inventory window hands these
// calls on here.
#pragma once

#include "net/requests/InventoryWindows.h"

namespace qx::ui {

network::IInventoryWindows& TradeInventoryParts();

}  // namespace qx::ui
