// The collections window (id 122): the server's collection sets in three
// tabs (the pieces by armour slot, the sets with their pieces, bonus and
// claim button, a help page), a class filter drop-down, a box that asks
// before registering the item held on the cursor, and a tooltip over every
// piece. It decides nothing itself: it draws the collection store and sends
// the register and claim commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/InventoryItem.h"
#include "ui/collections/CollectionPreview.h"
#include "ui/collections/CollectionStore.h"
#include "ui/kit/ItemIconPass.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}
namespace qx::ui::social {
class CUIPhotoViewer;
}

namespace qx::ui::collections {

inline constexpr int kCollectionsWidth = 442;
inline constexpr int kCollectionsHeight = 378;
inline constexpr int kCollectionsTabItems = 0;
inline constexpr int kCollectionsTabSets = 1;
inline constexpr int kCollectionsTabHelp = 2;

// A piece cell drawn this frame, for the hover tooltip.
struct CollectionHoverCell {
  int x = 0, y = 0, width = 0, height = 0;
  const CollectionSlot* piece = nullptr;
};

class CNewUICollections : public CNewUIObj {
 public:
  CNewUICollections();
  ~CNewUICollections() override;
  CNewUICollections(const CNewUICollections&) = delete;
  CNewUICollections& operator=(const CNewUICollections&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  // Logs the window's showing and closing.
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.3f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }
  int Tab() const { return tab_; }
  int SelectedSet() const { return selectedSet_; }
  int SetScroll() const { return setScroll_; }
  int ItemScroll() const { return itemScroll_; }
  int SlotKind() const { return slotKind_; }
  int ClassFilter() const { return classFilter_; }
  bool ClassListOpen() const { return classListOpen_; }
  bool ConfirmOpen() const { return confirmOpen_; }
  int ConfirmSlot() const { return confirmSlot_; }
  const std::vector<CollectionHoverCell>& HoverCells() const { return hover_; }
  const ItemIconPass& Icons() const { return icons_; }
  // The record the last hover tooltip showed (type -1 before any).
  const assets::ITEM& TooltipItem() const { return tooltipItem_; }
  const CollectionPreviewKey& PreviewKey() const { return previewKey_; }
  // How often the preview was dressed (a changed key dresses it again).
  int PreviewBuilds() const { return previewBuilds_; }
  // Rows of the item grid and of the set list that the filters leave.
  int ItemRows() const;
  int ListedSets() const;

 private:
  void Hide();
  void CloseConfirm();
  void RenderFrame();
  void RenderTabs();
  void RenderItemsTab();
  void RenderSetsTab();
  void RenderHelpTab();
  void RenderClassFilter();
  void RenderHoverTooltip();
  void RenderAddConfirm();
  void RenderSlotCell(int x, int y, int size, const CollectionSlot& piece);
  // Logs the names the items page shows ("Elmo: Elmo de Couro, ...") when they change.
  void LogShownItems(const std::string& names);
  void UpdatePreview(const CollectionSet& set, int index);
  void QueueModel(const CollectionSlot& piece, float x, float y, float size);
  bool TakeHeldItem();
  bool HandleMouse();
  bool MouseItemsTab();
  bool MouseSetsTab();
  bool In(int dx, int dy, int w, int h) const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int tab_ = kCollectionsTabItems;
  int selectedSet_ = 0;
  int setScroll_ = 0;
  int itemScroll_ = 0;
  int slotKind_ = 0;
  int classFilter_ = 0;
  bool classListOpen_ = false;
  bool dragging_ = false;
  float dragOffsetX_ = 0, dragOffsetY_ = 0;
  bool confirmOpen_ = false;
  int confirmSlot_ = -1;
  int confirmType_ = 0;
  int confirmLevel_ = 0;
  std::vector<CollectionHoverCell> hover_;
  ItemIconPass icons_;
  // The hover tooltip's record, kept while the same piece stays hovered.
  assets::ITEM tooltipItem_;
  const CollectionSlot* tooltipPiece_ = nullptr;
  uint8_t tooltipLevelByte_ = 0, tooltipExcellentByte_ = 0, tooltipAncient_ = 0;
  // The sets page's preview, made on first use while a hero exists.
  std::unique_ptr<social::CUIPhotoViewer> preview_;
  CollectionPreviewKey previewKey_;
  bool previewBuilt_ = false;
  int previewBuilds_ = 0;
  bool shownLogged_ = false;
  std::string shownItems_;
};

// The registered window; null while none exists.
CNewUICollections* GetCollections();
// Lets the window system make window 122 with the main-scene windows.
void RegisterCollectionsWindow();

}  // namespace qx::ui::collections
