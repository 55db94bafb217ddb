// Sending a package as a gift: the recipient's name and an optional message
// (Tab moves between the two inputs), checked against an empty name and the
// hero's own, then the confirmation that shows the whole gift and sends it
// when the balance covers the price.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"
#include "ui/TextInputBox.h"
#include "ui/ingameshop/MsgBoxIGSBuyConfirm.h"

namespace qx::ui {

inline constexpr int kShopGiftNameLength = 10;
inline constexpr int kShopGiftMessageLength = 199;

class CMsgBoxIGSSendGift : public CNewUIMessageBoxBase {
 public:
  ~CMsgBoxIGSSendGift() override;
  void Initialize(float depth);
  void Release() override;
  bool Update() override;
  bool Render() override;
  void SetInfo(int32_t packageId, int32_t categoryId, int32_t priceId, uint16_t itemType, int32_t currencyCode,
               const char* itemName, const char* priceText, const char* periodText);
  // The checks of the name, then the confirmation; closes this dialog unless the balance is short.
  void Confirm();

  const ShopOffer& Offer() const { return offer_; }
  const std::string& RecipientName() const { return recipient_; }
  const std::string& Message() const { return message_; }
  CUITextInputBox* NameInput() { return name_.get(); }
  CUITextInputBox* MessageInput() { return text_.get(); }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  void ReleaseInputs();

  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
  std::unique_ptr<CUITextInputBox> name_;
  std::unique_ptr<CUITextInputBox> text_;
  ShopOffer offer_;
  std::string recipient_;
  std::string message_;
};

class CMsgBoxIGSSendGiftConfirm : public CNewUIMessageBoxBase {
 public:
  void Initialize(float depth);
  bool Update() override;
  bool Render() override;
  void SetInfo(const ShopOffer& offer, const std::string& recipient, const std::string& message);
  // Sends the gift when the balance covers the price and closes; else nothing.
  void Confirm();

  const std::string& RecipientName() const { return recipient_; }
  const std::string& Message() const { return message_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
  ShopOffer offer_;
  std::string recipient_;
  std::string message_;
};

class CMsgBoxIGSSendGiftLayout : public TMsgBoxLayout<CMsgBoxIGSSendGift> {
 public:
  bool SetLayout() override;
};
class CMsgBoxIGSSendGiftConfirmLayout : public TMsgBoxLayout<CMsgBoxIGSSendGiftConfirm> {
 public:
  bool SetLayout() override;
};

// Raises the gift dialog for the offer; false when no box could be made.
bool ShowShopSendGift(const ShopOffer& offer);
// The message line of the confirmation: the first 40 characters in quotes.
std::string ShopGiftMessageLine(const std::string& message);

}  // namespace qx::ui
