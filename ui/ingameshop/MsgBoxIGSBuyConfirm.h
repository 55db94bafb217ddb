// The purchase's last step: the item and its duration, the price against
// the balance that pays, and "Comprar", which sends the buy request only when
// the balance covers the price; Esc or "Cancelar" closes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kShopBuyConfirmWidth = 300;
inline constexpr int kShopBuyConfirmHeight = 202;

// What the shop window hands the buy and gift dialogs.
struct ShopOffer {
  uint16_t itemType = 0xFFFF;
  int32_t packageId = 0;
  int32_t categoryId = 0;
  int32_t priceId = 0;
  int32_t currencyCode = 0;
  std::string itemName;
  std::string priceText;
  std::string periodText;
};

class CMsgBoxIGSBuyConfirm : public CNewUIMessageBoxBase {
 public:
  void Initialize(float depth);
  bool Update() override;
  bool Render() override;
  // Stores the offer; each text at most 254 characters.
  void SetInfo(uint16_t itemType, int32_t packageId, int32_t categoryId, int32_t priceId, int32_t currencyCode,
               const char* itemName, const char* priceText, const char* periodText);
  // Sends the buy request when the balance covers the price and closes; else
  // nothing, and the dialog stays.
  void Confirm();

  int32_t ItemType() const { return itemType_; }
  int32_t PackageId() const { return packageId_; }
  int32_t CategoryId() const { return categoryId_; }
  int32_t PriceId() const { return priceId_; }
  int32_t CurrencyCode() const { return currencyCode_; }
  const std::string& ItemName() const { return itemName_; }
  const std::string& PriceText() const { return priceText_; }
  const std::string& PeriodText() const { return periodText_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
  int32_t itemType_ = 0;
  int32_t packageId_ = 0;
  int32_t categoryId_ = 0;
  int32_t priceId_ = 0;
  int32_t currencyCode_ = 0;
  std::string itemName_;
  std::string priceText_;
  std::string periodText_;
};

class CMsgBoxIGSBuyConfirmLayout : public TMsgBoxLayout<CMsgBoxIGSBuyConfirm> {
 public:
  bool SetLayout() override;
};

// Raises the buy dialog for the offer; false when no box could be made.
bool ShowShopBuyConfirm(const ShopOffer& offer);

// The family's OK/cancel click: OK's rectangle posts OK, cancel's posts
// cancel, elsewhere the click goes on.
int ShopDialogOkCancelClick(CNewUIMessageBoxBase* box, CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel);
// The click sound, then the box closes.
void CloseShopDialog(CNewUIMessageBoxBase* box);
// A bounded copy of a dialog text (null as empty).
std::string ShopDialogText(const char* text, size_t limit = 254);

}  // namespace qx::ui
