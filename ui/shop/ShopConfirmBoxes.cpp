/*
 * Lays out the confirm and entry boxes of the merchant, the trade and the personal shop, and holds
 * the handlers behind their buttons. A Raise function creates a box through its layout class,
 * whose SetLayout fills in the texts and binds the handlers. The handlers look up the shop, trade
 * or held item when the button is pressed, so those windows have to keep their selected cell or
 * price source until then. Personal shop prices go from an entry box, in the simple case past a
 * low-price check, to CommitPersonalShopPrice, which tells the server and records the price
 * locally.
 */
#include "ui/shop/ShopConfirmBoxes.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

#include "app/ClientCustomData.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/PersonalShopPrices.h"
#include "net/requests/NpcTradeRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PersonalShopChecks.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "net/requests/FactionConfirmRequests.h"
#include "net/requests/FeatureRequests.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/GambleSystem.h"
#include "world/items/ItemPrices.h"

namespace qx::ui {

namespace {

constexpr uint32_t kConfirmTextColour = 0xFFFFFFFFu;
constexpr float kConfirmDepth = 10.0f;
constexpr uint32_t kConfirmWarningColour = 0xFF0000FCu, kConfirmNoteColour = 0xFF00B2FFu;
constexpr int kConfirmBuyWarningText = 536, kConfirmBuyNoteText = 537;
constexpr int kHighValueSellNoteText = 538;
constexpr uint32_t kHighValueWarningColour = 0xFF0000FFu;

// Shared ending of the handlers. A handler that returns before reaching it leaves the box to go
// on, which is how an unusable entry is kept for another try.
int CloseConfirm(CNewUIMessageBoxBase* box) { return MsgBoxCloseCallback(box, nullptr); }

int ConfirmBuyOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The cell is read when OK is pressed, not when the box was raised. Without a shop window
  // nothing is sent, yet the box still closes.
  if (const CNewUINPCShop* shop = GetNpcShopWindow()) network::SendRequestConfirmBuy(shop->GetConfirmBuyCell());
  return CloseConfirm(box);
}

int GambleOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // Cell and price come from the gamble system's shared state, so both must still describe the
  // offered item when OK is pressed.
  const world::GambleSystem& gamble = world::GambleSystem::GetInstance();
  network::SendRequestBuy(gamble.cell, gamble.price);
  return CloseConfirm(box);
}

int HighValueOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CNewUINPCShop* shop = GetNpcShopWindow();
  // The item is on the pointer while the box is up. If there is no shop, or the sale is not
  // started, it goes back to its place instead of staying held.
  if (shop == nullptr || !shop->SellPickedItem()) ReturnPickedItem();
  return CloseConfirm(box);
}

// Cancel cannot simply close here, because the held item has to be put back as well.
int HighValueCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  ReturnPickedItem();
  return CloseConfirm(box);
}

int JustClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return CloseConfirm(box); }

// Both buttons of the trade request send an answer, 1 for yes and 0 for no, so Cancel is a refusal
// and not just a closed box.
int TradeAccept(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  network::SendRequestTradeAnswer(1);
  return CloseConfirm(box);
}

int TradeRefuse(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  network::SendRequestTradeAnswer(0);
  return CloseConfirm(box);
}

int TradeAlertOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The acceptance changes only here, after OK; cancelling the alert leaves it as it was.
  if (CNewUITrade* trade = GetTradeWindow()) trade->ToggleAccept();
  return CloseConfirm(box);
}

int PersonalShopBuyOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow();
  // An owner index of -1 means that no shop is being browsed and is filtered out before the
  // character lookup. A seller that is not null also implies a shop that is not null, which the
  // lines below rely on.
  const world::CHARACTER* seller = shop != nullptr && shop->ShopOwnerIndex() >= 0
                                       ? world::GetCharacter(shop->ShopOwnerIndex())
                                       : nullptr;
  if (seller != nullptr && shop->SelectedCell() >= 0)
    network::SendRequestPersonalShopBuy(seller->Key, seller->Name, shop->SelectedCell());
  return CloseConfirm(box);
}

// Runs on Cancel of both price boxes, not after a price was set: no price is sent, the held item
// goes back, and the shop window is told that its price box is gone.
int PersonalShopPriceDone(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  ReturnPickedItem();
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetPriceBoxOpen(false);
  return CloseConfirm(box);
}

int TradeZenOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  uint32_t amount = 0;
  // An entry that does not parse keeps the box open, and the trade window is left untouched.
  if (!ParseTradeMoneyEntry(ReadTypedText(box), amount)) return kMsgBoxGoOn;
  if (CNewUITrade* trade = GetTradeWindow()) trade->SetZen(amount);
  return CloseConfirm(box);
}

// The item on the pointer, or null. The price code uses it for an item that is just being placed,
// and EditedShopItem for one already lying in the shop.
const assets::ITEM* HeldItem() {
  const CNewUIPickedItem* picked = GetPickedItem();
  return picked != nullptr ? picked->GetItem() : nullptr;
}

const assets::ITEM* EditedShopItem() {
  const CNewUIMyShopInventory* shop = GetMyShopWindow();
  return shop != nullptr ? shop->FindItem(shop->PriceSourcePos()) : nullptr;
}

void EndPriceWait() {
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetPriceBoxOpen(false);
}

// An empty entry or a price of 0 keeps the box open. Otherwise the price is either committed at
// once or handed to a second box when it is below the item's calculated price. With a calculated
// price of 50000, "40000" asks again and "50000" is committed.
int PersonalShopPriceOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const std::string typed = ReadTypedText(box);
  if (typed.empty()) return kMsgBoxGoOn;
  const int32_t price = ParsePriceEntry(typed);
  if (price == 0) return kMsgBoxGoOn;
  // A held item wins over the edited one, in the same way as CommitPersonalShopPrice chooses its
  // branch.
  const assets::ITEM* item = HeldItem() != nullptr ? HeldItem() : EditedShopItem();
  if (item != nullptr && price < static_cast<int32_t>(world::CalculateItemPrice(*item, 2))) {
    std::unique_ptr<CPersonalShopItemValueCheckMsgBoxLayout> check;
    CNewUI3DItemCommonMsgBox* checkBox = nullptr;
    if (CreateMessageBox(check, &checkBox) && checkBox != nullptr) {
      // The warning shows the text as the player typed it, not the parsed number, and is cut to
      // 255 bytes.
      std::string warning = text::FormatTextArgs(text::GetGlobalText(kPersonalShopLowPriceText), {typed});
      if (warning.size() > 255) warning.resize(255);
      checkBox->AddMsg(warning, 0xFF0000FFu, 1);
      checkBox->AddMsg(text::GetGlobalText(kPersonalShopLowPriceNoteText), kConfirmTextColour, 0);
      // The typed text belongs to the box that is about to close, so the parsed price travels on
      // the check box, where PersonalShopPriceCheckOk picks it up.
      checkBox->SetValue(price);
    }
  } else {
    CommitPersonalShopPrice(static_cast<uint32_t>(price), 0, 0, 0, 0);
  }
  // This also runs when the check box was raised. Only the wait for the entry box ends; a held
  // item stays on the pointer until the check box commits or cancels.
  EndPriceWait();
  return CloseConfirm(box);
}

int PersonalShopPriceCheckOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* check = dynamic_cast<CNewUI3DItemCommonMsgBox*>(box);
  // Without the expected box type there is no stored price to commit, so the box stays open.
  if (check == nullptr) return kMsgBoxGoOn;
  CommitPersonalShopPrice(static_cast<uint32_t>(check->GetValue()), 0, 0, 0, 0);
  return CloseConfirm(box);
}

// Refusing the low price puts the held item back and sends no price; the player has to start the
// pricing again.
int PersonalShopPriceCheckCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  ReturnPickedItem();
  return CloseConfirm(box);
}

int PersonalShopNameOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const std::string typed = ReadTypedText(box);
  if (typed.empty()) return kMsgBoxGoOn;
  // The check looks at the whole typed text and the cut to the stored length comes after it, so a
  // filtered word beyond the cut still refuses the title. A refused title leaves the old one in
  // place, writes a line to the chat log and closes the box.
  if (IsValidShopName(typed)) {
    if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetTitle(CutShopTitle(typed));
  } else if (CNewUIChatLogWindow* log = GetChatLogWindow()) {
    log->AddText("", text::GetGlobalText(kPersonalShopNameRefusedText), TYPE_SYSTEM_MESSAGE, 0, nullptr);
  }
  return CloseConfirm(box);
}

int PersonalShopCreateOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) {
    network::SendRequestOpenPersonalShop(ShopTitleField(shop->GetTitle()).data());
    if (CNewUISystem* system = CNewUISystem::GetInstance()) {
      // The request is sent first, with the title taken from the shop window; then the shop and
      // the inventory are hidden together.
      system->Hide(kMyShopWindowId);
      system->Hide(kInventoryWindowId);
    }
  }
  return CloseConfirm(box);
}

// Reads the price lines of the larger entry box. Lines "1000", "", "" and "5" give 1000, 0, 0 and
// 5, and one value other than 0 is enough to go on. Unlike PersonalShopPriceOk it commits without
// comparing against the item's calculated price.
int PersonalShopProPriceOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* input = dynamic_cast<CNewUIItem3DInputMsgBox*>(box);
  if (input == nullptr) return 0;
  std::array<int32_t, kItemInputCount> values{};
  bool anyText = false;
  for (int i = 0; i < kItemInputCount; ++i) {
    CUITextInputBox* line = input->Input(i);
    // A line that does not exist keeps its value of 0 from the initialisation above.
    if (line == nullptr) continue;
    char text[256] = {};
    line->GetText(text, static_cast<int>(sizeof text));
    anyText = anyText || text[0] != 0;
    values[static_cast<size_t>(i)] = ParsePriceEntry(text);
  }
  // Four values are read by index, so kItemInputCount must not drop below 4.
  if (!anyText || (values[0] == 0 && values[1] == 0 && values[2] == 0 && values[3] == 0)) return 0;
  CommitPersonalShopPrice(static_cast<uint32_t>(values[0]), static_cast<uint16_t>(values[1]),
                          static_cast<uint16_t>(values[2]), static_cast<uint16_t>(values[3]),
                          static_cast<uint8_t>(input->GetLabel()));
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetPriceBoxOpen(false);
  return CloseConfirm(box);
}

// Carries the name from RaiseTradeRequestBox to CTradeMsgBoxLayout::SetLayout, which takes no
// arguments. There is one name for the whole program, so a later request replaces it.
std::string& PendingTradeName() {
  static std::string name;
  return name;
}

// OK and Enter answer ok, Cancel and Escape cancel.
void BindOkCancel(CNewUICommonMessageBox* box, MsgBoxCallback ok, MsgBoxCallback cancel) {
  box->AddCallback(ok, kMsgBoxEventOk);
  box->AddCallback(ok, kMsgBoxEventEnter);
  box->AddCallback(cancel, kMsgBoxEventCancel);
  box->AddCallback(cancel, kMsgBoxEventEscape);
}

// The plain question box with one text and two buttons. False for a missing box or a failed
// Initialize is passed on as the SetLayout result, and no callbacks are bound then.
bool ConfigureConfirm(CNewUICommonMessageBox* box, int text, MsgBoxCallback ok, MsgBoxCallback cancel) {
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(text), kConfirmTextColour, 0, kConfirmDepth)) return false;
  BindOkCancel(box, ok, cancel);
  return true;
}

// An amount entry: OK and cancel, digits of at most maxLength, one white
// line; Enter and OK run ok, cancel runs cancel and Esc does nothing.
bool ConfigureAmountEntry(CNewUITextInputMsgBox* box, int maxLength, int text, MsgBoxCallback ok,
                          MsgBoxCallback cancel) {
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, 0, 50, 12, maxLength, 0)) return false;
  if (CUITextInputBox* input = box->Input()) input->SetOptionFlags(kTextInputAmountFlags);
  box->AddMsg(text::GetGlobalText(text), kConfirmTextColour, 0);
  box->AddCallback(ok, kMsgBoxEventEnter);
  box->AddCallback(ok, kMsgBoxEventOk);
  box->AddCallback(cancel, kMsgBoxEventCancel);
  return true;
}

}  // namespace

bool CConfirmBuyMsgBoxLayout::SetLayout() {
  const CNewUINPCShop* shop = GetNpcShopWindow();
  CNewUICommonMessageBox* box = GetMsgBox();
  // The merchant window must already hold the item waiting for confirmation; without it the layout
  // fails before anything is set up.
  if (shop == nullptr || shop->GetConfirmBuyItem() == nullptr || box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(kConfirmBuyWarningText), kConfirmWarningColour, 1,
                       kConfirmDepth))
    return false;
  box->AddMsg(text::GetGlobalText(kConfirmBuyNoteText), kConfirmNoteColour, 1);
  // The last line reuses the question text of the gamble box, so a change to that text shows in
  // both boxes.
  box->AddMsg(text::GetGlobalText(kGambleBuyText), kConfirmNoteColour, 1);
  BindOkCancel(box, ConfirmBuyOk, JustClose);
  return true;
}

// The gamble item shown above its line; no box without it.
bool CGambleBuyMsgBoxLayout::SetLayout() {
  const CNewUINPCShop* shop = GetNpcShopWindow();
  const assets::ITEM* item = shop != nullptr ? shop->GetGambleItem() : nullptr;
  CNewUI3DItemCommonMsgBox* box = GetMsgBox();
  if (item == nullptr || box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(kGambleBuyText), kConfirmTextColour, 0, kConfirmDepth))
    return false;
  // The box is given the item's data by assignment, so it does not go on using the shop's pointer.
  box->Item() = *item;
  box->AddCallback(GambleOk, kMsgBoxEventOk);
  box->AddCallback(GambleOk, kMsgBoxEventEnter);
  box->AddCallback(JustClose, kMsgBoxEventCancel);
  box->AddCallback(JustClose, kMsgBoxEventEscape);
  return true;
}

// The held item shown above the warning and its two notes.
bool CHighValueItemCheckMsgBoxLayout::SetLayout() {
  CNewUI3DItemCommonMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(kHighValueSellText), kHighValueWarningColour, 1,
                       kConfirmDepth))
    return false;
  box->AddMsg(text::GetGlobalText(kConfirmBuyNoteText), kConfirmNoteColour, 1);
  box->AddMsg(text::GetGlobalText(kHighValueSellNoteText), kConfirmNoteColour, 1);
  // Unlike the gamble box, this one is still shown when no item is held, just without a picture of
  // it.
  if (const assets::ITEM* item = HeldItem()) box->Item() = *item;
  box->AddCallback(HighValueOk, kMsgBoxEventOk);
  box->AddCallback(HighValueOk, kMsgBoxEventEnter);
  // Cancel and Escape both need HighValueCancel; JustClose would leave the item on the pointer.
  box->AddCallback(HighValueCancel, kMsgBoxEventCancel);
  box->AddCallback(HighValueCancel, kMsgBoxEventEscape);
  return true;
}

bool CTradeMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  // The asking player's name is the first line and the request text follows below it.
  if (!box->Initialize(kCommonBoxOkCancel, PendingTradeName(), kConfirmTextColour, 0, kConfirmDepth)) return false;
  box->AddMsg(text::GetGlobalText(kTradeRequestText), kConfirmTextColour, 0);
  BindOkCancel(box, TradeAccept, TradeRefuse);
  return true;
}

bool CTradeAlertMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kTradeAlertText, TradeAlertOk, JustClose);
}

bool CTradeZenMsgBoxLayout::SetLayout() {
  // Ten digits can spell more than 32 bits hold (9999999999 against 4294967295), so the length
  // limit alone does not bound the amount; TradeZenOk goes by the result of ParseTradeMoneyEntry.
  return ConfigureAmountEntry(GetMsgBox(), 10, kTradeZenPromptText, TradeZenOk, JustClose);
}

// A notice with a single button: OK, Enter and Escape all do nothing but close it.
bool CNotEnoughMoneyMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOk, text::GetGlobalText(kNotEnoughMoneyText), kConfirmTextColour, 0, kConfirmDepth))
    return false;
  box->AddCallback(JustClose, kMsgBoxEventOk);
  box->AddCallback(JustClose, kMsgBoxEventEnter);
  box->AddCallback(JustClose, kMsgBoxEventEscape);
  return true;
}

bool RaiseTradeRequestBox(const std::string& name) {
  // The name has to be stored before the box is created, because the layout reads it while it is
  // being built.
  PendingTradeName() = name;
  // The pointer starts empty; its type tells CreateMessageBox which layout to build. The other
  // Raise functions work the same way.
  std::unique_ptr<CTradeMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseTradeAlertBox() {
  std::unique_ptr<CTradeAlertMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseTradeZenBox() {
  std::unique_ptr<CTradeZenMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseNotEnoughMoneyBox() {
  std::unique_ptr<CNotEnoughMoneyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool CPersonalShopItemBuyMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kPersonalShopBuyText, PersonalShopBuyOk, JustClose);
}

// The browse window has to store the selected cell before calling this, since the box takes no
// cell of its own.
bool RaisePersonalShopBuyBox() {
  std::unique_ptr<CPersonalShopItemBuyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool CPersonalShopItemValueMsgBoxLayout::SetLayout() {
  // Eight digits reach at most 99999999, which fits the signed 32-bit price. Cancel runs
  // PersonalShopPriceDone instead of JustClose, so that the held item and the price wait are
  // cleared up.
  return ConfigureAmountEntry(GetMsgBox(), 8, kPersonalShopPriceText, PersonalShopPriceOk, PersonalShopPriceDone);
}

bool CPersonalShopItemValueCheckMsgBoxLayout::SetLayout() {
  CNewUI3DItemCommonMsgBox* box = GetMsgBox();
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, 3.0f)) return false;
  const CNewUIMyShopInventory* shop = GetMyShopWindow();
  // A negative target cell means that an item already in the shop is being repriced, so the shop's
  // item is shown; otherwise it is the one on the pointer. The warning texts and the price are
  // added afterwards by PersonalShopPriceOk.
  const assets::ITEM* item = shop != nullptr && shop->PriceTargetCell() < 0 ? EditedShopItem() : HeldItem();
  if (item != nullptr) box->Item() = *item;
  box->AddCallback(PersonalShopPriceCheckOk, kMsgBoxEventOk);
  box->AddCallback(PersonalShopPriceCheckOk, kMsgBoxEventEnter);
  box->AddCallback(PersonalShopPriceCheckCancel, kMsgBoxEventCancel);
  return true;
}

bool CPersonalShopNameMsgBoxLayout::SetLayout() {
  CNewUITextInputMsgBox* box = GetMsgBox();
  // The entry is limited to a length of 28; PersonalShopNameOk still applies the byte limit of the
  // stored title.
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, 1, 130, 12, 28, 0)) return false;
  if (CUITextInputBox* input = box->Input()) input->SetOptionFlags(kTextInputNameFlags);
  box->AddMsg(text::GetGlobalText(kPersonalShopNameText), kConfirmTextColour, 0);
  box->AddCallback(PersonalShopNameOk, kMsgBoxEventEnter);
  box->AddCallback(PersonalShopNameOk, kMsgBoxEventOk);
  box->AddCallback(JustClose, kMsgBoxEventCancel);
  return true;
}

bool RaisePersonalShopNameBox() {
  std::unique_ptr<CPersonalShopNameMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool CPersonalshopCreateMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kPersonalShopCreateText, PersonalShopCreateOk, JustClose);
}

bool CPersonalShopProItemValueMsgBoxLayout::SetLayout() {
  CNewUIItem3DInputMsgBox* box = GetMsgBox();
  if (box == nullptr || !box->Initialize(1, 0, 50, 12, 8, 0)) return false;
  const CNewUIPickedItem* picked = GetPickedItem();
  const CNewUIMyShopInventory* shop = GetMyShopWindow();
  // Here the picked item decides first, and only without one does a negative target cell lead to
  // the item lying in the shop. With neither, the box opens without an item.
  const assets::ITEM* item = picked != nullptr                                       ? picked->GetItem()
                             : shop != nullptr && shop->PriceTargetCell() < 0 ? shop->FindItem(shop->PriceSourcePos())
                                                                              : nullptr;
  if (item != nullptr) box->Item() = *item;
  for (int i = 0; i < kItemInputCount; ++i)
    if (CUITextInputBox* line = box->Input(i)) line->SetOptionFlags(9);
  box->AddMsg(text::GetGlobalText(kPersonalShopPriceText), kConfirmTextColour, 0);
  box->AddCallback(PersonalShopProPriceOk, kMsgBoxEventEnter);
  box->AddCallback(PersonalShopProPriceOk, kMsgBoxEventOk);
  box->AddCallback(PersonalShopPriceDone, kMsgBoxEventCancel);
  return true;
}

// Reads blanks, one optional sign and then digits up to the first other character: " 12a5" gives
// 12 and "-50" gives -50. Text without leading digits gives 0, which the price handlers treat as
// no price.
int32_t ParsePriceEntry(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // Capping after each digit keeps the 64-bit value from overflowing however long the text is;
    // "99999999999" ends as 2147483647. Negative input stops at -2147483647 for the same reason.
    if (value > INT32_MAX) value = INT32_MAX;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

// Sends a price and records it locally, in one of two ways. With an item on the pointer, the price
// is set at the item's present position and the item is then moved into the shop. Without one, an
// item already in the shop gets a new price in place and nothing moves.
void CommitPersonalShopPrice(uint32_t zen, uint16_t amount2, uint16_t amount3, uint16_t amount4, uint8_t option) {
  CNewUIMyShopInventory* shop = GetMyShopWindow();
  if (shop == nullptr) return;
  // Must stay equal to kShopFirstPosition, which the browse window uses for the same numbering.
  constexpr int kFirstShopPosition = 214;
  // A shop that is open is closed before its prices or items change.
  if (shop->IsShopOpen()) network::SendRequestClosePersonalShop();
  int key = -1;
  if (const CNewUIPickedItem* picked = GetPickedItem()) {
    const int source = picked->GetSourceLinearPos();
    const int target = kFirstShopPosition + shop->PriceTargetCell();
    const CNewUIInventoryCtrl* owner = picked->GetOwnerInventory();
    // The source position depends on where the item was picked up. With no owning grid it is used
    // as it is; from the own shop, cell 5 becomes 214 + 5 = 219 with source kind 4; from the
    // inventory it is converted through the number of the grid that owns it.
    int position = -1, sourceKind = 0;
    if (owner == nullptr) {
      position = source;
    } else if (owner == shop->GetInventoryCtrl()) {
      position = kFirstShopPosition + source;
      sourceKind = 4;
    } else if (CNewUIMyInventory* inventory = GetMyInventory()) {
      for (int grid = 0; grid < inventory->GetNumberOfInventoryCtrls(); ++grid)
        if (inventory->GetInventoryCtrl(grid) == owner) position = ToInventoryPos(source, grid) + kWirePositionOffset;
    }
    // A position still at -1 means that no known grid owns the item, so neither request is sent.
    if (position >= 0) {
      // The price goes out before the move because it names the item by its old position, which
      // the move would leave empty. The price request takes the position as it is, while the move
      // takes both positions with their bytes swapped.
      network::SendRequestSetShopItemPrice(position, zen, amount2, amount3, amount4, option);
      network::SendRequestItemMove(sourceKind, network::SwapPositionBytes(position), picked->GetItem(), 4,
                                   network::SwapPositionBytes(target));
    }
    // The local record belongs to the cell the item is moving to, not the one it came from.
    key = target;
  } else {
    // Repricing cell 3 uses position 214 + 3 = 217 for both the request and the local record.
    key = kFirstShopPosition + shop->PriceSourcePos();
    network::SendRequestSetShopItemPrice(key, zen, amount2, amount3, amount4, option);
  }
  network::SetPersonalShopItemPrice(key, option, static_cast<int32_t>(zen), amount2, amount3, amount4,
                                    GetOpenPersonalShopWindow());
}

bool RaisePersonalShopPriceBox() {
  // One client setting chooses between the box with several price lines and the box with a single
  // one. Both end in CommitPersonalShopPrice, but only the single one has the low-price check.
  if (client::GetClientCustomData().FeatureByte(69) != 0) {
    std::unique_ptr<CPersonalShopProItemValueMsgBoxLayout> layout;
    return CreateMessageBox(layout);
  }
  std::unique_ptr<CPersonalShopItemValueMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaisePersonalShopCreateBox() {
  std::unique_ptr<CPersonalshopCreateMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

// The merchant window needs its confirm item and cell set beforehand: the layout fails without the
// item, and OK sends the cell.
bool RaiseConfirmBuyBox() {
  std::unique_ptr<CConfirmBuyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

// The merchant window's gamble item must be set first, and the gamble system must hold the
// matching cell and price for OK to send.
bool RaiseGambleBuyBox() {
  std::unique_ptr<CGambleBuyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

// Meant to be raised while the item to sell is on the pointer, since both of its answers act on
// the held item.
bool RaiseHighValueSellBox() {
  std::unique_ptr<CHighValueItemCheckMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
