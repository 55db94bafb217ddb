// The confirmations the shop and trade windows raise: the gamble purchase
// (its OK buys the chosen cell at the gamble price), the sale of a valuable
// item (its OK sells the cursor item, its Cancel puts the item back), the
// trade request (OK accepts, Cancel refuses), the acceptance after a worse
// partner item (OK accepts), the trade money prompt, the notice of too
// little money and the purchase from another player's shop (OK buys). Each shows as the common box with its first line.
#pragma once

#include <string>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kGambleBuyText = 1612;
inline constexpr int kHighValueSellText = 536;
inline constexpr int kTradeRequestText = 419;
inline constexpr int kTradeAlertText = 371;
inline constexpr int kTradeZenPromptText = 422;
inline constexpr int kNotEnoughMoneyText = 423;
inline constexpr int kPersonalShopBuyText = 1100;
inline constexpr int kPersonalShopPriceText = 1129;
inline constexpr int kPersonalShopCreateText = 1131;

class CGambleBuyMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CHighValueItemCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CTradeMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CTradeAlertMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CTradeZenMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CNotEnoughMoneyMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CPersonalShopItemBuyMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CPersonalShopItemValueMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CPersonalShopCreateMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// False when no box could be made.
bool RaiseGambleBuyBox();
bool RaiseHighValueSellBox();
// The asking player's name, then text 419.
bool RaiseTradeRequestBox(const std::string& name);
bool RaiseTradeAlertBox();
bool RaiseTradeZenBox();
bool RaiseNotEnoughMoneyBox();
// The viewed shop's item at its selected cell; OK asks the seller for it.
bool RaisePersonalShopBuyBox();
// The price of an item laid into the own shop. The price entry has no face
// yet, so both answers put the cursor item back and end the price wait.
bool RaisePersonalShopPriceBox();
// Opening the own shop; OK sends the title and closes the shop and inventory.
bool RaisePersonalShopCreateBox();

}  // namespace qx::ui
