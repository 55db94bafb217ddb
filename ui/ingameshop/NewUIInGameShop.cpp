/*
 * Runs the in-game shop window: its pictures, its place on screen, the seating of item models, and
 * the mouse and key input for the package view and the storage view. Clicks change the catalogue's
 * selection, open the buy, gift or use dialogs, or ask the server for a storage page. The
 * catalogue and this window keep matching zone and sub-category indices, so a change has to be
 * made in both and must also drop the cached option rows. A storage page arrives as one
 * SetStoragePageInfo followed by an AddStorageItem per line, and the selection is settled once the
 * last expected line is in.
 */
#include "ui/ingameshop/NewUIInGameShop.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "graphics/VirtualScreen.h"
#include "net/InGameShopSystem.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/ingameshop/MsgBoxIGSBuyConfirm.h"
#include "ui/ingameshop/MsgBoxIGSCommon.h"
#include "ui/ingameshop/MsgBoxIGSSendGift.h"
#include "ui/ingameshop/MsgBoxIGSStorageDialogs.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {

namespace {

constexpr int kShopWindowSound = 25;
constexpr int32_t kShopCloseTexture = 31378;
constexpr int32_t kShopFirstImage = 32330;

// The position in this list decides the slot: entry i is loaded into kShopFirstImage + i, so the
// second picture gets 32331. Inserting an entry in the middle shifts the slot of all that follow.
constexpr const char* kShopWindowImages[] = {
    "Interface\\InGameShop\\Ingame_shopback.jpg",   "Interface\\InGameShop\\Ingame_Bt01.tga",
    "Interface\\InGameShop\\Ingame_Deco_Center.tga", "Interface\\InGameShop\\Ingame_Deco_Dn.tga",
    "Interface\\InGameShop\\ingame_Tab01.tga",       "Interface\\InGameShop\\ingame_Tab02.tga",
    "Interface\\InGameShop\\Ingame_Tab_Up.tga",      "Interface\\InGameShop\\Ingame_Bt_Gift.tga",
    "Interface\\InGameShop\\Ingame_Bt_Cash.tga",     "Interface\\InGameShop\\Ingame_Bt_Reset.tga",
    "Interface\\InGameShop\\Ingame_Bt03.tga",        "Interface\\InGameShop\\Ingame_Itembox_logo.tga",
    "Interface\\InGameShop\\ingame_Bt_page_L.tga",   "Interface\\InGameShop\\ingame_Bt_page_R.tga",
    "Interface\\InGameShop\\IGS_Storage_Page.tga",   "Interface\\InGameShop\\IGS_Storage_Page_Left.tga",
    "Interface\\InGameShop\\IGS_Storage_Page_Right.tga",
};

// The shared pictures the classic look draws; the shop holds one reference of each.
struct ShopSharedPicture {
  int32_t slot;
  const char* file;
};
// These slots are not consecutive, so each picture names its own.
constexpr ShopSharedPicture kShopSharedPictures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31334, "Interface\\newui_btn_empty.tga"},
    {31362, "Interface\\newui_item_back04.tga"},   {31363, "Interface\\newui_item_back02-L.tga"},
    {31364, "Interface\\newui_item_back02-R.tga"}, {31365, "Interface\\newui_item_back03.tga"},
    {31377, "Interface\\newui_item_money.tga"},    {31474, "Interface\\newui_guild_tab01.tga"},
    {31475, "Interface\\newui_guild_tab02.tga"},
};

constexpr float kInGameShopModelDepth = 10.09f;

// Set by Create and cleared by the destructor of the same window; null while no shop exists.
CNewUIInGameShop* g_inGameShop = nullptr;
// Not owned. UpdateMouseEvent calls it whenever it is set, so it must be set back to null before
// the panel is destroyed.
IInGameShopPanel* g_inGameShopPanel = nullptr;

void PlayShopSound() { audio::PlaySoundEffect(kShopWindowSound); }

int ShopWindowX(float x) { return static_cast<int>(client::graphics::ScaleToWindowX(x)); }
int ShopWindowY(float y) { return static_cast<int>(client::graphics::ScaleToWindowY(y)); }

}  // namespace

CNewUIInGameShop* GetInGameShop() { return g_inGameShop; }
void SetInGameShopPanel(IInGameShopPanel* panel) { g_inGameShopPanel = panel; }
IInGameShopPanel* GetInGameShopPanel() { return g_inGameShopPanel; }

// Undoes Create. The pointers are checked because a window whose Create failed has neither
// manager, and ReleaseImages does nothing if no images were loaded.
CNewUIInGameShop::~CNewUIInGameShop() {
  // The seat source captures this window, so it has to go with it. The check keeps a shop that is
  // no longer the current one from removing its successor's source.
  if (g_inGameShop == this) {
    g_inGameShop = nullptr;
    SetItemModelSeatSource(nullptr);
  }
  if (renderManager_ != nullptr) renderManager_->Delete3DRenderObj(this);
  ReleasePreviewItem();
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  ReleaseImages();
}

// Fails only on a null manager, and does so before anything is registered or loaded. A null render
// manager is accepted; the window is then not registered for 3D drawing.
bool CNewUIInGameShop::Create(CNewUIObjManager* manager, int x, int y, CNewUI3DRenderMng* renderManager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kInGameShopWindowId, this);
  renderManager_ = renderManager;
  // Just above the window, so the dialogs over the shop cover its models.
  if (renderManager_ != nullptr) renderManager_->Add3DRenderObj(this, kInGameShopModelDepth);
  SetPos(x, y);
  LoadImages();
  Show(false);
  g_inGameShop = this;
  // Every model drawn over the shop, in either look, sits in its box the
  // shop's way.
  SetItemModelSeatSource(
      [this](float px, float py, int itemType, float boxWidth, float boxHeight, ItemModelSeat& seat) {
        // Outside the visible shop the seat stays untouched, and false tells the caller that the
        // shop has no placement for that point.
        if (!IsPointInShop(px, py)) return false;
        SetPreviewPlacement(itemType, boxWidth, boxHeight);
        SetPreviewScale(itemType);
        seat.x = previewPlacement_[0];
        seat.y = previewPlacement_[1];
        seat.width = previewPlacement_[2];
        seat.height = previewPlacement_[3];
        // The seat's scale is relative to an ordinary item, so an item with
        // kShopOrdinaryModelScale gets exactly 1.
        seat.scale = previewScale_ / kShopOrdinaryModelScale;
        return true;
      });
  return true;
}

// The right and bottom edges are excluded, and a hidden shop contains no point.
bool CNewUIInGameShop::IsPointInShop(float px, float py) const {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  return IsVisible() && px >= x && px < x + kInGameShopWidth && py >= y && py < y + kInGameShopHeight;
}

namespace {

constexpr int kShopModelTallCells = 4;
constexpr int kShopLoweredItem = 6180;
constexpr int kShopSmallItem = 2570;
constexpr int kShopFirstLargeItem = 6773, kShopLastLargeItem = 6776;

void ItemCells(int itemType, int& width, int& height) {
  const world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(itemType);
  width = a.CellWidth;
  height = a.CellHeight;
}

}  // namespace

// Centres a model in its box at 20 units per item cell. A 2 by 2 item in a 74 by 80 box gets
// position 17, 20 and size 40 by 40; a 2 by 4 item gets 17, -10 and 40 by 80, because tall items
// are also moved up by 10.
void CNewUIInGameShop::SetPreviewPlacement(int itemType, float boxWidth, float boxHeight) {
  int w = 0, h = 0;
  ItemCells(itemType, w, h);
  // The single lowered item is tested first, so it moves down by 5 whatever its height.
  const float dy = itemType == kShopLoweredItem ? 5.0f : h >= kShopModelTallCells ? -10.0f : 0.0f;
  previewPlacement_[0] = static_cast<int>(boxWidth / 2 - 10.0f * static_cast<float>(w));
  previewPlacement_[1] = static_cast<int>(boxHeight / 2 - 10.0f * static_cast<float>(h) + dy);
  previewPlacement_[2] = 20 * w;
  previewPlacement_[3] = 20 * h;
}

// The listed item types are tested before the height, so types 6773 to 6776 get the large scale
// even if they are four cells tall.
void CNewUIInGameShop::SetPreviewScale(int itemType) {
  int w = 0, h = 0;
  ItemCells(itemType, w, h);
  if (itemType == kShopLoweredItem || itemType == kShopSmallItem)
    previewScale_ = 0.4921f;
  else if (itemType >= kShopFirstLargeItem && itemType <= kShopLastLargeItem)
    previewScale_ = 1.1248f;
  else if (h >= kShopModelTallCells)
    previewScale_ = 0.4921f;
  else
    previewScale_ = kShopOrdinaryModelScale;
}

void CNewUIInGameShop::LoadImages() {
  // Other windows draw two of these slots, so they are loaded with the shop
  // even while it stays shut; a missing picture leaves its slot empty.
  assets::LoadBitmap("Interface\\newui_exit_00.tga", kShopCloseTexture, kKitFilterLinear, kKitWrapClampToEdge,
                     false);
  for (size_t i = 0; i < std::size(kShopWindowImages); ++i)
    assets::LoadBitmap(kShopWindowImages[i], kShopFirstImage + static_cast<int32_t>(i), kKitFilterLinear,
                       kKitWrapClampToEdge, false);
  for (const ShopSharedPicture& picture : kShopSharedPictures)
    assets::LoadBitmap(picture.file, picture.slot, kKitFilterLinear, kKitWrapClampToEdge, false);
  imagesLoaded_ = true;
}

// Walks the same lists as LoadImages, so each load is matched by one release. The flag makes a
// repeated call harmless to other users of the shared slots.
void CNewUIInGameShop::ReleaseImages() {
  if (!imagesLoaded_) return;
  assets::DeleteBitmap(kShopCloseTexture);
  for (size_t i = 0; i < std::size(kShopWindowImages); ++i)
    assets::DeleteBitmap(kShopFirstImage + static_cast<int32_t>(i));
  for (const ShopSharedPicture& picture : kShopSharedPictures) assets::DeleteBitmap(picture.slot);
  imagesLoaded_ = false;
}

void CNewUIInGameShop::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
}

// Works from the previous screen size, which is needed to tell how far the window was from the
// centre before the size changed.
void CNewUIInGameShop::Rescale(double previousWidth, double previousHeight) {
  SetPos(text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorCentreX),
         text::AnchorToScreen(static_cast<int>(previousHeight), y_, text::kAnchorCentreY));
}

// Puts catalogue and window back to the first zone and sub-category together. No storage page is
// requested here; that happens when the storage tab is clicked.
void CNewUIInGameShop::OpeningProcess() {
  PlayShopSound();
  catalogue_.Reset();
  catalogue_.SelectZone(0);
  catalogue_.SelectSubCategory(0);
  catalogue_.StopWaitingForServerPackages();
  zone_ = subCategory_ = storageKind_ = cardPosition_ = selectedPackage_ = selectedOption_ = 0;
  // The selected package is 0 again, and the cached rows may belong to an earlier package 0, so
  // the cache is marked stale.
  optionRowsPackage_ = -1;
  ClientLogWrite("[InGameShop] shop shown at %d,%d size %d,%d: %d zones, %d packages listed\r\n",
                 ShopWindowX(static_cast<float>(x_)), ShopWindowY(static_cast<float>(y_)), ShopWindowX(kInGameShopWidth),
                 ShopWindowY(kInGameShopHeight), catalogue_.ZoneCount(), catalogue_.ListedPackageCount());
}

// Drops the storage page, so the next opening does not start with old lines.
bool CNewUIInGameShop::ClosingProcess() {
  PlayShopSound();
  storageTotal_ = storageLinesOnPage_ = storagePageCount_ = storagePage_ = storageLinesAdded_ = 0;
  storage_.clear();
  storageSelected_ = 0;
  return true;
}

// Tells the server and hides the window at once, without waiting for an answer.
void CNewUIInGameShop::CloseShop() {
  network::SendRequestInGameShopOpen(1);
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kInGameShopWindowId);
}

bool CNewUIInGameShop::Update() {
  network::CInGameShopSystem& shop = network::CInGameShopSystem::Instance();
  if (shop.TakeBannerDownload()) {
    const std::optional<std::string> picture = shop.GetBannerImagePath();
    const std::optional<std::string> link = shop.GetBannerLinkUrl();
    // Without a picture the banner stays as it is; a picture without a link is shown with an empty
    // one.
    if (picture) SetBanner(picture->c_str(), link ? link->c_str() : "");
  }
  return true;
}

// Returns false only when Escape has closed the shop, and true when the key was not used here.
bool CNewUIInGameShop::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  CloseShop();
  return false;
}

// False means the mouse was used. The panel gets the first turn, then the classic hit tests; after
// that, a pointer anywhere over the shop still counts as used, so windows beneath do not react.
bool CNewUIInGameShop::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The HTML face takes every frame's mouse, so nothing falls through the shop.
  if (g_inGameShopPanel != nullptr && g_inGameShopPanel->UpdateMouse(*this)) return false;
  if (UpdateClassicMouseEvent()) return false;
  if (CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kInGameShopWidth, kInGameShopHeight)) {
    if (client::RightButtonPressed != 0) {
      // Clears the right button's state, so code that runs later in the frame does not act on a
      // press made over the shop.
      client::RightButtonDown = client::RightButtonPressed = client::RightButtonReleased = 0;
    }
    return false;
  }
  return true;
}

// Caches the rows of the selected package and goes back to the first option on each rebuild. The
// key is the list index, not the package, so code that changes the list must set
// optionRowsPackage_ to -1: index 0 of another zone would otherwise keep the old rows. The
// returned reference shows new content after the next rebuild.
const std::vector<ShopOptionRow>& CNewUIInGameShop::OptionRows() {
  if (optionRowsPackage_ != selectedPackage_) {
    optionRows_.clear();
    selectedOption_ = 0;
    optionRowsPackage_ = selectedPackage_;
    if (const network::CShopPackage* package = catalogue_.ListedPackage(selectedPackage_))
      optionRows_ = BuildOptionRows(*package);
  }
  return optionRows_;
}

bool CNewUIInGameShop::ClickIn(float left, float top, float w, float h) const {
  // A click on a zone is the release of a press that began in the same zone.
  return pressOrigin_.ReleasedIn(static_cast<float>(x_) + left, static_cast<float>(y_) + top, w, h);
}

// Returns true when a click or wheel step was used. The close buttons and tabs come first because
// they work in both views; the rest goes to the view being shown.
bool CNewUIInGameShop::UpdateClassicMouseEvent() {
  // Has to run before the first ClickIn, which compares the release with the press recorded here.
  pressOrigin_.Update();
  if (ClickIn(591, 392, 36, 29) || ClickIn(619, 7, 13, 12)) {
    if (!IsVisible()) return false;
    CloseShop();
    return true;
  }
  const int zones = catalogue_.ZoneCount();
  if (!InStorageView() && client::WheelSteps != 0 &&
      CheckMouseIn(static_cast<float>(x_ + 12), static_cast<float>(y_ + 104), 250, 280)) {
    const int listed = catalogue_.ListedPackageCount();
    // The highest first row that still fills three rows of three. Up to 9 packages need no
    // scrolling; 10 packages give 12 / 3 - 3 = 1, and 25 give 27 / 3 - 3 = 6.
    const int maxRow = listed + 2 < 12 ? 0 : (listed + 2) / 3 - 3;
    // One row per frame, whatever the number of wheel steps; negative steps scroll down.
    cardPosition_ = std::clamp(cardPosition_ + (client::WheelSteps < 0 ? 1 : -1), 0, maxRow);
    // Used up here, so nothing else scrolls by the same steps.
    client::WheelSteps = 0;
    return true;
  }
  // The tests below concern clicks, which complete in the frame the left button is released.
  if (!IsKeyRelease(kKeyLeftButton)) return false;
  if (ClickIn(548, 52, 76, 20)) {
    network::SendRequestInGameShopRefresh();
    PlayShopSound();
    return true;
  }
  for (int i = 0; i < zones && i < 5; ++i) {
    // Tabs are 98 wide and start every 100 units from 12, so zone 2 covers 212 to 310.
    if (!ClickIn(static_cast<float>(12 + 100 * i), 82, 98, 22)) continue;
    if (i == zone_) return true;
    // The catalogue is switched only once its package list is complete. Until then a click on
    // another zone is used up without changing the package view.
    if (catalogue_.IsServerPackageListComplete()) {
      catalogue_.SelectZone(i);
      catalogue_.SelectSubCategory(0);
      zone_ = i;
      subCategory_ = cardPosition_ = selectedPackage_ = 0;
      optionRowsPackage_ = -1;
      PlayShopSound();
      ClientLogWrite("[InGameShop] zone %d shown: %d packages listed\r\n", i, catalogue_.ListedPackageCount());
    } else if (InStorageView()) {
      // The list is not complete, but the storage view can still be left. The catalogue keeps the
      // zone it had.
      zone_ = i;
      optionRowsPackage_ = -1;
      PlayShopSound();
    }
    return true;
  }
  if (ClickIn(528, 82, 98, 22)) {
    if (InStorageView()) return true;
    // The storage tab takes the index just after the last zone. Selecting the kind again requests
    // its first page, so the view starts with fresh lines.
    zone_ = zones;
    SelectStorageKind(storageKind_);
    PlayShopSound();
    return true;
  }
  return InStorageView() ? StorageViewClicks() : ShopViewClicks();
}

// The sub-category tabs are laid out from the zone's names each frame, so a
// zone change has no buttons to rebuild (CNewUIInGameShop::RebuildSubCategoryButtons).
bool CNewUIInGameShop::ShopViewClicks() {
  const int subs = static_cast<int>(catalogue_.SubCategoryNames().size());
  // A single sub-category gets no tabs.
  if (subs > 1) {
    const int m = std::min(subs, 5);
    // Up to three tabs keep a fixed step of 78. More share 236 units: four get a step of 59 and a
    // width of 57, five get 47 and 45.
    const int step = m <= 3 ? 78 : 236 / m;
    const int width = m <= 3 ? 76 : step - 2;
    for (int i = 0; i < m; ++i) {
      if (!ClickIn(static_cast<float>(17 + i * step), 108, static_cast<float>(width), 16)) continue;
      if (i == subCategory_) return true;
      if (catalogue_.IsServerPackageListComplete()) {
        catalogue_.SelectSubCategory(i);
        subCategory_ = i;
        cardPosition_ = selectedPackage_ = 0;
        optionRowsPackage_ = -1;
        PlayShopSound();
        ClientLogWrite("[InGameShop] sub-category %d shown: %d packages listed\r\n", i,
                       catalogue_.ListedPackageCount());
      }
      return true;
    }
  }
  const int listed = catalogue_.ListedPackageCount();
  const int top = GridTop();
  // Nine cards in rows of three, with cardPosition_ counting whole rows. With cardPosition_ 2, the
  // middle card (k = 4) is package 10 and sits at 95, top + 84.
  for (int k = 0; k < 9 && cardPosition_ * 3 + k < listed; ++k) {
    if (!ClickIn(static_cast<float>(17 + 78 * (k % 3)), static_cast<float>(top + 84 * (k / 3)), 74, 80)) continue;
    const int index = cardPosition_ * 3 + k;
    if (index != selectedPackage_) {
      selectedPackage_ = index;
      optionRowsPackage_ = -1;
      PlayShopSound();
      const network::CShopPackage* package = catalogue_.ListedPackage(index);
      ClientLogWrite("[InGameShop] card %d selected: package %d\r\n", index + 1,
                     package != nullptr ? package->PackageId : 0);
    }
    return true;
  }
  const int rows = (listed + 2) / 3;
  if (rows > 3 && ClickIn(250, static_cast<float>(top), 10, 252)) {
    // Maps the pointer's height on the 252-unit bar to a first row, with 0.5 added to round. With
    // 6 rows there are 3 steps, so halfway down gives 1.5 + 0.5 = 2.
    const float at = (client::PointerY - static_cast<float>(y_ + top)) / 252.0f * static_cast<float>(rows - 3) + 0.5f;
    cardPosition_ = std::clamp(static_cast<int>(at), 0, rows - 3);
    return true;
  }
  const network::CShopPackage* package = catalogue_.ListedPackage(selectedPackage_);
  if (package == nullptr) return false;
  // A local reference despite the trailing underscore; rows above counts card rows, this holds the
  // price options.
  const std::vector<ShopOptionRow>& rows_ = OptionRows();
  const int n = static_cast<int>(rows_.size());
  if (n > 1) {
    // Up to four options stand in one column, more in two columns of four, and at most eight can
    // be clicked. Option index 5 of six sits in the second column, at 352, 249.
    const int clickable = std::min(n, n <= 4 ? 4 : 8);
    const int rowTop = n == 2 ? 244 : 238;
    const int rowStep = n == 2 ? 16 : n <= 4 ? 14 : 11;
    for (int i = 0; i < clickable; ++i) {
      const float left = n > 4 ? static_cast<float>(278 + 74 * (i / 4)) : 278.0f;
      const float optionTop = static_cast<float>(rowTop + rowStep * (n > 4 ? i % 4 : i));
      if (!ClickIn(left, optionTop, n > 4 ? 72.0f : 148.0f, static_cast<float>(rowStep - 1))) continue;
      selectedOption_ = i;
      PlayShopSound();
      return true;
    }
  }
  // Covers a package without options. A single option has no row to click, but stays selected as
  // index 0 from OptionRows.
  if (selectedOption_ < 0 || selectedOption_ >= n) return false;
  if (ClickIn(278, 322, 146, 26)) {
    OpenBuyDialog(false);
    return true;
  }
  // For other packages the click counts as unhandled here, and UpdateMouseEvent then uses it up as
  // a click inside the shop.
  if (package->GiftFlag == 184 && ClickIn(278, 352, 146, 26)) {
    OpenBuyDialog(true);
    return true;
  }
  return false;
}

// Checks package and option itself, so it does nothing when the selection does not lead to a price
// row.
void CNewUIInGameShop::OpenBuyDialog(bool gift) {
  const network::CShopPackage* package = catalogue_.ListedPackage(selectedPackage_);
  const std::vector<ShopOptionRow>& rows = OptionRows();
  if (package == nullptr || selectedOption_ < 0 || selectedOption_ >= static_cast<int>(rows.size())) return;
  const ShopOptionRow& row = rows[static_cast<size_t>(selectedOption_)];
  ShopOffer offer;
  offer.itemType = static_cast<uint16_t>(row.ItemType);
  offer.packageId = package->PackageId;
  offer.categoryId = package->CategoryId;
  offer.priceId = row.PriceId;
  offer.currencyCode = package->CurrencyCode;
  // With several options the row's own name tells them apart; a single option goes by the
  // package's name.
  offer.itemName = rows.size() >= 2 ? row.Name : package->Name;
  offer.priceText = row.PriceText;
  offer.periodText = row.PeriodText;
  if (gift ? ShowShopSendGift(offer) : ShowShopBuyConfirm(offer))
    ClientLogWrite("[InGameShop] %s dialog for package %d, price option %d\r\n", gift ? "gift" : "buy",
                   offer.packageId, offer.priceId);
  PlayShopSound();
}

bool CNewUIInGameShop::StorageViewClicks() {
  for (int kind = 0; kind < 2; ++kind) {
    if (!ClickIn(static_cast<float>(16 + 121 * kind), 108, 119, 18)) continue;
    if (kind != storageKind_) {
      SelectStorageKind(kind);
      PlayShopSound();
    }
    return true;
  }
  const int lines = std::min(static_cast<int>(storage_.size()), kShopStorageLinesShown);
  for (int j = 1; j <= lines; ++j) {
    if (!ClickIn(15, static_cast<float>(142 + 22 * (j - 1)), 244, 21)) continue;
    SelectStorageLine(j);
    PlayShopSound();
    return true;
  }
  // The arrows exist only with several pages. A click on them is used up even at the first or last
  // page, where the request functions do nothing.
  if (storagePageCount_ > 1) {
    if (ClickIn(60, 358, 34, 20)) {
      RequestPrevStoragePage();
      return true;
    }
    if (ClickIn(180, 358, 34, 20)) {
      RequestNextStoragePage();
      return true;
    }
  }
  if (ClickIn(278, 352, 146, 26)) {
    const IGS_StorageItem* line = SelectedStorageItem();
    if (line == nullptr) {
      ShowShopCommonDialog(text::GetGlobalText(3028), text::GetGlobalText(3033));
      return true;
    }
    // The dialogs get a copy, since a new storage page clears the list that line points into.
    const ShopStorageEntry entry{line->StorageKey1, line->StorageKey2, line->ItemType, line->TypeLetter, line->Name};
    if (storageKind_ == 1)
      ShowShopGiftStorageItemInfo(entry, line->Sender, line->Message, line->QuantityText, line->PeriodText);
    else
      ShowShopStorageItemInfo(entry, line->QuantityText, line->PeriodText);
    ClientLogWrite("[InGameShop] storage line %u asks to be used\r\n", line->StorageKey1);
    PlayShopSound();
    return true;
  }
  return false;
}

char CNewUIInGameShop::GetStorageKindLetter() const {
  return storageKind_ == 0 ? 'S' : storageKind_ == 1 ? 'G' : 'Z';
}

// The flag marks the next page information as an answer to this window, which lets
// SetStoragePageInfo keep the line wished for. Callers therefore set storageSelectLine_ before
// calling.
void CNewUIInGameShop::RequestStoragePage(int page) {
  storagePageRequested_ = true;
  network::SendRequestInGameShopStorageList(static_cast<uint32_t>(page), GetStorageKindLetter());
}

void CNewUIInGameShop::SelectStorageKind(int kind) {
  storageKind_ = kind;
  // 0 means no particular line; SetStoragePageInfo turns it into the last line of the page.
  storageSelectLine_ = 0;
  RequestStoragePage(1);
}

void CNewUIInGameShop::RequestNextStoragePage() {
  if (storagePage_ >= storagePageCount_) return;
  storageSelectLine_ = 0;
  RequestStoragePage(storagePage_ + 1);
}

void CNewUIInGameShop::RequestPrevStoragePage() {
  if (storagePage_ < 2) return;
  storageSelectLine_ = 0;
  RequestStoragePage(storagePage_ - 1);
}

// Starts a new page and must come before its lines. linesOnPage is the number of lines
// AddStorageItem waits for before it selects one.
void CNewUIInGameShop::SetStoragePageInfo(int total, int linesOnPage, int pageCount, int page) {
  storageLinesAdded_ = 0;
  storage_.clear();
  storageSelected_ = 0;
  storageTotal_ = total;
  storageLinesOnPage_ = linesOnPage;
  storagePageCount_ = pageCount;
  storagePage_ = pageCount <= 0 ? 0 : page;
  // A page that was not requested here ignores an older wish and also selects its last line.
  if (storageSelectLine_ == 0 || !storagePageRequested_) storageSelectLine_ = linesOnPage;
  storagePageRequested_ = false;
}

// A line that MakeStorageItem rejects is neither shown nor counted.
void CNewUIInGameShop::AddStorageItem(const ShopStorageLineInput& line) {
  IGS_StorageItem item;
  if (!MakeStorageItem(line, item)) return;
  // New lines go to the front, so the line received first ends up last on the page.
  storage_.insert(storage_.begin(), std::move(item));
  // The insert moved all lines down by one, so the selection moves along and stays on the same
  // item.
  if (storageSelected_ > 0) ++storageSelected_;
  if (++storageLinesAdded_ != storageLinesOnPage_) return;
  SelectStorageLine(std::min(storageSelectLine_, storageLinesOnPage_));
  ClientLogWrite("[InGameShop] storage page %d of %d holds %d lines, the first \"%s\"\r\n", storagePage_,
                 storagePageCount_, storageLinesOnPage_, storage_.front().Name.c_str());
}

// Lines count from 1 and 0 means none; a number outside the page clears the selection.
void CNewUIInGameShop::SelectStorageLine(int line) {
  storageSelected_ = line >= 1 && line <= static_cast<int>(storage_.size()) ? line : 0;
}

// Null when nothing is selected. The pointer refers into the list and is valid only until a line
// is added or the page is replaced.
const IGS_StorageItem* CNewUIInGameShop::SelectedStorageItem() const {
  if (storageSelected_ < 1 || storageSelected_ > static_cast<int>(storage_.size())) return nullptr;
  return &storage_[static_cast<size_t>(storageSelected_ - 1)];
}

// Reloads the storage after a line was used. If it was the only line of its page and there are
// several pages, the page before is requested with its first line selected.
void CNewUIInGameShop::RefreshStorageAfterUse() {
  if (storageLinesOnPage_ == 1 && storagePageCount_ > 1) {
    storageSelectLine_ = 1;
    RequestStoragePage(storagePage_ - 1);
    return;
  }
  int line = storageSelected_;
  if (line != 1 && storageLinesOnPage_ < kShopStorageLinesShown) --line;
  storageSelectLine_ = line;
  RequestStoragePage(storagePage_);
}

// Registers how the window is made instead of making it here. The shop is returned even if Create
// fails, with created telling the outcome.
void RegisterInGameShopWindow() {
  SetWindowMaker(kInGameShopWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto shop = std::make_unique<CNewUIInGameShop>();
    const int height = static_cast<int>(client::GetScreenHeight());
    CNewUISystem* system = CNewUISystem::GetInstance();
    // Centred on both axes against a height of 480, so a screen 600 high puts the top at 60.
    created = shop->Create(manager, text::CenterOnScreenXInt(kInGameShopWidth), (height - 480) / 2,
                           system != nullptr ? system->Get3DRenderMng() : nullptr);
    return std::unique_ptr<CNewUIObj>(std::move(shop));
  });
}

}  // namespace qx::ui
