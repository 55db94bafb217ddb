#include "ui/shop/TradeInventoryParts.h"

#include "ui/shop/TradeWindow.h"

namespace qx::ui {

namespace {

class TradeParts final : public network::IInventoryWindows {
 public:
  bool TradeVisible() override {
    const CNewUITrade* trade = GetTradeWindow();
    return trade != nullptr && trade->IsVisible();
  }
  bool TradeHasPendingMove() override {
    const CNewUITrade* trade = GetTradeWindow();
    return trade != nullptr && trade->HasPendingAutoMove();
  }
  void TradeCommitPendingMove() override {
    if (CNewUITrade* trade = GetTradeWindow()) trade->RemoveAutoMovedItem();
  }
  void TradeCancelPendingMove() override {
    if (CNewUITrade* trade = GetTradeWindow()) trade->CancelPendingAutoMove();
  }
  void TradeOnMoveResult(int target, const uint8_t* itemBytes) override {
    if (CNewUITrade* trade = GetTradeWindow()) trade->ProcessItemAdded(target, itemBytes);
  }
};

}  // namespace

network::IInventoryWindows& TradeInventoryParts() {
  static TradeParts parts;
  return parts;
}

}  // namespace qx::ui
