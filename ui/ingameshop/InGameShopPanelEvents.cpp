// What the shop's HTML face asks of the window: its zone, sub-category,
// card, page and option choices, "Comprar" and "Presentear", the storage
// view's kinds, lines, pages and "Usar", refresh and close. Out-of-range
// parameters, repeated choices and events of the other view do nothing.
// Also the previewed item both faces show and the banner the window keeps.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "assets/WrappedImageFormat.h"
#include "audio/AudioService.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/ingameshop/MsgBoxIGSCommon.h"
#include "ui/ingameshop/MsgBoxIGSStorageDialogs.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

constexpr int kShopPanelClickSound = 25;

// Played after an event has been accepted. The refused ones return before reaching it and stay
// silent.
void ShopPanelClick() { audio::PlaySoundEffect(kShopPanelClickSound); }

// The data files are read below the game folder: a full path that lies in
// it is taken from there, any other one as it is (and refused by the reader).
std::string GameFolderPath(const char* path) {
  // The comparison works on the path text alone. With /game as the current folder,
  // /game/Data/ad.jpg becomes Data/ad.jpg, while /other/ad.jpg would begin with ".." and is
  // returned unchanged. A path without a common root gives an empty result and is also kept.
  const std::filesystem::path full(path);
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  if (!full.is_absolute() || error) return path;
  const std::filesystem::path inside = full.lexically_relative(here);
  if (inside.empty() || *inside.begin() == "..") return path;
  return inside.generic_string();
}

}  // namespace

// Gives the item type of the selected storage line or of the chosen option, and -1 when nothing
// valid is selected. Render3D and UpdatePreviewItem both ask here, so the model and the tooltip
// speak of the same item.
int CNewUIInGameShop::GetPreviewItemType() {
  if (InStorageView()) {
    const IGS_StorageItem* line = SelectedStorageItem();
    return line != nullptr ? line->ItemType : -1;
  }
  if (catalogue_.ListedPackage(selectedPackage_) == nullptr) return -1;
  const std::vector<ShopOptionRow>& rows = OptionRows();
  if (selectedOption_ < 0 || selectedOption_ >= static_cast<int>(rows.size())) return -1;
  return rows[static_cast<size_t>(selectedOption_)].ItemType;
}

// Replaces the banner. A null path just removes the present one, and after a failed load there is
// none.
void CNewUIInGameShop::SetBanner(const char* imagePath, const char* linkText) {
  // The old bitmap is freed first because the new one is loaded under the same id.
  if (bannerLoaded_) {
    assets::DeleteBitmap(assets::BITMAP_INGAMESHOP_BANNER);
    bannerLoaded_ = false;
  }
  if (imagePath == nullptr) return;
  const std::string picture = GameFolderPath(imagePath);
  // The conversion has to succeed before the load is tried. The link is replaced after both have
  // worked.
  if (!assets::ConvertImageToOzFormat(picture) ||
      !assets::LoadBitmap(picture, assets::BITMAP_INGAMESHOP_BANNER, kKitFilterLinear, kKitWrapClampToEdge, true, true)) {
    ClientLogWrite("[InGameShop] banner %s could not be loaded\r\n", imagePath);
    return;
  }
  bannerLoaded_ = true;
  bannerLink_ = linkText != nullptr ? linkText : "";
  ClientLogWrite("[InGameShop] banner %s kept, link %s\r\n", imagePath, bannerLink_.c_str());
}

// Close, refresh and the two view changes are handled first because they work in both views. After
// them the storage view takes its own events and returns, so the rest can count on a shop zone
// being shown.
void CNewUIInGameShop::OnCashShopEvent(const std::string& name, int p) {
  const int zones = catalogue_.ZoneCount();
  // The storage has no index of its own: zone_ equal to the number of zones stands for it.
  const bool vault = zone_ >= zones;
  if (name == "OnClose") {
    CloseShop();
    return;
  }
  if (name == "OnRefresh") {
    network::SendRequestInGameShopRefresh();
    ShopPanelClick();
    return;
  }
  if (name == "OnZone") {
    if (p < 0 || p >= zones || p == zone_) return;
    // Until the package list is complete, the one change accepted is leaving the storage, and the
    // catalogue's selection is not touched.
    if (!catalogue_.IsServerPackageListComplete()) {
      if (!vault) return;
      zone_ = p;
      optionRowsPackage_ = -1;
    } else if (vault && p == zoneBeforeVault_) {
      zone_ = p;
      optionRowsPackage_ = -1;
    } else {
      // A different zone starts from its first sub-category, page and card. The option rows kept
      // for the earlier package are marked as belonging to none, because the same index now means
      // another package.
      catalogue_.SelectZone(p);
      catalogue_.SelectSubCategory(0);
      zone_ = p;
      subCategory_ = cardPosition_ = selectedPackage_ = 0;
      optionRowsPackage_ = -1;
    }
    ShopPanelClick();
    return;
  }
  if (name == "OnVault") {
    if (vault) return;
    // The zone is remembered before it is overwritten, so that "OnZone" can recognise the way
    // back.
    zoneBeforeVault_ = zone_;
    zone_ = zones;
    SelectStorageKind(storageKind_);
    ShopPanelClick();
    return;
  }
  if (vault) {
    if (name == "OnSub") {
      if ((p != 0 && p != 1) || p == storageKind_) return;
      SelectStorageKind(p);
      ShopPanelClick();
    } else if (name == "OnRow") {
      // Lines count from 1, as in the classic list.
      if (p < 1 || p > static_cast<int>(storage_.size())) return;
      SelectStorageLine(p);
      ShopPanelClick();
    } else if (name == "OnStorePage") {
      // Just the sign of the parameter matters: below zero asks for the previous page, above zero
      // for the next.
      if (p < 0 && storagePage_ > 1) RequestPrevStoragePage();
      else if (p > 0 && storagePage_ < storagePageCount_) RequestNextStoragePage();
    } else if (name == "OnUse") {
      const IGS_StorageItem* line = SelectedStorageItem();
      if (line == nullptr) {
        ShowShopCommonDialog(text::GetGlobalText(3028), text::GetGlobalText(3033));
        return;
      }
      const ShopStorageEntry entry{line->StorageKey1, line->StorageKey2, line->ItemType, line->TypeLetter, line->Name};
      // Bought items and gifts have separate dialogs, and the gift one also takes the sender and
      // message. Nothing is used up here; the dialog comes first.
      if (storageKind_ == 0)
        ShowShopStorageItemInfo(entry, line->QuantityText, line->PeriodText);
      else
        ShowShopGiftStorageItemInfo(entry, line->Sender, line->Message, line->QuantityText, line->PeriodText);
      ClientLogWrite("[InGameShop] storage line %u asks to be used\r\n", line->StorageKey1);
      ShopPanelClick();
    }
    return;
  }
  const int listed = catalogue_.ListedPackageCount();
  // This face shows ten cards to a page, rounded up, so 23 packages make three pages.
  const int pages = (listed + 9) / 10;
  if (name == "OnCat") {
    if (p < 0 || p >= catalogue_.SubCategoryCount() || p == subCategory_ || !catalogue_.IsServerPackageListComplete())
      return;
    catalogue_.SelectSubCategory(p);
    subCategory_ = p;
    cardPosition_ = selectedPackage_ = 0;
    optionRowsPackage_ = -1;
    ShopPanelClick();
  } else if (name == "OnCard") {
    if (p < 0 || p >= listed || p == selectedPackage_) return;
    selectedPackage_ = p;
    optionRowsPackage_ = -1;
    ShopPanelClick();
  } else if (name == "OnPage" || name == "OnPageStep") {
    // cardPosition_ holds a page counted from 0 here. "OnPage" brings a number from 1, so 2 means
    // page 1, while "OnPageStep" brings a difference, so -1 on the first page is refused.
    const int page = name == "OnPage" ? p - 1 : cardPosition_ + p;
    if (page < 0 || page >= pages || page == cardPosition_) return;
    cardPosition_ = page;
    ShopPanelClick();
  } else if (name == "OnOpt" || name == "OnBuy" || name == "OnGift") {
    const network::CShopPackage* package = catalogue_.ListedPackage(selectedPackage_);
    if (package == nullptr) return;
    const int rows = static_cast<int>(OptionRows().size());
    if (name == "OnOpt") {
      if (p < 0 || p >= rows || p == selectedOption_) return;
      selectedOption_ = p;
      ShopPanelClick();
      return;
    }
    // Buying needs a chosen option that exists, so a package without option rows opens no dialog.
    if (selectedOption_ < 0 || selectedOption_ >= rows) return;
    if (name == "OnGift" && package->GiftFlag != 184) return;
    OpenBuyDialog(name == "OnGift");
  }
}

}  // namespace qx::ui
