// The trade and own-shop parts of the inventory windows the item answers
// reach: whether the trade window is open, its quick move waiting for the
// server and the item an answered move put into the hero's grid; the own
// shop's items, the cell an item left inside the shop, which shop window is
// open and the price that follows a moved item. The inventory window hands
// these calls on here.
#pragma once

#include "net/requests/InventoryWindows.h"

namespace qx::ui {

class CNewUIInventoryCtrl;

network::IInventoryWindows& TradeInventoryParts();
// The inventory's right press while the trade is open; true when the trade took it.
bool TradeOffersPointedItem();
// An offered trade item (or a vault item) let go over the inventory's grids;
// true when the trade (or the vault) took it.
bool TradeTakesBackDroppedOffer();
// The inventory's right press while the vault is open; true when the vault took it.
bool VaultStoresPointedItem();
// True for the own shop's grid.
bool IsOwnShopGrid(const CNewUIInventoryCtrl* grid);

}  // namespace qx::ui
