// The confirmations the shop and trade windows raise: the purchase the
// server asks to confirm (its OK confirms the NPC shop's chosen cell), the gamble purchase
// (its OK buys the chosen cell at the gamble price), the sale of a valuable
// item (its OK sells the cursor item, its Cancel puts the item back), the
// trade request (OK accepts, Cancel refuses), the acceptance after a worse
// partner item (OK accepts), the trade money entry (OK offers the typed
// amount), the notice of too little money, the purchase from another
// player's shop (OK buys) and the own shop's price entries with the check of
// a price below the sell price.
#pragma once

#include <string>

#include "ui/CommonMessageBox.h"
#include "ui/ItemMessageBoxes.h"
#include "ui/MessageBoxFactory.h"
#include "ui/TextInputMsgBox.h"

namespace qx::ui {

inline constexpr int kGambleBuyText = 1612;
inline constexpr int kHighValueSellText = 536;
inline constexpr int kTradeRequestText = 419;
inline constexpr int kTradeAlertText = 371;
inline constexpr int kTradeZenPromptText = 422;
inline constexpr int kNotEnoughMoneyText = 423;
inline constexpr int kPersonalShopBuyText = 1100;
inline constexpr int kPersonalShopPriceText = 1129;
inline constexpr int kPersonalShopLowPriceText = 1132, kPersonalShopLowPriceNoteText = 1133;
inline constexpr int kPersonalShopCreateText = 1131;
inline constexpr int kPersonalShopNameText = 1128, kPersonalShopNameRefusedText = 1130;

class CConfirmBuyMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CGambleBuyMsgBoxLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
 public:
  bool SetLayout() override;
};

class CHighValueItemCheckMsgBoxLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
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

class CTradeZenMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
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

class CPersonalShopItemValueMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};

// Shows the item whose typed price is below its sell price; OK keeps the
// price (the box's value) all the same, cancel puts the cursor item back.
class CPersonalShopItemValueCheckMsgBoxLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
 public:
  bool SetLayout() override;
};

// Asks for the shop title: a title the name check accepts becomes the own
// shop's title (cut to 63 bytes), another one writes text 1130 to the chat.
class CPersonalShopNameMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};

class CPersonalshopCreateMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CPersonalShopProItemValueMsgBoxLayout : public TMsgBoxLayout<CNewUIItem3DInputMsgBox> {
 public:
  bool SetLayout() override;
};

// The price of the own shop's item being placed (the cursor item) or edited:
// an open shop is closed first, the price request goes out for the item's
// source position followed by its move into the shop, and the price is kept
// under the shop position.
void CommitPersonalShopPrice(uint32_t zen, uint16_t amount2, uint16_t amount3, uint16_t amount4, uint8_t option);
// A typed price as the entry reads it: leading blanks skipped, an optional
// sign, digits up to the first other character; no digits read as 0.
int32_t ParsePriceEntry(const std::string& text);

// False when no box could be made.
// The NPC shop's item at its chosen cell; false when that cell holds none.
bool RaiseConfirmBuyBox();
bool RaiseGambleBuyBox();
bool RaiseHighValueSellBox();
// The asking player's name, then text 419.
bool RaiseTradeRequestBox(const std::string& name);
bool RaiseTradeAlertBox();
bool RaiseTradeZenBox();
bool RaiseNotEnoughMoneyBox();
// The viewed shop's item at its selected cell; OK asks the seller for it.
bool RaisePersonalShopBuyBox();
// The price of an item laid into the own shop: with the extended price on,
// the box of four entries (zen and three jewel amounts) and a kind; without
// it the one-number entry, whose price below the item's sell price asks again.
bool RaisePersonalShopPriceBox();
// The shop title entry of the own shop.
bool RaisePersonalShopNameBox();
// Opening the own shop; OK sends the title and closes the shop and inventory.
bool RaisePersonalShopCreateBox();

}  // namespace qx::ui
