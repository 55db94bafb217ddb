/*
 * Runs the window in which one item is handed to the server for an exchange. The mode, set before
 * opening, picks the accepted items, the texts and the request codes. UpdateMouseEvent turns a
 * dropped item into a move request and a button press into the checks and the question box, whose
 * OK sends the exchange request; ReceiveResult then applies the server's answer to the grid.
 * pending_ ties a request to its answer (1 a move, 2 the exchange), and display_ 4 marks an
 * answered exchange, which removes the button until the window opens again.
 */
#include "ui/mix/NewUILuckyItemWnd.h"

#include <memory>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/TextListBox.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kLuckyWidth = 190, kLuckyHeight = 429, kLuckyColumns = 8, kLuckyRows = 4;
constexpr int kLuckyButtonImage = 31437;
constexpr int kLuckyClickSound = 25, kLuckySuccessSound = 69;
// Colours are packed with red in the lowest byte: 0xFF0000FF is opaque red, and filling the green
// byte as well gives yellow, 0xFF00FFFF.
constexpr uint32_t kLuckyRed = 0xFF0000FFu, kLuckyYellow = 0xFF00FFFFu, kLuckyWhite = 0xFFFFFFFFu;
constexpr int kLuckyLeft = 1, kLuckyCentred = 3;
constexpr GridColor kLuckyWarning{1.0f, 0.2f, 0.2f, 0.4f};

struct LuckyTextureFile {
  int index;
  const char* file;
};
// Create loads from this table and Release deletes by it, so an entry added here is covered at
// both ends.
constexpr LuckyTextureFile kLuckyTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31437, "Interface\\newui_bt_mix.tga"},
};

void LuckyChatLine(int text) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow())
    log->AddText("", text::GetGlobalText(text), TYPE_ERROR_MESSAGE, 0, nullptr);
}

// The window is looked up when the answer comes, and the box closes whether or not it is found.
int LuckyBoxOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (CNewUILuckyItemWnd* window = GetLuckyItemWnd()) window->ConfirmExchange();
  return PostMsgBoxClose(box);
}

class CLuckyItemMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override {
    CNewUICommonMessageBox* box = GetMsgBox();
    const CNewUILuckyItemWnd* window = GetLuckyItemWnd();
    // The window is needed as well as the box, because its mode chooses the title and the lines.
    if (box == nullptr || window == nullptr) return false;
    const bool first = window->Mode() == 1;
    if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(first ? 3288 : 3289), kLuckyYellow, 0, 10.0f))
      return false;
    box->AddMsg("", kLuckyWhite, 0);
    if (first) {
      for (int id : {3297, 3298, 3299}) box->AddMsg(text::GetGlobalText(id), kLuckyWhite, 0);
    } else {
      box->AddMsg(text::GetGlobalText(539), kLuckyWhite, 0);
    }
    box->AddCallback(LuckyBoxOk, kMsgBoxEventOk);
    box->AddCallback(LuckyBoxOk, kMsgBoxEventEnter);
    box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventCancel);
    box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventEscape);
    return true;
  }
};

}  // namespace

CNewUILuckyItemWnd* GetLuckyItemWnd() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The cast gives null when the id belongs to a window of another class, so callers test the
  // result.
  return system != nullptr ? dynamic_cast<CNewUILuckyItemWnd*>(system->GetWindow(kLuckyItemWindowId)) : nullptr;
}

CNewUILuckyItemWnd::~CNewUILuckyItemWnd() { Release(); }

// Refuses a second call until Release has run. The grid is made first, so if that fails the window
// is not yet registered and no texture is loaded.
bool CNewUILuckyItemWnd::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng,
                                int x, int y) {
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  if (!grid_.Create(renderMng, itemMng, this, x + 15, y + 110, kLuckyColumns, kLuckyRows)) return false;
  manager_ = manager;
  manager_->AddUIObj(kLuckyItemWindowId, this);
  for (const LuckyTextureFile& t : kLuckyTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  button_.ChangeButtonImgState(true, kLuckyButtonImage, true, false, false, 0, 0, 0, 0);
  button_.SetSize(44, 35);
  SetPos(x, y);
  lines_.fill(LuckyItemLine{});
  Show(false);
  created_ = true;
  return true;
}

void CNewUILuckyItemWnd::Release() {
  // The flag makes a repeated call do nothing, which matters because the destructor calls Release
  // too.
  if (!created_) return;
  created_ = false;
  grid_.Release();
  for (const LuckyTextureFile& t : kLuckyTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// Grid and button hold their own positions and must be moved along; the texts and the close box
// are worked out from x_ and y_ at each use. The button is centred: (190 - 44) / 2 puts it 73
// units from the left edge.
void CNewUILuckyItemWnd::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  grid_.SetPos(x + 15, y + 110);
  button_.SetPos(static_cast<float>(x + (kLuckyWidth - 44) / 2), static_cast<float>(y + 380));
}

bool CNewUILuckyItemWnd::IsAcceptedItem(const assets::ITEM& item) const {
  if (mode_ == 1) return item.Type >= 6791 && item.Type <= 6801;
  if (mode_ == 2) return item.Kind3 == 4;
  return false;
}

// The stored action decides how ReceiveResult reads the next answer, so ask for a code only when
// about to send it. In mode 1, action 2 gives 51 and leaves pending_ at 2.
int CNewUILuckyItemWnd::GetRequestCode(int action) {
  pending_ = action;
  if (mode_ == 1) return action == 1 ? 15 : 51;
  if (mode_ == 2) return action == 1 ? 16 : 52;
  return -1;
}

void CNewUILuckyItemWnd::SetLine(int i, int text, uint32_t colour, int alignment) {
  lines_[static_cast<size_t>(i)] = LuckyItemLine{text, colour, alignment};
  lineCount_ = i + 1;
}

// The mode must be set before this runs, since title, lines and tooltip are chosen here once for
// the whole opening.
void CNewUILuckyItemWnd::OpeningProcess() {
  RecordWindowStep(kLuckyItemWindowId, true);
  // For a person reading the log: the mode and where the close box is, in window pixels.
  ClientLogWrite("[MIX] lucky item window opens in mode %d; close box on screen at %d,%d\r\n", mode_,
                 static_cast<int>(static_cast<float>(x_ + 175) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(y_ + 13) * client::UiScaleY));
  // Default lines carry text -1, so Render stops right after the last line set below. Clearing
  // display_ brings back the button after an earlier exchange.
  lines_.fill(LuckyItemLine{});
  lineCount_ = 0;
  display_ = 0;
  if (mode_ == 1) {
    title_ = 3288;
    // The index is also the row on screen, so the zeros hold blank rows open; adding or removing
    // an entry shifts the rows that the colour choice picks by number.
    const int texts[] = {3291, 0, 0, 3292, 3293, 3294, 0, 0, 2223, 0, 3295, 3296};
    for (int i = 0; i < 12; ++i) {
      const uint32_t colour = i == 0 || i >= 10 ? kLuckyRed : i == 8 ? kLuckyYellow : kLuckyWhite;
      SetLine(i, texts[i], colour, i == 0 ? kLuckyLeft : kLuckyCentred);
    }
    button_.SetToolTipText(text::GetGlobalText(591), true);
  } else if (mode_ == 2) {
    title_ = 3289;
    const int texts[] = {2346, 0, 0, 3300, 3301, 0, 0, 0, 3302};
    for (int i = 0; i < 9; ++i)
      SetLine(i, texts[i], i == 0 || i == 8 ? kLuckyRed : kLuckyWhite, i == 0 ? kLuckyLeft : kLuckyCentred);
    button_.SetToolTipText(text::GetGlobalText(2061), true);
  }
}

bool CNewUILuckyItemWnd::ClosingProcess() {
  RecordWindowStep(kLuckyItemWindowId, false);
  // Closing is refused while an item lies in the grid or is held by the mouse. The exit request
  // goes out, and the mode is reset, only past this check, so a refused close leaves the window
  // working as before.
  if (grid_.GetNumberOfItems() > 0 || GetPickedItem() != nullptr) {
    LuckyChatLine(593);
    return false;
  }
  network::SendRequestMixExit();
  mode_ = 0;
  return true;
}

void CNewUILuckyItemWnd::InventoryProcess() {
  CNewUIPickedItem* picked = GetPickedItem();
  // With nothing held a right press is the inventory's quick move into or out of the box.
  if (picked == nullptr) {
    CNewUIMyInventory* inventory = GetMyInventory();
    if (inventory != nullptr && IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) inventory->QuickMoveItem();
    return;
  }
  const assets::ITEM& item = *picked->GetItem();
  // The box takes a single item. An unaccepted item, or an occupied grid, only tints the drop area
  // and returns before the click is looked at.
  if (!IsAcceptedItem(item) || grid_.GetNumberOfItems() > 0) {
    grid_.SetDropTint(kLuckyWarning.r, kLuckyWarning.g, kLuckyWarning.b);
    return;
  }
  CNewUIMyInventory* inventory = GetMyInventory();
  const int sourceGrid = inventory != nullptr ? inventory->GetInventoryCtrlIndex(picked->GetOwnerInventory()) : -1;
  const int code = StorageCode();
  // An index of 0 or more means the item came from one of the inventory's grids. Below that, only
  // this window's own grid is a valid source; others get the warning tint.
  const bool own = sourceGrid < 0 && picked->GetOwnerInventory() == &grid_;
  if (sourceGrid < 0 && !own) {
    grid_.SetDropTint(kLuckyWarning.r, kLuckyWarning.g, kLuckyWarning.b);
    return;
  }
  if (!IsKeyPress(kKeyLeftButton)) return;
  const int cell = picked->GetTargetLinearPos(grid_, listinput::MouseX(), listinput::MouseY());
  // The cell counts along rows of 8 columns: cell 19 is column 3, row 2.
  if (cell < 0 || !grid_.CanPlaceAt(cell % kLuckyColumns, cell / kLuckyColumns, item)) return;
  // Marks the coming answer as that of a move. The grid is not changed here; ReceiveResult fills
  // it when the server replies.
  pending_ = 1;
  // A move within the box sends the grid position as it is, with the box's storage code as source.
  // One from the inventory is converted to an inventory position plus the wire offset, with source
  // storage 0.
  const int source = own ? picked->GetSourceLinearPos()
                         : ToInventoryPos(picked->GetSourceLinearPos(), sourceGrid) + kWirePositionOffset;
  network::SendRequestItemMove(own ? code : 0, network::SwapPositionBytes(source), &item, code,
                               network::SwapPositionBytes(cell));
}

bool CNewUILuckyItemWnd::ButtonProcess() {
  if (display_ == 4 || GetPickedItem() != nullptr) return false;
  if (grid_.GetNumberOfItems() == 0) {
    LuckyChatLine(1817);
    return false;
  }
  if (!IsAcceptedItem(*grid_.GetItem(0))) {
    LuckyChatLine(1812);
    return false;
  }
  CNewUIMyInventory* inventory = GetMyInventory();
  // Room is asked for as a fixed 4 by 4, whatever item lies in the grid, before the question is
  // even raised.
  if (inventory == nullptr || inventory->FindEmptySlot(4, 4) < 0) {
    LuckyChatLine(1815);
    return false;
  }
  std::unique_ptr<CLuckyItemMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

void CNewUILuckyItemWnd::ConfirmExchange() {
  // GetRequestCode also sets pending_ to 2, and as an argument it is evaluated before the request
  // is sent.
  network::SendRequestMix(GetRequestCode(2), 0);
  audio::PlaySoundEffect(kLuckyClickSound);
}

// A held item is dropped first, even when no request is pending. A move's answer does not look at
// success: the grid is emptied, then refilled only if the cell is not negative and item bytes are
// given.
void CNewUILuckyItemWnd::ReceiveResult(int success, int cell, const uint8_t* itemBytes) {
  if (GetPickedItem() != nullptr) DeletePickedItem();
  if (pending_ != 1 && pending_ != 2) {
    pending_ = 0;
    return;
  }
  if (pending_ == 2) {
    if (success != 0) {
      // Render takes one off per drawn frame, so the effect lasts 50 frames rather than a fixed
      // time.
      effectFrames_ = 50;
      audio::PlaySoundEffect(kLuckySuccessSound);
      grid_.RemoveAllItems();
    } else {
      // A negative cell keeps the AddItem below from running. After a failure mode 1 leaves the
      // item in the grid and writes a chat line, while mode 2 empties the grid.
      cell = -1;
      if (mode_ == 1) LuckyChatLine(3303);
      else grid_.RemoveAllItems();
    }
    // Reached on success and failure alike: either outcome ends the exchange for this opening, and
    // ButtonProcess refuses from here on.
    display_ = 4;
    lines_.fill(LuckyItemLine{});
    lineCount_ = 0;
    SetLine(0, 0, kLuckyWhite, kLuckyCentred);
    if (mode_ == 1) SetLine(1, 1888, kLuckyWhite, kLuckyCentred);
  } else {
    grid_.RemoveAllItems();
  }
  if (cell >= 0 && itemBytes != nullptr) grid_.AddItem(cell, itemBytes);
  pending_ = 0;
}

// Returns false once the grid, the close box or a press inside the window has used the mouse. The
// grid goes first, and if it takes the event neither the drop nor the buttons are handled.
bool CNewUILuckyItemWnd::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  if (!grid_.UpdateMouseEvent()) return false;
  InventoryProcess();
  // The close box spans x 169 to 182 and y 7 to 19 within the window; the point logged at opening,
  // 175,13, lies in its middle.
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kLuckyItemWindowId);
    return false;
  }
  if (display_ != 4 && button_.UpdateMouseEvent()) ButtonProcess();
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kLuckyWidth, kLuckyHeight)) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) {
    // The press is cleared in the shared key table so that code reading the table later does not
    // act on it again.
    GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
    return false;
  }
  return IsKeyNone(kKeyLeftButton) || IsKeyRelease(kKeyLeftButton);
}

bool CNewUILuckyItemWnd::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  RenderTextWithColors(text::GetGlobalText(title_).c_str(), x_, y_ + 18, kLuckyWidth, 0, kLuckyWhite, 0, 3);
  if (display_ == 4) {
    if (effectFrames_ > 0) --effectFrames_;
  } else {
    button_.Render();
  }
  // 11 units a line, or the font's line when the minimum font size makes it taller.
  const float step = KitLineStep(11, kKitFontNormal);
  for (int i = 0; i < kLuckyLines && lines_[static_cast<size_t>(i)].text != -1; ++i) {
    const LuckyItemLine& line = lines_[static_cast<size_t>(i)];
    if (line.text == 0) continue;
    RenderTextWithColors(text::GetGlobalText(line.text).c_str(), x_ + 10,
                         y_ + 208 + static_cast<int>(step * static_cast<float>(i)), 170, 0, line.colour, 0,
                         line.alignment);
  }
  KitDraw().EnableAlphaTestWhite();
  grid_.Render(true);
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
