/*
 * Runs the window in which the player fills, titles, opens and closes a personal shop. Each mouse
 * update goes to the item grid first, then to item drops and right clicks, the title, the option
 * buttons and last the three bottom buttons, and the first one that uses the input ends the pass.
 * Dropping an item from outside the grid only records where it came from and where it should go,
 * then raises the price box; moves within the grid are requested at once. The open flag decides
 * which buttons work and which are drawn, so input and drawing test the same conditions.
 */
#include "ui/shop/MyShopWindow.h"

#include "app/ClientCustomData.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/TextListBox.h"
#include "ui/shop/PersonalShopChecks.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "ui/shop/ShopItemServices.h"

namespace qx::ui {

namespace {

constexpr int kMyShopWidth = 190, kMyShopHeight = 429;
// Cells count row by row from 0 to 31, so the shop takes up positions 214 to 245.
constexpr int kMyShopColumns = 8, kMyShopRows = 4, kMyShopFirstPosition = 214;
constexpr int kMyShopClickSound = 25;
constexpr int kMyShopCaption = 1102, kMyShopOpenLine = 1103, kMyShopPlaceholder = 1105, kMyShopOpenTipOpen = 1106;
constexpr int kMyShopOpenTip = 1107, kMyShopCloseTip = 1108, kMyShopExitTip = 1002, kMyShopHeading = 370;
constexpr int kMyShopHelpTexts[] = {1109, 1111, 1112, 1113, 1115};
constexpr int kMyShopNotes[] = {1134, 1135};
constexpr int kMyShopCannotOpenText = 1119, kMyShopForbiddenText = 2226;
constexpr int kMyShopTitleCharacters = 25;
constexpr uint32_t kMyShopGrey = 0xFF646464u, kMyShopWhite = 0xFFFFFFFFu;
constexpr int32_t kMyShopTitleBar = 31392, kMyShopHudTitleBar = 31065, kMyShopModeImage = 31395;
// In the order of buttons_: exit, open, close.
constexpr int32_t kMyShopButtonImages[] = {31378, 31393, 31394};
// The feature bytes of the extended price box, the offline shop and the six mode buttons.
constexpr int kExtendedPriceFeature = 69, kOfflineShopFeature = 70, kFirstModeFeature = 71;
// Indexed by the button's kind, and ModeLabel picks the text table by the same index, so
// reordering the entries changes where a label is looked up.
constexpr int kModeLabels[kShopModeButtons] = {1806, 1807, 3316, 58, 59, 60};  // the last three: second table

struct MyShopTexture {
  int32_t index;
  const char* file;
};
constexpr MyShopTexture kMyShopTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31378, "Interface\\newui_exit_00.tga"},
    {31392, "Interface\\newui_Box_openTitle.tga"}, {31393, "Interface\\newui_Bt_openshop.tga"},
    {31394, "Interface\\newui_Bt_closeshop.tga"},
};

// Modes 1 and 2 share one layout; any other mode gets the older one.
bool MyShopNewLook() {
  const int look = client::GetClientCustomData().Mode16();
  return look == 1 || look == 2;
}
bool FeatureOn(int byte) { return client::GetClientCustomData().FeatureByte(byte) != 0; }

void MyShopNotice(int text) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow())
    log->AddText("", text::GetGlobalText(text), TYPE_ERROR_MESSAGE, 0, nullptr);
}

std::string ModeLabel(int kind) {
  return kind < 3 ? text::GetGlobalText(kModeLabels[kind])
                  : text::GetGlobalText(text::GlobalTextTable(), kModeLabels[kind]);
}

}  // namespace

// Copies as many whole UTF-8 characters as fit into the fixed-size field and leaves the rest zero.
// A three-byte character with only two bytes of room left is dropped entirely, not split. A title
// that fills the field exactly leaves no terminating zero, so readers must go by the size.
std::array<uint8_t, kShopTitleBytes> ShopTitleField(const std::string& title) {
  std::array<uint8_t, kShopTitleBytes> field{};
  size_t end = 0;
  while (end < title.size()) {
    const auto lead = static_cast<unsigned char>(title[end]);
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is
    // 0xE, so three. A stray continuation byte counts as one, which keeps the loop moving forward.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short by the end of the title is taken at its remaining length, so the copy
    // never reads past the string.
    if (end + length > title.size()) length = title.size() - end;
    if (end + length > field.size()) break;
    end += length;
  }
  for (size_t i = 0; i < end; ++i) field[i] = static_cast<uint8_t>(title[i]);
  return field;
}

CNewUIMyShopInventory* GetMyShopWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The cast gives null when the id belongs to another kind of window, so callers have one null
  // test for every failure.
  return system != nullptr ? dynamic_cast<CNewUIMyShopInventory*>(system->GetWindow(kMyShopWindowId)) : nullptr;
}

CNewUIMyShopInventory::CNewUIMyShopInventory() = default;

CNewUIMyShopInventory::~CNewUIMyShopInventory() { Release(); }

bool CNewUIMyShopInventory::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng,
                                   world::CNewUIItemMng* itemMng, int x, int y) {
  // A second call fails until Release has run, which keeps the window from being registered twice.
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  // Comes first because it can fail: at this point the window is not yet registered and no bitmap
  // has been loaded.
  if (!grid_.Create(renderMng, itemMng, this, x + 15, y + 90, kMyShopColumns, kMyShopRows)) return false;
  grid_.SetToolTipMode(CNewUIInventoryCtrl::kOwnShopTooltip);
  manager_ = manager;
  manager_->AddUIObj(kMyShopWindowId, this);
  for (const MyShopTexture& t : kMyShopTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  assets::LoadBitmap("Interface\\HUD\\Button.tga", kMyShopModeImage, kKitFilterLinear, kKitWrapClampToEdge, true,
                     false);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i].ChangeButtonImgState(true, kMyShopButtonImages[i], false, false, false, 0, 0, 0, 0);
    buttons_[i].SetSize(36, 29);
  }
  buttons_[0].SetToolTipText(text::GetGlobalText(kMyShopExitTip), true);
  buttons_[1].SetToolTipText(text::GetGlobalText(kMyShopOpenTip), true);
  buttons_[2].SetToolTipText(text::GetGlobalText(kMyShopCloseTip), true);
  m_pTitleInput = std::make_unique<CUITextInputBox>();
  m_pTitleInput->InitOnMainWindow(MyShopNewLook() ? 130 : 200, 14, kMyShopTitleCharacters, 0);
  m_pTitleInput->SetTextColor(210, 255, 255, 230);
  m_pTitleInput->SetBackColor(0, 0, 0, 0);
  if (MyShopNewLook()) m_pTitleInput->SetPlaceholderText(text::GetGlobalText(kMyShopPlaceholder).c_str());
  m_pTitleInput->SetState(0);
  SetPos(x, y);
  grid_.SetPos(x + 15, y + 110);
  // Applies the current flag to the buttons, so their colours, locks and tooltips match it from
  // the start.
  SetShopOpen(m_bShopOpen);
  Show(false);
  created_ = true;
  return true;
}

void CNewUIMyShopInventory::Release() {
  // The destructor calls this too, so a Release after an earlier one must do nothing.
  if (!created_) return;
  created_ = false;
  grid_.Release();
  m_pTitleInput.reset();
  for (const MyShopTexture& t : kMyShopTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// Places the three buttons and the title box relative to the window's corner. The grid is not
// moved here; Create and Rescale position it themselves after SetPos.
void CNewUIMyShopInventory::LayOut() {
  const bool newLook = MyShopNewLook();
  const float bx = static_cast<float>(m_iPosX), by = static_cast<float>(m_iPosY);
  if (newLook) {
    buttons_[0].SetPos(bx + 20, by + 395);
    buttons_[1].SetPos(bx + 48, by + 395);
    buttons_[2].SetPos(bx + 114, by + 395);
  } else {
    buttons_[0].SetPos(bx + 13, by + 391);
    buttons_[1].SetPos(bx + 53, by + 391);
    buttons_[2].SetPos(bx + 93, by + 391);
  }
  if (m_pTitleInput) m_pTitleInput->SetPosition(m_iPosX + (newLook ? 30 : 50), m_iPosY + (newLook ? 70 : 55));
}

void CNewUIMyShopInventory::SetPos(int x, int y) {
  m_iPosX = x;
  m_iPosY = y;
  LayOut();
}

// Starts from the current position and stores the result, so each call builds on the one before.
void CNewUIMyShopInventory::Rescale(double scaleX, double scaleY) {
  const int x = text::AnchorToScreen(static_cast<int>(scaleX), m_iPosX, 1);
  const int y = text::AnchorToScreen(static_cast<int>(scaleY), m_iPosY, 4);
  SetPos(x, y);
  grid_.SetPos(x + 15, y + (MyShopNewLook() ? 110 : 90));
}

// The one place that changes the open flag together with the buttons that depend on it. The close
// button works only while the shop is open; the open button stays usable in both states, because
// pressing it in an open shop sends the title again.
void CNewUIMyShopInventory::SetShopOpen(bool open) {
  m_bShopOpen = open;
  buttons_[2].SetNameColor(open ? kMyShopWhite : kMyShopGrey);
  buttons_[2].SetStateColor(0, open ? kMyShopWhite : kMyShopGrey);
  buttons_[2].Lock(!open);
  buttons_[1].SetToolTipText(text::GetGlobalText(open ? kMyShopOpenTipOpen : kMyShopOpenTip), true);
  // A lock set by DisableOpenButton outlasts changes of the open state; only EnableOpenButton
  // lifts it.
  if (!openLocked_) {
    buttons_[1].SetNameColor(kMyShopWhite);
    buttons_[1].SetStateColor(0, kMyShopWhite);
    buttons_[1].Lock(false);
  }
}

void CNewUIMyShopInventory::DisableOpenButton() {
  // Kept apart from the button's own lock because SetShopOpen and UpdateMouseEvent both consult
  // it.
  openLocked_ = true;
  buttons_[1].SetNameColor(kMyShopGrey);
  buttons_[1].SetStateColor(0, kMyShopGrey);
  buttons_[1].Lock(true);
  buttons_[1].SetToolTipText(text::GetGlobalText(kMyShopOpenTip), true);
}

void CNewUIMyShopInventory::EnableOpenButton() {
  openLocked_ = false;
  buttons_[1].SetNameColor(kMyShopWhite);
  buttons_[1].SetStateColor(0, kMyShopWhite);
  buttons_[1].Lock(false);
  buttons_[1].SetToolTipText(text::GetGlobalText(kMyShopOpenTip), true);
}

bool CNewUIMyShopInventory::AddItem(int cell, const uint8_t* itemBytes) {
  // The grid has 32 cells, so 31 is the last one accepted.
  if (cell < 0 || cell >= kMyShopColumns * kMyShopRows || itemBytes == nullptr) return false;
  return grid_.AddItem(cell, itemBytes);
}

void CNewUIMyShopInventory::RemoveItem(int cell) {
  // Removing from an empty cell does nothing.
  if (assets::ITEM* item = grid_.FindItemAtIndex(cell)) grid_.RemoveItem(item);
}

int CNewUIMyShopInventory::GetPointedPosition() const {
  const int cell = grid_.GetCellAtPoint(listinput::MouseX(), listinput::MouseY());
  // Turns the cell into a shop position: cell 10 becomes 224. Off the grid the result is -1, not
  // 213.
  return cell < 0 ? -1 : kMyShopFirstPosition + cell;
}

std::string CNewUIMyShopInventory::GetTitle() const { return title_; }

void CNewUIMyShopInventory::SetTitle(const std::string& title) {
  // The stored title and the input box both get the cut text, so what is sent on opening matches
  // what is shown.
  title_ = CutShopTitle(title);
  if (m_pTitleInput && m_pTitleInput->IsCreated()) m_pTitleInput->SetText(title_.c_str());
}

bool CNewUIMyShopInventory::ClosingProcess() {
  RecordWindowStep(kMyShopWindowId, false);
  // An item still held by the pointer is given back before the inventory is told that the shop has
  // closed.
  ui::ReturnPickedItem();
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetPersonalShopClosed();
  return true;
}

void CNewUIMyShopInventory::CloseShopWindows() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) {
    system->Hide(kMyShopWindowId);
    system->Hide(kInventoryWindowId);
  }
}

void CNewUIMyShopInventory::RaisePriceBox() {
  // If the box does not come up, the picked item stays visible and the flag stays unset.
  if (!RaisePersonalShopPriceBox()) return;
  m_bPriceBoxOpen = true;
  if (CNewUIPickedItem* picked = GetPickedItem()) picked->HidePickedItem();
}

// Handles a held item or, with none held, a right click on a shop item. True means the input is
// used up and UpdateMouseEvent stops; false lets the pass go on to the title and buttons.
bool CNewUIMyShopInventory::ProcessItemInput() {
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked != nullptr) {
    const assets::ITEM& item = *picked->GetItem();
    const bool forbidden = ShopItemServices().IsPersonalShopForbiddenItem(item);
    // Red over the grid warns of a forbidden item before it is dropped; otherwise the tint is
    // blue.
    grid_.SetDropTint(forbidden ? 1.0f : 0.1f, forbidden ? 0.0f : 0.4f, forbidden ? 0.0f : 0.8f);
    // The drop is the release of a press that began over the grid.
    const bool dropped = dropArm_.Update(grid_.IsPointInside(mx, my));
    if (!IsKeyRelease(kKeyLeftButton)) return false;
    const int target = picked->GetTargetLinearPos(grid_, mx, my);
    // A release off the grid, or one whose press began elsewhere, is used up without moving
    // anything.
    if (target < 0 || !dropped) return true;
    // Splits the linear cell into column and row: 13 gives column 5, row 1.
    const bool fits = grid_.CanPlaceAt(target % kMyShopColumns, target / kMyShopColumns, item);
    CNewUIInventoryCtrl* source = picked->GetOwnerInventory();
    // The item is already in the shop, so this move needs neither the forbidden test nor the price
    // box.
    if (source == &grid_) {
      if (!fits) return false;
      m_iPriceSourcePos = picked->GetSourceLinearPos();
      m_iPriceTargetCell = target;
      // Only asks for the move; the grid is not changed here. Both ends are sent as shop
      // positions: cell 3 to cell 10 goes out as 217 and 224.
      network::SendRequestItemMove(4, network::SwapPositionBytes(kMyShopFirstPosition + m_iPriceSourcePos), &item, 4,
                                   network::SwapPositionBytes(kMyShopFirstPosition + target));
      return true;
    }
    int sourcePos = -1;
    if (source == nullptr) {
      // With no owner grid the position is read from X, and only when Y is 1. Otherwise sourcePos
      // stays -1 and the drop is refused below.
      if (item.Y == 1) sourcePos = item.X;
    } else if (CNewUIMyInventory* inventory = GetMyInventory()) {
      const network::PickedItemInfo info = inventory->PickedItem();
      // Items picked up from anywhere but an inventory grid cannot be put up for sale.
      if (info.origin != network::PickedItemOrigin::kInventoryGrid) return false;
      sourcePos = ToInventoryPos(info.sourceCell, info.sourceGrid) + kWirePositionOffset;
    }
    if (sourcePos < 0) return false;
    // Tested before the fit, so the player gets the notice even when the target cell is taken.
    if (forbidden) {
      MyShopNotice(kMyShopForbiddenText);
      return true;
    }
    if (!fits) return false;
    // Nothing is requested at this point. The two positions are recorded before the price box is
    // raised, and the item stays where it was.
    m_iPriceTargetCell = target;
    m_iPriceSourcePos = sourcePos;
    RaisePriceBox();
    return true;
  }
  if (!IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) return false;
  const assets::ITEM* item = grid_.FindItemAtPoint(mx, my);
  if (item == nullptr) return false;
  // A right click on a shop item reopens its price. The source is a bare grid cell here, so column
  // 2 of row 1 gives 10, and the target of -1 says that there is no cell to move to.
  m_iPriceSourcePos = item->Y * kMyShopColumns + item->X;
  m_iPriceTargetCell = -1;
  RaisePriceBox();
  return true;
}

// Each kind has its own feature byte, counted from 71, so kind 2 is governed by byte 73.
bool CNewUIMyShopInventory::ModeButtonOn(int kind) const { return FeatureOn(kFirstModeFeature + kind); }

// Lays the buttons out three to a row. Kind 4 falls in column 1 of row 1, at 76 across and 362
// down from the window's corner. Input and drawing both use it, so the clickable area follows the
// picture.
void CNewUIMyShopInventory::ModeButtonRect(int kind, float& x, float& y) const {
  x = static_cast<float>(m_iPosX + 20 + 56 * (kind % 3));
  y = static_cast<float>(m_iPosY + 341 + 21 * (kind / 3));
}

// False means the input was used here, true that it may go on to others. The order of the tests
// matters, since the first match returns and hides the input from the rest.
bool CNewUIMyShopInventory::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  if (!grid_.UpdateMouseEvent()) return false;
  CNewUISystem* system = CNewUISystem::GetInstance();
  const bool inside =
      CheckMouseIn(static_cast<float>(m_iPosX), static_cast<float>(m_iPosY), kMyShopWidth, kMyShopHeight);
  if (inside) {
    // Comes before the title and buttons, so a drop onto the grid cannot also press something.
    if (ProcessItemInput()) return false;
    // The small corner area hides the window just as the exit button does.
    if (IsKeyPress(kKeyLeftButton) &&
        CheckMouseIn(static_cast<float>(m_iPosX + 169), static_cast<float>(m_iPosY + 7), 13, 12)) {
      if (system != nullptr) system->Hide(kMyShopWindowId);
      return false;
    }
    const bool overTitle =
        m_pTitleInput &&
        m_pTitleInput->IsMouseOver(static_cast<int>(listinput::MouseX()), static_cast<int>(listinput::MouseY()));
    if (titleArm_.Update(overTitle)) {
      // The title is typed into its own box, where the name check runs.
      RaisePersonalShopNameBox();
      return false;
    }
    // This button overlaps the first mode buttons on screen, but it needs an open shop and they
    // need a closed one, so a click can never mean both.
    if (offlineArm_.Update(m_bShopOpen && FeatureOn(kOfflineShopFeature) &&
                           CheckMouseIn(static_cast<float>(m_iPosX + 40), static_cast<float>(m_iPosY + 350), 108, 30))) {
      network::SendRequestShopOption(kOfflineShopMode);
      if (system != nullptr) system->Hide(kMyShopWindowId);
      return false;
    }
    if (!m_bShopOpen && !FeatureOn(kExtendedPriceFeature)) {
      for (int kind = 0; kind < kShopModeButtons; ++kind) {
        float bx = 0, by = 0;
        ModeButtonRect(kind, bx, by);
        if (!modeArms_[static_cast<size_t>(kind)].Update(ModeButtonOn(kind) && CheckMouseIn(bx, by, 40, 19))) continue;
        // The button's index is itself the option that is sent.
        network::SendRequestShopOption(static_cast<uint32_t>(kind));
        if (system != nullptr) system->Hide(kMyShopWindowId);
        return false;
      }
    }
  }
  // The bottom buttons are updated even when the pointer is outside the window, unlike everything
  // in the block above.
  if (buttons_[0].UpdateMouseEvent()) {
    if (system != nullptr) system->Hide(kMyShopWindowId);
    return false;
  }
  // The lock is tested first, so a locked button does not even get the mouse update.
  if (!openLocked_ && buttons_[1].UpdateMouseEvent()) {
    const std::string title = GetTitle();
    // Without a title or with prices missing, the player gets a notice and both windows stay up.
    if (IsShopPricingIncomplete() || title.empty()) {
      MyShopNotice(kMyShopCannotOpenText);
    } else if (!m_bShopOpen) {
      // A closed shop goes through the create box, which takes over from here; an open one sends
      // its title straight away and closes the windows.
      RaisePersonalShopCreateBox();
    } else {
      network::SendRequestOpenPersonalShop(ShopTitleField(title).data());
      CloseShopWindows();
    }
    return false;
  }
  if (m_bShopOpen && buttons_[2].UpdateMouseEvent()) {
    network::SendRequestClosePersonalShop();
    CloseShopWindows();
    return false;
  }
  if (!inside) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) {
    // Clears the press, so code that reads the key table later does not act on the same right
    // click.
    GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
    return false;
  }
  // The pointer over the window is the window's, so a press here never reaches the ground.
  return false;
}

bool CNewUIMyShopInventory::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMyShopWindowId);
    audio::PlaySoundEffect(kMyShopClickSound);
    // Stops Escape here, so the same press does not close another window as well.
    return false;
  }
  return true;
}

// Draws from back to front: background, title bar, option buttons and texts, then the title box,
// the grid and the bottom buttons on top.
bool CNewUIMyShopInventory::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(m_iPosX), y = static_cast<float>(m_iPosY);
  RenderWindowBackground(x, y, 0, 0.0f);
  const std::string caption = text::GetGlobalText(kMyShopCaption);
  if (MyShopNewLook()) {
    RenderImageScaled(kMyShopHudTitleBar, x + 20, y + 65, 150, 24, 0, 0, 0.8828125f, 0.5625f);
    RenderTextWithColors(caption.c_str(), m_iPosX + 35, m_iPosY + GetPanelContentOffsetX(), 120, 21, 0xFF49B0FFu,
                         0xFF141414u, 3);
  } else {
    RenderImage(kMyShopTitleBar, x + 12, y + 49, 169, 26);
    RenderTextWithColors(caption.c_str(), m_iPosX, m_iPosY + GetPanelContentOffsetX(), kMyShopWidth, 21, 0xFF49B0FFu, 0,
                         3);
  }
  // Condition and rectangle repeat those in UpdateMouseEvent; change them together, or the picture
  // and the clickable area part ways.
  if (m_bShopOpen && FeatureOn(kOfflineShopFeature)) {
    RenderImageScaled(assets::BITMAP_TEXT_BTN, x + 40, y + 350, 108, 30, 0, 0, 0.84375f, 0.234375f);
    RenderTextWithColors("LOJA OFF", m_iPosX + 40, m_iPosY + 350, 108, 30, 0xFF79FFFFu, 0, 3);
  }
  // Must stay the same test as in UpdateMouseEvent, so that no button is drawn that cannot be
  // pressed.
  if (!m_bShopOpen && !FeatureOn(kExtendedPriceFeature)) {
    for (int kind = 0; kind < kShopModeButtons; ++kind) {
      if (!ModeButtonOn(kind)) continue;
      float bx = 0, by = 0;
      ModeButtonRect(kind, bx, by);
      // Under the pointer the image is tinted slightly grey as a hover effect.
      RenderImageColored(kMyShopModeImage, bx, by, 40, 19, CheckMouseIn(bx, by, 40, 19) ? 0xFFDCDCDCu : kMyShopWhite,
                         0, 0, 0.625f, 0.59375f);
      RenderTextWithColors(ModeLabel(kind).c_str(), static_cast<int>(bx), static_cast<int>(by), 40, 19, kMyShopWhite,
                           0, 3);
    }
  }
  if (m_bShopOpen)
    RenderTextWithColors(text::GetGlobalText(kMyShopOpenLine).c_str(), m_iPosX, m_iPosY + 200, kMyShopWidth, 0,
                         0xFFD78A00u, 0, 3);
  RenderTextWithColors(text::GetGlobalText(kMyShopHeading).c_str(), m_iPosX + 30, m_iPosY + 230, 0, 0, 0xFF2F2DFFu, 0,
                       1);
  // Five lines, 12 apart, run from 250 to 298. The notes below are fixed at 320, so a seventh
  // line, at 322, would land on them.
  int lineY = m_iPosY + 250;
  for (const int help : kMyShopHelpTexts) {
    RenderTextWithColors(text::GetGlobalText(help).c_str(), m_iPosX + 30, lineY, 0, 0, 0xFF4DCEF7u, 0, 1);
    lineY += 12;
  }
  RenderTextWithColors(text::GetGlobalText(kMyShopNotes[0]).c_str(), m_iPosX + 30, m_iPosY + 320, 0, 0, 0xFF2F2DFFu, 0,
                       1);
  RenderTextWithColors(text::GetGlobalText(kMyShopNotes[1]).c_str(), m_iPosX + 30, m_iPosY + 332, 0, 0, 0xFF2F2DFFu, 0,
                       1);
  // Sets the blend state again after the texts, so the title box and grid do not depend on what
  // those left behind.
  KitDraw().EnableAlphaTestWhite();
  if (m_pTitleInput && m_pTitleInput->IsCreated()) m_pTitleInput->Render();
  grid_.Render(true);
  for (CNewUIButton& button : buttons_) button.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
