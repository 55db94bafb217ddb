// The trade with another player (window 7): the partner's offer in the upper
// 8 × 4 grid (no input), the hero's in the lower one, both sides' money and
// an accept mark for each. Items and money change only on the server's
// answers; any change of the hero's offer withdraws the hero's acceptance
// and may start a 150-tick wait before accepting works again. The partner's
// valuable items are remembered across trades, and a later offer of a worse
// one of the same type is marked.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assets/InventoryItem.h"
#include "ui/StubWindows.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;

inline constexpr unsigned kTradeWindowId = 7;
inline constexpr int kTradeColumns = 8;
inline constexpr int kTradeRows = 4;
inline constexpr int kTradeCells = kTradeColumns * kTradeRows;
inline constexpr int kRememberedItemCount = 32;
inline constexpr int kAcceptWaitTicks = 150;
inline constexpr double kLogicTickMs = 40.0;
// The most money one offer may hold.
inline constexpr uint32_t kTradeZenLimit = 2'000'000'000u;
// The display mark of a partner item worse than a remembered one.
inline constexpr uint8_t kWorseItemMark = 5;

// Reads a money entry: digits only (no sign, no spaces), at least one, not
// all zeros; an amount above the limit becomes the limit. False for anything
// else, which sends nothing.
bool ParseTradeMoneyEntry(const std::string& text, uint32_t& amount);

class CNewUITrade : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUITrade() = default;
  ~CNewUITrade() override;
  CNewUITrade(const CNewUITrade&) = delete;
  CNewUITrade& operator=(const CNewUITrade&) = delete;

  // Registers window 7 hidden with both grids; false without a manager or an item manager.
  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // ---- Window ----
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 2.1f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override { RecordWindowStep(kTradeWindowId, true); }
  bool ClosingProcess() override;

  // ---- The trade answers ----
  void KeepRequestName(const std::string& name) { partnerName_ = name.substr(0, 10); }
  // The trade started with a partner of that name, level and guild mark key.
  void OpenTrade(const std::string& partner, int level, int32_t guildKey);
  void RemovePartnerItem(int cell);
  void AddPartnerItem(int cell, const uint8_t* itemBytes);
  void ProcessMoneyResult(bool accepted);
  void SetPartnerMoney(uint32_t zen, uint32_t coin1, uint32_t coin2, uint32_t coin3);
  // 0 the partner's mark off, 1 on, 2 both off and the wait started.
  void ProcessAcceptState(int code);
  // A trade ended by cancel: every partner item is remembered.
  void RememberPartnerItems();
  // The hero's item move into the grid was answered.
  void ProcessItemAdded(int cell, const uint8_t* itemBytes);
  bool HasPendingAutoMove() const { return hasPendingAutoMove_; }
  bool CancelPendingAutoMove();
  bool RemoveAutoMovedItem();

  // ---- The hero's offer ----
  // Puts an inventory item (inventory position, or an equipment slot) at a cell of the hero's grid.
  void RequestTradeItem(const assets::ITEM& item, int inventoryPosition, int cell);
  void RequestReturnItem(const assets::ITEM& item, int tradePosition, int inventoryPosition);
  // The money box's amount (already read by ParseTradeMoneyEntry).
  void SetZen(uint32_t amount);
  // The coin box's four amounts: sent when the hero holds each (counting what
  // is offered already), else the not-enough box and nothing sent.
  void SetOfferedCoins(uint32_t zen, uint32_t coin1, uint32_t coin2, uint32_t coin3);
  void ToggleAccept();

  // ---- State ----
  CNewUIInventoryCtrl* GetPartnerInventoryCtrl() { return &partnerGrid_; }
  CNewUIInventoryCtrl* GetMyInventoryCtrl() { return &myGrid_; }
  // The inventory's right press while the trade is open: the pointed grid item
  // goes to the first room of the hero's offer (a restricted one is refused
  // with a notice); true when the press was the trade's.
  bool OfferPointedInventoryItem();
  // An offered item on the cursor let go over the inventory's grids asks to
  // take it back into the cell under it; true when the release was the trade's.
  bool ReturnPickedOfferToInventory();
  const std::string& PartnerName() const { return partnerName_; }
  int PartnerLevel() const { return partnerLevel_; }
  int32_t PartnerGuildKey() const { return partnerGuildKey_; }
  uint32_t PartnerZen() const { return partnerZen_; }
  uint32_t MyZen() const { return myZen_; }
  uint32_t RequestedZen() const { return requestedZen_; }
  int AcceptWait() const { return acceptWait_; }
  bool PartnerAccepted() const { return partnerAccepted_; }
  bool MyAccepted() const { return myAccepted_; }
  bool ReconfirmAlert() const { return reconfirmAlert_; }
  // The remembered records in order; a type of -1 marks a free one.
  const std::array<assets::ITEM, kRememberedItemCount>& RememberedItems() const { return remembered_; }
  void ForgetRememberedItems();
  // True when the item is of a kind worth remembering.
  static bool IsWorthRemembering(const assets::ITEM& item);
  void RememberItem(const assets::ITEM& item);
  // Marks partner items worse than a remembered one of their type.
  void RecheckPartnerItems();

 private:
  void ResetTradeFields();
  void StartAcceptWait() {
    acceptWait_ = kAcceptWaitTicks;
    waitTickMs_ = -1.0;
  }
  void WithdrawAcceptance();
  bool ProcessInventoryCtrl();
  bool ProcessButtons();
  void LayOut();
  // The partner's guild emblem or mark and guild name, when the partner's
  // guild key is in the guild cache; true when drawn.
  bool RenderPartnerGuildMark();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton closeButton_;
  CNewUIButton moneyButton_;
  LeftClickArm acceptArm_;  // the accept square
  int acceptX_ = 0, acceptY_ = 0;
  CNewUIInventoryCtrl partnerGrid_;
  CNewUIInventoryCtrl myGrid_;
  std::array<assets::ITEM, kRememberedItemCount> remembered_{};
  std::string partnerName_;
  int partnerLevel_ = 0;
  int32_t partnerGuildKey_ = -1;
  uint32_t partnerZen_ = 0, myZen_ = 0, requestedZen_ = 0;
  std::array<uint32_t, 3> myCoins_{}, partnerCoins_{}, requestedCoins_{};
  int acceptWait_ = 0;
  double waitTickMs_ = -1.0;
  bool partnerAccepted_ = false, myAccepted_ = false;
  bool reconfirmAlert_ = false;
  bool hasPendingAutoMove_ = false;
  int pendingMouseX_ = -1, pendingMouseY_ = -1;
  bool created_ = false;
};

// The window system's window once the main scene's windows exist; null otherwise.
CNewUITrade* GetTradeWindow();

}  // namespace qx::ui
