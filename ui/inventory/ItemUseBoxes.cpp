/*
 * Builds the confirmation boxes shown before certain items are used, and answers their buttons. A
 * layout fills its box with text, position and callbacks; the callbacks later send the request and
 * post the close message. Most boxes do not hold the item's position but look the pending item up
 * again on OK, while the Fenrir repair box carries two positions of its own. That box is also the
 * one whose endings both put the picked item back.
 */
#include "ui/inventory/ItemUseBoxes.h"

#include <memory>

#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/FruitChoiceBox.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"

namespace qx::ui {

namespace {

constexpr int kUseBoxX = 205, kUseBoxY = 100;
constexpr float kUseBoxDepth = 3.0f;
constexpr int kUseBoxSound = 25;
// From the top byte down the colour is alpha, blue, green, red.
constexpr uint32_t kUseBoxYellow = 0xFF00FFFFu;  // red 255, green 255, blue 0
constexpr uint32_t kUseBoxWhite = 0xFFFFFFFFu;
constexpr uint8_t kUseBoxCentred = 1;

// Every callback here ends with this call. The close is posted to the manager, and the callback
// reports the event as handled.
int CloseUseBox(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kUseBoxSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

// The use request for the item the pending key names, wherever it is now.
void UsePendingItem() {
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr) return;
  // Looked up at the moment of OK, since the item may have moved or gone while the box was open. A
  // negative position sends no request, yet the box still closes.
  const int position = inventory->FindPendingItemPos();
  if (position >= 0) network::SendRequestUseItem(position, 0);
}

int CloseOnly(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return CloseUseBox(box); }
int UsePendingOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  UsePendingItem();
  return CloseUseBox(box);
}
int PortalCharmOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The place is saved before the use request goes out. The hook is optional; without it the charm
  // is still used.
  if (GetInventoryActionHooks().savePortalPlace != nullptr) GetInventoryActionHooks().savePortalPlace();
  UsePendingItem();
  return CloseUseBox(box);
}
// The choice box asks whether the fruit adds or removes points.
int FruitOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  RaiseFruitChoiceBox();
  return CloseUseBox(box);
}
int FenrirRepairOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The cast holds because only the repair layout registers this callback, and it does so on a box
  // of this type.
  auto* repair = static_cast<CFenrirRepairMsgBox*>(box);
  // The jewel is the item being used and the second argument names its target; the other use
  // requests here pass 0 there. Both values are read before the box is told to close.
  network::SendRequestUseItem(repair->GetRepairValue(), repair->GetRepairSlot());
  ReturnPickedItem();
  return CloseUseBox(box);
}
int FenrirRepairOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  ReturnPickedItem();
  return CloseUseBox(box);
}

// The answer is a template argument because the callback signature has no room for it. Declining
// sends a request too, with 0.
template <int kAnswer>
int RingSkinAnswer(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  network::SendRequestRingSkinChange(kAnswer);
  return CloseUseBox(box);
}
// The offer's sentence is the same in every language.
constexpr const char* kRingSkinQuestion = "Deseja trocar de skin?";

// A common OK / cancel box with one line; OK runs onOk.
bool OneLineBox(CNewUICommonMessageBox* box, int text, uint32_t color, MsgBoxCallback onOk) {
  if (box == nullptr) return false;
  // A failed Initialize leaves before any callback is attached, and the caller gets false.
  if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(text), color, 0, kUseBoxDepth)) return false;
  box->SetPos(kUseBoxX, kUseBoxY);
  box->AddCallback(onOk, kMsgBoxEventOk);
  box->AddCallback(CloseOnly, kMsgBoxEventCancel);
  return true;
}

// A 3D item box showing the pending item; false when that item is gone.
bool FruitBox(CNewUI3DItemCommonMsgBox* box, MsgBoxCallback onOk) {
  if (box == nullptr) return false;
  CNewUIMyInventory* inventory = GetMyInventory();
  const assets::ITEM* item = inventory != nullptr ? inventory->FindPendingItem() : nullptr;
  // Checked before the box is set up, so a vanished item leaves it untouched.
  if (item == nullptr) return false;
  box->Initialize(1, kUseBoxDepth);
  box->SetPos(kUseBoxX, kUseBoxY);
  // The box gets its own copy of the item, from which the layouts then read type and level.
  box->Item() = *item;
  box->AddCallback(onOk, kMsgBoxEventOk);
  box->AddCallback(CloseOnly, kMsgBoxEventCancel);
  return true;
}

// Text number of the fruit's name for a level 0 to 4, or -1 when the level has none.
int FruitNameByLevel(int level) {
  switch (level) {
    case 0: return 168;
    case 1: return 169;
    case 2: return 167;
    case 3: return 166;
    case 4: return 1900;
    default: return -1;
  }
}

// The same five names as above, chosen by item type instead: 6710 to 6714 are group 13, indexes 54
// to 58 (13 * 512 + 54 = 6710).
int PartChargeFruitName(int type) {
  switch (type) {
    case 6710: return 166;
    case 6711: return 167;
    case 6712: return 169;
    case 6713: return 168;
    case 6714: return 1900;
    default: return -1;
  }
}

}  // namespace

bool CFenrirRepairMsgBoxLayout::SetLayout() {
  CFenrirRepairMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(1865), kUseBoxYellow, 0, kUseBoxDepth)) return false;
  box->SetPos(kUseBoxX, kUseBoxY);
  box->AddCallback(FenrirRepairOnOk, kMsgBoxEventOk);
  box->AddCallback(FenrirRepairOnCancel, kMsgBoxEventCancel);
  return true;
}

bool CUseFruitMsgBoxLayout::SetLayout() {
  CNewUI3DItemCommonMsgBox* box = GetMsgBox();
  // Also covers a null box, so the lines below may use it freely.
  if (!FruitBox(box, FruitOnOk)) return false;
  // The level sits in four bits above the low three: a word of 0x18 gives level 3 and text 166.
  const int name = FruitNameByLevel((box->Item().Level >> 3) & 15);
  if (box->Item().Type == 6671 && name >= 0) box->AddMsg(text::GetGlobalText(name), kUseBoxYellow, kUseBoxCentred);
  box->AddMsg(text::GetGlobalText(376), kUseBoxYellow, kUseBoxCentred);
  return true;
}

bool CUsePartChargeFruitMsgBoxLayout::SetLayout() {
  CNewUI3DItemCommonMsgBox* box = GetMsgBox();
  if (!FruitBox(box, UsePendingOnOk)) return false;
  const int name = PartChargeFruitName(box->Item().Type);
  // The name line is added even when the type has no name, as an empty line, so the box has three
  // lines either way.
  box->AddMsg(name >= 0 ? text::GetGlobalText(name) : std::string(), kUseBoxYellow, 0);
  box->AddMsg(text::GetGlobalText(2524), kUseBoxYellow, 0);
  box->AddMsg(text::GetGlobalText(2525), kUseBoxYellow, 0);
  return true;
}

bool CUsePortalCharmMsgBoxLayout::SetLayout() { return OneLineBox(GetMsgBox(), 2609, kUseBoxWhite, PortalCharmOnOk); }
bool CReturnPortalCharmMsgBoxLayout::SetLayout() { return OneLineBox(GetMsgBox(), 2607, kUseBoxWhite, UsePendingOnOk); }
bool CRingSkinChangeMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, kRingSkinQuestion, kUseBoxWhite, 0, kUseBoxDepth))
    return false;
  box->SetPos(kUseBoxX, kUseBoxY);
  // Enter answers like OK and Escape like cancel, so each of the four events sends an answer.
  box->AddCallback(RingSkinAnswer<1>, kMsgBoxEventOk);
  box->AddCallback(RingSkinAnswer<1>, kMsgBoxEventEnter);
  box->AddCallback(RingSkinAnswer<0>, kMsgBoxEventCancel);
  box->AddCallback(RingSkinAnswer<0>, kMsgBoxEventEscape);
  return true;
}
bool CUseReviveCharmMsgBoxLayout::SetLayout() { return OneLineBox(GetMsgBox(), 2607, kUseBoxWhite, UsePendingOnOk); }
bool CUseSantaInvitationMsgBoxLayout::SetLayout() { return OneLineBox(GetMsgBox(), 2590, kUseBoxWhite, UsePendingOnOk); }

bool RaiseFenrirRepairBox(int jewelPosition, int targetWirePosition) {
  std::unique_ptr<CFenrirRepairMsgBoxLayout> layout;
  CFenrirRepairMsgBox* box = nullptr;
  // The box carries its two positions before its layout is applied.
  layout = std::make_unique<CFenrirRepairMsgBoxLayout>();
  box = CFenrirRepairMsgBoxLayout::GetMsgBox();
  if (box == nullptr) return false;
  box->SetRepairValue(jewelPosition);
  box->SetItemSlot(targetWirePosition);
  // SetLayout fetches the box again through GetMsgBox and attaches the callbacks that will read
  // the positions. If it fails, the box is handed back to the manager to discard.
  if (layout->SetLayout()) return true;
  CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(box);
  return false;
}

}  // namespace qx::ui
