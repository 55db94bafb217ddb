// The cash shop window (window 65): the catalogue zone by zone and
// sub-category by sub-category as cards of three, the selected package's
// price options with "Comprar" and "Presentear", and the storage tab
// ("Meu Baú") whose pages the server sends. It opens only on the server's
// open answer and sends the close request whenever it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/ingameshop/ShopCatalogueView.h"
#include "ui/ingameshop/ShopOptionRows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUIInGameShop;

// The shop's HTML face: offered every frame the window draws, and the
// window's mouse while it shows. Each call answers false when the face is
// not in use, and the classic look then draws and takes the mouse.
class IInGameShopPanel {
 public:
  virtual ~IInGameShopPanel() = default;
  virtual bool Render(CNewUIInGameShop& shop) = 0;
  virtual bool UpdateMouse(CNewUIInGameShop& shop) = 0;
};
// Null puts the classic look alone back.
void SetInGameShopPanel(IInGameShopPanel* panel);
IInGameShopPanel* GetInGameShopPanel();

inline constexpr unsigned kInGameShopWindowId = 65;
inline constexpr int kInGameShopWidth = 640;
inline constexpr int kInGameShopHeight = 429;
inline constexpr int kShopStorageLinesShown = 9;

class CNewUI3DRenderMng;

class CNewUIInGameShop : public CNewUIObj, public INewUIWindowSteps, public INewUI3DRenderObj {
 public:
  CNewUIInGameShop() = default;
  ~CNewUIInGameShop() override;
  CNewUIInGameShop(const CNewUIInGameShop&) = delete;
  CNewUIInGameShop& operator=(const CNewUIInGameShop&) = delete;

  // Registers window 65 hidden at (x, y); false without a manager. With a
  // 3D manager the classic look's cards and preview show their item models.
  bool Create(CNewUIObjManager* manager, int x, int y, CNewUI3DRenderMng* renderManager = nullptr);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  // Takes the banner a fetch on its worker has finished.
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.08f; }
  void Rescale(double previousWidth, double previousHeight) override;
  void OpeningProcess() override;
  bool ClosingProcess() override;
  // The item models of the visible cards and of the preview box, while the
  // classic look draws the window.
  void Render3D() override;
  bool IsVisible3D() override { return IsVisible() && !panelDrew_; }

  // ---- Selection ----
  bool InStorageView() const { return zone_ >= catalogue_.ZoneCount(); }
  int Zone() const { return zone_; }
  int SubCategory() const { return subCategory_; }
  int CardPosition() const { return cardPosition_; }
  int SelectedPackage() const { return selectedPackage_; }
  int SelectedOption() const { return selectedOption_; }
  // The selected package's price options, rebuilt when the package changed.
  const std::vector<ShopOptionRow>& OptionRows();
  const ShopCatalogueView& Catalogue() const { return catalogue_; }
  // The card page the HTML face shows (it clamps it to its pages).
  void SetCardPosition(int position) { cardPosition_ = position; }
  // The item the preview shows: the selected storage line's, or the
  // selected option's; -1 without one.
  int GetPreviewItemType();
  // ---- Item models drawn over the window ----
  // Window 65 shows and the point lies in its 640 x 429 area.
  bool IsPointInShop(float px, float py) const;
  // The model's rectangle inside a box of that size: the item's cells
  // (20 units each) centred, raised for tall items, lowered for type 6180.
  void SetPreviewPlacement(int itemType, float boxWidth, float boxHeight);
  // 0.4921 for the types 6180 and 2570 and for tall items, 1.1248 for
  // 6773-6776, else 0.703 (the ordinary size).
  void SetPreviewScale(int itemType);
  // x, y (from the box's corner), width, height.
  const int* PreviewPlacement() const { return previewPlacement_; }
  float PreviewScale() const { return previewScale_; }
  // The zone the storage view was opened from (-1 before any).
  int ZoneBeforeVault() const { return zoneBeforeVault_; }
  // One event of the HTML face, with its parameter.
  void OnCashShopEvent(const std::string& name, int p);
  // The banner the announced banner set brought: its picture is loaded into
  // the banner slot and its link kept; a null path only drops the old one.
  void SetBanner(const char* imagePath, const char* linkText);
  bool BannerLoaded() const { return bannerLoaded_; }
  // The previewed item's record (null without one) and its type.
  const assets::ITEM* PreviewItem() const { return previewItem_; }
  int PreviewItemType() const { return previewItemType_; }
  const std::string& BannerLink() const { return bannerLink_; }
  // The server's package list of the current sub-category arrived.
  void RefreshPackageView() { catalogue_.RefreshServerPackages(); }

  // ---- Storage ----
  // 'S' purchases, 'G' gifts.
  char GetStorageKindLetter() const;
  int StorageKind() const { return storageKind_; }
  void SelectStorageKind(int kind);
  void RequestNextStoragePage();
  void RequestPrevStoragePage();
  // The page header: the list empties and takes the numbers.
  void SetStoragePageInfo(int total, int linesOnPage, int pageCount, int page);
  // A line of the page; it goes to the top of the list.
  void AddStorageItem(const ShopStorageLineInput& line);
  // After a used line: the page again (or the previous one when it held only that line).
  void RefreshStorageAfterUse();
  const std::vector<IGS_StorageItem>& StorageLines() const { return storage_; }
  // The selected line (1-based), 0 for none.
  int StorageSelected() const { return storageSelected_; }
  // The selected line's item (CUIInGameShopListBox::GetSelectedItem), or null.
  const IGS_StorageItem* SelectedStorageItem() const;
  int StorageTotal() const { return storageTotal_; }
  int StoragePage() const { return storagePage_; }
  int StoragePageCount() const { return storagePageCount_; }

  // The classic look's mouse actions; true when the mouse was taken.
  bool UpdateClassicMouseEvent();

 private:
  void LoadImages();
  void ReleaseImages();
  void CloseShop();
  void RequestStoragePage(int page);
  void SelectStorageLine(int line);
  int GridTop() const { return catalogue_.SubCategoryNames().size() >= 2 ? 128 : 109; }
  // True in the frame of the left release whose press this window saw and
  // which began and ended in the rectangle (from the window's corner).
  bool ClickIn(float left, float top, float w, float h) const;
  bool ShopViewClicks();
  bool StorageViewClicks();
  void OpenBuyDialog(bool gift);
  // ---- Classic drawing ----
  void RenderClassic();
  void RenderClassicFrame();
  void RenderBalanceBar();
  void RenderTabs();
  void RenderShopCards();
  void RenderStorageLines();
  void RenderShopDetails();
  void RenderStorageDetails();
  void RenderPackagePopups();
  // The item record of the previewed item (its tooltip), made anew when the
  // item or the option's quantity changed.
  void UpdatePreviewItem();
  void ReleasePreviewItem();

  float previewScale_ = 0;
  int previewPlacement_[4] = {0, 0, 0, 0};
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderManager_ = nullptr;
  bool panelDrew_ = false;
  int x_ = 0, y_ = 0;
  // Where the left press the classic face saw began.
  LeftPressOrigin pressOrigin_;
  ShopCatalogueView catalogue_;
  int zone_ = 0;
  int subCategory_ = 0;
  int storageKind_ = 0;
  int cardPosition_ = 0;
  int selectedPackage_ = 0;
  int selectedOption_ = 0;
  int optionRowsPackage_ = -1;
  std::vector<ShopOptionRow> optionRows_;
  int storageTotal_ = 0;
  int storageLinesOnPage_ = 0;
  int storagePageCount_ = 0;
  int storagePage_ = 0;
  int storageSelectLine_ = 0;
  int storageLinesAdded_ = 0;
  bool storagePageRequested_ = false;
  std::vector<IGS_StorageItem> storage_;
  int storageSelected_ = 0;
  int zoneBeforeVault_ = -1;
  assets::ITEM* previewItem_ = nullptr;
  int previewItemType_ = -1;
  int previewDurability_ = -1;
  bool bannerLoaded_ = false;
  std::string bannerLink_;
  // The balances the window last showed (logged when they change).
  std::string balancesShown_;
  // What the last frame's preview tooltip showed and where (empty: none).
  std::string previewTooltipShown_;
  bool imagesLoaded_ = false;
};

// The scale SetPreviewScale gives an ordinary item: a seat's scale is the
// window's scale against it.
inline constexpr float kShopOrdinaryModelScale = 0.703f;

// The name cut to the width with "..." (at least one character kept).
std::string ShortenShopCardName(const std::string& name, float width, float (*measure)(const std::string&));
// The red "HOT" badge of a hot package.
void RenderHotBadge(float x, float y);

// The registered shop window, or null before the main scene's windows exist.
CNewUIInGameShop* GetInGameShop();
// Registers the window's maker with the window system.
void RegisterInGameShopWindow();

}  // namespace qx::ui
