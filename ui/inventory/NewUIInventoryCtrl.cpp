/*
 * Keeps a grid of item records in two linked forms, a list of the records held and one key per
 * cell, and draws it and picks items up from it. Placing an item writes its key into each cell it
 * covers, and removing it clears them, so cell lookups go from key to list. The owner calls Create
 * first; Release undoes it and also runs on destruction. Each frame the mouse step refreshes the
 * hovered cell and may hand an item to the cursor, then Render draws cells, frame and drop preview
 * and queues counts and tooltip. The item models come separately, through the 3D render manager
 * the grid registers with.
 */
#include "ui/inventory/NewUIInventoryCtrl.h"

#include <algorithm>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "ui/CustomItemHelpers.h"
#include "ui/UIOrigin.h"
#include "ui/UIWindowPlacement.h"
#include "ui/inventory/GridDocumentSlots.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/InventoryDocuments.h"
#include "ui/inventory/ItemUseRules.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/TextListBox.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/RepairTooltip.h"
#include "world/items/ItemStackTable.h"
#include "world/JewelOfAction.h"
#include "world/items/GemTable.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/NewUIItemMng.h"
#include "world/pets/PetStatus.h"

namespace qx::ui {

namespace {

// Create registers the grid at both depths; Render queues the counts at the first, the depth of
// the item models.
constexpr float kGridItemDepth = 5.5f, kGridOverlayDepth = 5.6f;
constexpr int32_t kCellFrame = 31347;
// The frames of a toggle item that is switched on: one cell high, or the
// first row and the rows below of a taller one.
constexpr int32_t kUseBoxSingle = 31356, kUseBoxTop = 31357, kUseBoxBelow = 31358;
// Compared with the Durability of a toggle item, which for such items carries the on state instead
// of wear.
constexpr uint8_t kToggledOn = 254;
constexpr GridColor kModernInset{0.0f, 0.0f, 0.0f, 0.55f};
// The wide looks' cells (loaded with the look's skin): an empty one, and an
// occupied one from the top left of its picture; their lighter tints.
constexpr int32_t kWideLookEmptyCell = 31071, kWideLookItemCell = 31072;
// Indexed by the tint state; entry 0 is a transparent filler, because state 0 draws no tint in
// these looks.
constexpr GridColor kWideLookTints[6] = {{0, 0, 0, 0},           {1.0f, 1.0f, 0.0f, 0.25f},  {1.0f, 0.5f, 0.0f, 0.25f},
                                         {1.0f, 0.15f, 0.0f, 0.25f}, {1.0f, 0.0f, 0.0f, 0.25f}, {1.0f, 0.2f, 0.1f, 0.4f}};
// The modern look's mark of a cell whose item is in use, 84 texels square.
constexpr int32_t kInUseCell = 35492;
constexpr float kInUseTexels = 84.0f;
constexpr int kModernLook = 6;
constexpr int32_t kFrameTopLeft = 31348, kFrameTopRight = 31349, kFrameBottomLeft = 31350, kFrameBottomRight = 31351;
constexpr int32_t kFrameTop = 31352, kFrameBottom = 31353, kFrameLeft = 31354, kFrameRight = 31355;
constexpr int kBlessJewel = 7181, kSoulJewel = 7182, kHarmonyJewel = 7210, kRefineStones[] = {7211, 7212};
constexpr int kFenrirHorn = 6693;

// Indexed by the colour state 0 to 5. Render clamps the state to that range first, since a stored
// ColorState is used as it stands for items without shown durability.
constexpr GridColor kStateTints[6] = {{0.3f, 0.5f, 0.5f, 0.6f}, {1.0f, 1.0f, 0.0f, 0.4f}, {1.0f, 0.66f, 0.0f, 0.4f},
                                      {1.0f, 0.33f, 0.0f, 0.4f}, {1.0f, 0.0f, 0.0f, 0.4f}, {1.0f, 0.2f, 0.1f, 0.4f}};
constexpr GridColor kFreeTarget{0.1f, 0.4f, 0.8f, 0.4f};
constexpr GridColor kTakenTarget{1.0f, 0.2f, 0.2f, 0.4f};
constexpr GridColor kApplyTarget{0.2f, 0.4f, 0.2f, 0.4f};

// The colour stays set afterwards, so callers go back to EnableAlphaTestWhite before they draw the
// next image.
void FillRect(float x, float y, float w, float h, const GridColor& c) {
  KitDraw().EnableAlphaTest(true);
  KitDraw().SetColor(c.r, c.g, c.b, c.a);
  KitDraw().ColorRect(x, y, w, h, 0.0f, 0, true);
}

// The level sits in bits 3 to 6 of the packed Level value: 43 is 5 * 8 + 3, so it gives level 5,
// and the lower three bits are dropped.
int ItemLevel(const assets::ITEM& item) { return (item.Level >> 3) & 15; }

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

CNewUIInventoryCtrl::~CNewUIInventoryCtrl() { Release(); }

// The record's own Width counts first, in units of 20: 40 gives 2 cells. Below 20 the attribute
// table decides, and without a table value the result is 1, so an item covers at least one cell
// and never fails the size test of AreCellsFree for being empty.
int CNewUIInventoryCtrl::CellWidthOf(const assets::ITEM& item) {
  const int cells = item.Width / kCellSize;
  if (cells > 0) return cells;
  const int table = world::CGMItemMng::GetInstance().GetItemAttribute(item.Type).CellWidth;
  return table > 0 ? table : 1;
}

int CNewUIInventoryCtrl::CellHeightOf(const assets::ITEM& item) {
  const int cells = item.Height / kCellSize;
  if (cells > 0) return cells;
  const int table = world::CGMItemMng::GetInstance().GetItemAttribute(item.Type).CellHeight;
  return table > 0 ? table : 1;
}

// All checks come before the first assignment, so a refused call changes nothing. A grid already
// in use must go through Release before it can be created again.
bool CNewUIInventoryCtrl::Create(CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, CNewUIObj* owner,
                                 int x, int y, int columns, int rows) {
  if (!cells_.empty() || !items_.empty() || itemMng == nullptr || columns <= 0 || rows <= 0) return false;
  renderMng_ = renderMng;
  itemMng_ = itemMng;
  owner_ = owner;
  x_ = x;
  y_ = y;
  columns_ = columns;
  rows_ = rows;
  cells_.assign(static_cast<size_t>(columns * rows), 0u);
  if (client::GetClientCustomData().Mode16() == kModernLook)
    assets::LoadBitmap("Interface\\Inventory\\usebox01.tga", kInUseCell, kKitFilterLinear, kKitWrapClampToEdge, true,
                       false);
  if (renderMng_ != nullptr) {
    renderMng_->Add3DRenderObj(this, kGridItemDepth);
    renderMng_->Add3DRenderObj(this, kGridOverlayDepth);
  }
  return true;
}

// Undoes Create and may run more than once, as the destructor calls it too. The items go first
// because giving them back needs itemMng_, which is cleared below. Position, merge flag, drop tint
// and document slot are not reset and carry over to a later Create.
void CNewUIInventoryCtrl::Release() {
  ClientGridDocumentSlots().Forget(this);
  RemoveAllItems();
  cells_.clear();
  if (renderMng_ != nullptr) {
    // The queued count overlay and the registrations hold a raw pointer to this grid, so they are
    // withdrawn before the manager pointer is dropped.
    renderMng_->DeleteUI2DEffect(this);
    renderMng_->Delete3DRenderObj(this);
  }
  renderMng_ = nullptr;
  itemMng_ = nullptr;
  owner_ = nullptr;
  columns_ = rows_ = 0;
  pickState_ = 0;
  hoverCell_ = -1;
  shown_ = true;
  locked_ = noPicking_ = false;
  toolTipMode_ = kPlainTooltip;
}

// Writes one key over the block the item covers; key 0 frees it. A 2 by 3 item at column 1, row 2
// of an 8-column grid covers cells 17, 18, 25, 26, 33 and 34. Position and size must be the same
// on removal as on placement, or some cells would stay taken.
void CNewUIInventoryCtrl::KeyCells(const assets::ITEM& item, uint32_t key) {
  const int w = CellWidthOf(item), h = CellHeightOf(item);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const int column = item.X + c, row = item.Y + r;
      // Parts beyond the right or bottom edge are skipped, which keeps the write inside cells_ and
      // out of the next row.
      if (column < columns_ && row < rows_) cells_[static_cast<size_t>(row * columns_ + column)] = key;
    }
}

bool CNewUIInventoryCtrl::AddItem(int index, const uint8_t* bytes) {
  // A grid that was not created has no item manager and stops here, before the division by
  // columns_ below.
  if (itemMng_ == nullptr || index < 0 || index >= columns_ * rows_) return false;
  assets::ITEM* item = itemMng_->CreateItem(bytes);
  if (item == nullptr) return false;
  // The cell index splits into column and row: index 19 in an 8-column grid is column 3, row 2.
  const bool placed = PlaceItem(item, index % columns_, index / columns_);
  itemMng_->ReleaseItem(item);  // the grid's own reference stays when placed
  return placed;
}

bool CNewUIInventoryCtrl::PlaceItem(assets::ITEM* item, int column, int row) {
  if (item == nullptr || itemMng_ == nullptr || column < 0 || row < 0 || column >= columns_ || row >= rows_)
    return false;
  if (!AreCellsFree(row * columns_ + column, CellWidthOf(*item), CellHeightOf(*item))) return false;
  // The reference is taken after the last check that can fail, so a refused item keeps its count
  // and its old position.
  itemMng_->AddItemRef(item);
  item->X = static_cast<uint8_t>(column);
  item->Y = static_cast<uint8_t>(row);
  // KeyCells reads X and Y from the record, so both must be set before this call.
  KeyCells(*item, item->Key);
  items_.push_back(item);
  return true;
}

// An item this grid does not list is ignored, and the pointer is not read until it has been found
// in the list.
void CNewUIInventoryCtrl::RemoveItem(assets::ITEM* item) {
  const auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  // The cells are cleared while the record is still held, because KeyCells needs its position and
  // size; after DeleteItem the record may be gone.
  KeyCells(*item, 0u);
  if (itemMng_ != nullptr) itemMng_->DeleteItem(item);
}

// Empties the contents but keeps the grid's size. The whole key table is wiped at once, so no
// item's block has to be worked out.
void CNewUIInventoryCtrl::RemoveAllItems() {
  std::fill(cells_.begin(), cells_.end(), 0u);
  for (assets::ITEM* item : items_)
    if (itemMng_ != nullptr) itemMng_->ReleaseItem(item);
  items_.clear();
}

// The index counts items in the order they were placed, not cells. Removing an item shifts the
// later ones down by one, which matters to a loop that removes while it walks the list.
assets::ITEM* CNewUIInventoryCtrl::GetItem(int listIndex) const {
  if (listIndex < 0 || listIndex >= GetNumberOfItems()) return nullptr;
  return items_[static_cast<size_t>(listIndex)];
}

uint32_t CNewUIInventoryCtrl::CellKey(int index) const {
  // Outside the grid the answer is the same as for a free cell, so the hover cell -1 can be passed
  // without a check of its own.
  if (index < 0 || index >= columns_ * rows_) return 0u;
  return cells_[static_cast<size_t>(index)];
}

bool CNewUIInventoryCtrl::AreCellsFree(int start, int width, int height) const {
  // This also covers a grid with no columns: any start is then out of range, and the division
  // below is not reached.
  if (start < 0 || width <= 0 || height <= 0 || start >= columns_ * rows_) return false;
  const int column = start % columns_, row = start / columns_;
  // With 8 columns, start 15 is column 7; a width of 2 would need column 8, so the block is
  // refused even if cell 16 is free.
  if (column + width > columns_ || row + height > rows_) return false;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      if (cells_[static_cast<size_t>((row + r) * columns_ + column + c)] != 0u) return false;
  return true;
}

bool CNewUIInventoryCtrl::CanPlaceAt(int column, int row, const assets::ITEM& item) const {
  // The column is checked before it becomes an index; otherwise column 8 of row 0 in an 8-column
  // grid would pass as column 0 of row 1.
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
  return AreCellsFree(row * columns_ + column, CellWidthOf(item), CellHeightOf(item));
}

int CNewUIInventoryCtrl::FindEmptySlotBySize(int width, int height) const {
  for (int index = 0; index < columns_ * rows_; ++index)
    if (AreCellsFree(index, width, height)) return index;
  return -1;
}

int CNewUIInventoryCtrl::FindEmptySlotForItem(const assets::ITEM& item) const {
  return FindEmptySlotBySize(CellWidthOf(item), CellHeightOf(item));
}

assets::ITEM* CNewUIInventoryCtrl::FindItemAtIndex(int index) const {
  const uint32_t key = CellKey(index);
  // A null result means a free cell, a cell outside the grid, or a key that no listed item has.
  return key == 0u ? nullptr : FindItemByKey(key);
}

assets::ITEM* CNewUIInventoryCtrl::FindItemByKey(uint32_t key) const {
  for (assets::ITEM* item : items_)
    if (item->Key == key) return item;
  return nullptr;
}

assets::ITEM* CNewUIInventoryCtrl::FindItemAtPoint(float x, float y) const {
  return FindItemAtIndex(GetCellAtPoint(x, y));
}

// Gives the top left cell of the first match in placement order, which need not be the lowest
// cell. A negative level matches any level.
int CNewUIInventoryCtrl::FindItemPos(int type, int level) const {
  for (const assets::ITEM* item : items_)
    if (item->Type == type && (level < 0 || ItemLevel(*item) == level)) return item->Y * columns_ + item->X;
  return -1;
}

int CNewUIInventoryCtrl::CountEmptyCells() const {
  return static_cast<int>(std::count(cells_.begin(), cells_.end(), 0u));
}

// The left and top edges belong to the grid, the right and bottom ones do not: 8 columns from x 10
// cover 10 up to but not including 170. This keeps GetCellAtPoint from producing a column or row
// past the last one.
bool CNewUIInventoryCtrl::IsPointInside(float x, float y) const {
  return x >= static_cast<float>(x_) && x < static_cast<float>(x_ + columns_ * kCellSize) &&
         y >= static_cast<float>(y_) && y < static_cast<float>(y_ + rows_ * kCellSize);
}

int CNewUIInventoryCtrl::GetCellAtPoint(float x, float y) const {
  if (!IsPointInside(x, y)) return -1;
  // The point is known to be inside, so the difference is not negative and cutting off the
  // fraction is correct. In an 8-column grid at (15, 200), the point (58, 245) gives column 2, row
  // 2 and cell 18.
  const int column = static_cast<int>(x - static_cast<float>(x_)) / kCellSize;
  const int row = static_cast<int>(y - static_cast<float>(y_)) / kCellSize;
  return row * columns_ + column;
}

// The grid shows only if its own flag is set and its owner, when it has one, is visible. Update,
// UpdateMouseEvent and Render all stop on this test.
bool CNewUIInventoryCtrl::IsVisible3D() {
  if (owner_ != nullptr) return owner_->IsVisible() && shown_;
  return shown_;
}

void CNewUIInventoryCtrl::TrackHover() {
  hoverCell_ = GetCellAtPoint(listinput::MouseX(), listinput::MouseY());
  if (CellKey(hoverCell_) == 0u) pickState_ = 0;
}

bool CNewUIInventoryCtrl::Update() {
  if (!IsVisible3D()) return true;
  TrackHover();
  return true;
}

// Runs the pick state: 0 idle, 1 armed over a cell, 2 item taken. A failed attempt goes back to 1.
// After a success it stays 2, which blocks further picks, until TrackHover finds the pointer over
// a free cell or outside, or SetPickState changes it.
bool CNewUIInventoryCtrl::UpdateMouseEvent() {
  if (!IsVisible3D()) return true;
  // The windows read the mouse before their hover tracking: the cell is
  // taken afresh, else a press that arrives with the pointer meets the cell
  // the pointer left.
  TrackHover();
  // An item is picked up on the release of a press that began over it.
  const assets::ITEM* hovered = hoverCell_ >= 0 ? FindItemAtIndex(hoverCell_) : nullptr;
  // Called before the state checks return, so the press is followed whatever the pick state is.
  // The item's top left cell is passed, not the hovered one, so moving across a large item between
  // press and release does not look like a change of item.
  const bool clicked = pickArm_.Update(hovered, hovered != nullptr ? hovered->Y * columns_ + hovered->X : -1);
  // A press over an item arms the pick as a hover with the button up does:
  // a person's quick click does not rest on the item first.
  if (pickState_ == 0 && hovered != nullptr && IsKeyPress(kKeyLeftButton)) pickState_ = 1;
  // Arming by hover ends this call, so the pet status request and the pick-up below wait for a
  // later one.
  if (pickState_ == 0 && IsKeyNone(kKeyLeftButton) && hoverCell_ >= 0) {
    pickState_ = 1;
    return true;
  }
  if (pickState_ != 1) return true;
  RequestHoveredPetStatus();
  const InventoryActionHooks& actions = GetInventoryActionHooks();
  // The click counts only with an empty cursor, an unlocked grid, picking allowed and no objection
  // from the optional hook.
  if (clicked && GetPickedItem() == nullptr && !locked_ && !noPicking_ &&
      !(actions.pickUpSuppressed != nullptr && actions.pickUpSuppressed())) {
    pickState_ = 2;
    assets::ITEM* item = FindItemAtIndex(hoverCell_);
    if (item != nullptr && IsInventoryItemInUse(item)) {
      ShowNotice(kItemInUseNotice, true);
      pickState_ = 1;
      return true;
    }
    // The cursor takes the item while the grid still holds its reference, and the grid lets go
    // only afterwards. In the other order the record could lose its last reference, and a failure
    // here would leave the item in neither place.
    if (item == nullptr || !CreatePickedItem(itemMng_, renderMng_, this, item)) {
      pickState_ = 1;
      return true;
    }
    RemoveItem(item);
    return false;
  }
  return true;
}

int CNewUIInventoryCtrl::UpdateItemColorState(assets::ITEM& item) {
  // State 5 is set elsewhere and is not worked out from durability, so it must not be overwritten
  // here.
  if (item.ColorState == 5) return 5;
  const int most = world::GetItemTextHelpers().GetItemMaxDurability(item);
  const int d = item.Durability;
  int state = 0;
  // Tested from worst to best, because each range contains the ones before it. With a maximum of
  // 60, durability 10 gives 3, 15 gives 2, 25 gives 1 and 31 gives 0. Without a known maximum only
  // 0 counts as broken and other values give 0.
  if (d == 0) state = 4;
  else if (most > 0 && d <= 0.2 * most) state = 3;
  else if (most > 0 && d <= 0.3 * most) state = 2;
  else if (most > 0 && d <= 0.5 * most) state = 1;
  item.ColorState = static_cast<uint8_t>(state);
  return state;
}

bool CNewUIInventoryCtrl::IsDurabilityShown(const assets::ITEM& item) {
  const int t = item.Type;
  if (t < 0) return false;
  // Types are numbered in groups of 512, so this takes in the whole of groups 0 to 11; later
  // groups show durability only for the types listed below.
  if (t < 6144) return true;
  // This test stands before the list and overrides it: type 6676 is in the list, yet shows
  // durability neither at level 1 nor at level 2.
  if (ItemLevel(item) == 2 || (t == 6676 && ItemLevel(item) == 1)) return false;
  return In(t, 6656, 6661) || In(t, 6664, 6666) || t == 6668 || t == 6669 || In(t, 6676, 6684) ||
         In(t, 6693, 6698) || t == 6720 || t == 6721 || t == 6732 || t == 6736 || t == 6762 || t == 6763 ||
         In(t, 6765, 6771) || t == 6778 || t == 6779 || In(t, 6144, 6150) || In(t, 6180, 6187) || t == 6193 ||
         t == 6194 || In(t, 6274, 6279) || t == 6686 || IsToggleItem(t);
}

bool CNewUIInventoryCtrl::CanApplyBlessOrSoul(const assets::ITEM& jewel, const assets::ITEM& target) {
  if (!target.IsDurabilityKind()) return false;
  const int level = ItemLevel(target);
  return (jewel.Type == kBlessJewel && level <= 5) || (jewel.Type == kSoulJewel && level <= 8);
}

bool CNewUIInventoryCtrl::CanMergeStacks(const assets::ITEM* item, const assets::ITEM* other) {
  return item != nullptr && other != nullptr && world::ItemStackTable::CanMerge(item, other);
}

// The picked type selects one rule, and types without a rule here are put to the jewel of action
// table. DropPreview uses the answer to colour occupied cells.
bool CNewUIInventoryCtrl::CanApplyToTarget(const assets::ITEM& picked, const assets::ITEM& target) const {
  bool applies = false;
  if (picked.Type == kBlessJewel) {
    applies = CanApplyBlessOrSoul(picked, target) || (target.Type == kFenrirHorn && target.Durability < 255);
  } else if (picked.Type == kSoulJewel) {
    applies = CanApplyBlessOrSoul(picked, target);
  } else if (picked.Type == kHarmonyJewel) {
    // Only the low two bits matter: an AncientOption of 5 gives 1 and refuses the jewel, while 0
    // and 3 in those bits let it through.
    const int set = target.AncientOption & 3;
    applies = target.HarmonyOption == 0 && target.Type >= 0 && target.Type < 6144 && target.Kind3 != 2 &&
              set != 1 && set != 2;
  } else if (picked.Type == kRefineStones[0] || picked.Type == kRefineStones[1]) {
    applies = target.HarmonyOption != 0;
  } else {
    applies = world::CGMJewelOfAction::GetInstance().CanApply(picked.Type, &target);
  }
  // Merging is tried only when no jewel rule applied, and only in grids whose window switched it
  // on.
  if (!applies && mergesStacks_) applies = CanMergeStacks(&picked, &target);
  return applies;
}

// Works out which cells the cursor item would cover. It returns nothing when no visible item is on
// the cursor or its picture does not touch the grid.
std::vector<CNewUIInventoryCtrl::PreviewCell> CNewUIInventoryCtrl::DropPreview(float mouseX, float mouseY) const {
  std::vector<PreviewCell> cells;
  const CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr || !const_cast<CNewUIPickedItem*>(picked)->IsVisible3D()) return cells;
  const int w = picked->Width() / kCellSize, h = picked->Height() / kCellSize;
  const float left = mouseX - static_cast<float>(picked->Width()) / 2.0f;
  const float top = mouseY - static_cast<float>(picked->Height()) / 2.0f;
  const float gridRight = static_cast<float>(x_ + columns_ * kCellSize);
  const float gridBottom = static_cast<float>(y_ + rows_ * kCellSize);
  if (left >= gridRight || top >= gridBottom || left + static_cast<float>(picked->Width()) <= static_cast<float>(x_) ||
      top + static_cast<float>(picked->Height()) <= static_cast<float>(y_))
    return cells;
  // This is the middle of the item's top left cell, so the item snaps to the nearest cell. For a
  // grid at x 100 and a 40-wide item, the pointer at 150 puts the left edge at 130, px at 140 and
  // the column at 2; at 148 px is 138 and the column is 1.
  const float px = mouseX - static_cast<float>(picked->Width() - kCellSize) / 2.0f;
  const float py = mouseY - static_cast<float>(picked->Height() - kCellSize) / 2.0f;
  const auto cellOf = [](float d) {
    // Integer division cuts toward zero, which would put -5 into cell 0; stepping one lower for
    // negative distances gives -1, so an overhang on the left or top is noticed.
    const int v = static_cast<int>(d) / kCellSize;
    return d < 0.0f ? v - 1 : v;
  };
  int column = cellOf(px - static_cast<float>(x_)), row = cellOf(py - static_cast<float>(y_));
  int width = w, height = h;
  bool partial = false;
  // The overhang is cut off and remembered: a 2-wide item at column -1 becomes 1 wide at column 0.
  if (column < 0) {
    width += column;
    column = 0;
    partial = true;
  }
  if (row < 0) {
    height += row;
    row = 0;
    partial = true;
  }
  if (column + width > columns_) {
    width = columns_ - column;
    partial = true;
  }
  bool bottom = false;
  if (row + height > rows_) {
    height = rows_ - row;
    bottom = true;
  }
  // Set only when the item's picture touches the grid; the returns above leave the last value in
  // place.
  dropOutOfBounds_ = bottom || partial;
  // An item that barely overlaps the right edge can snap to the column just past the last one,
  // which leaves a width of 0 and nothing to draw.
  if (width <= 0 || height <= 0) return cells;
  // An item that sticks out cannot be dropped as shown, so what is left inside is one block in the
  // taken colour, with no look at the single cells.
  if (partial || bottom) {
    cells.push_back({column, row, width, height, kTakenTarget});
    return cells;
  }
  for (int r = row; r < row + height; ++r)
    for (int c = column; c < column + width; ++c) {
      const uint32_t key = cells_[static_cast<size_t>(r * columns_ + c)];
      GridColor color = kFreeTarget;
      if (key >= 2u) {
        const assets::ITEM* target = FindItemByKey(key);
        // A key without a listed item counts as taken, since there is no record to test.
        color = target != nullptr && CanApplyToTarget(*picked->GetItem(), *target) ? kApplyTarget : kTakenTarget;
      }
      // A tint set by the window replaces all three colours here, but not that of the clipped
      // block above.
      cells.push_back({c, r, 1, 1, hasDropTint_ ? dropTint_ : color});
    }
  return cells;
}

// Passes position, size, scale and one mark per cell to the HTML document. On false, Render draws
// the cell backgrounds itself.
bool CNewUIInventoryCtrl::UpdateGridDocument() {
  if (client::GetClientCustomData().Mode16() != 6) return false;
  // The grid's own slot is preferred; otherwise one is borrowed from the shared pool, which may
  // have none left.
  const int slot = documentSlot_ >= 0 ? documentSlot_ : ClientGridDocumentSlots().Take(this, client::GetClientElapsedMs());
  if (slot < 0) return false;
  InventoryGridValues values;
  values.slot = slot;
  values.x = x_;
  values.y = y_;
  values.columns = columns_;
  values.rows = rows_;
  values.originX = GetUIOriginX();
  values.originY = GetUIOriginY();
  values.scaleX = client::UiScaleX > 0 ? client::UiScaleX : 1.0f;
  values.scaleY = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
  values.marks.reserve(cells_.size());
  // The marks follow the cells row by row. One is true only for an item in colour state 0 that is
  // not in use; free cells give false.
  for (uint32_t key : cells_) {
    assets::ITEM* item = key >= 2u ? FindItemByKey(key) : nullptr;
    values.marks.push_back(item != nullptr && !IsInventoryItemInUse(item) &&
                           (IsDurabilityShown(*item) ? UpdateItemColorState(*item) : item->ColorState) == 0);
  }
  return InventoryDocuments().UpdateGrid(values);
}

// The order matters: cell tints and frames first, then the outer frame, then the drop preview over
// both. The item models are drawn by Render3D, not here.
void CNewUIInventoryCtrl::Render(bool drawFrame) {
  if (!IsVisible3D()) return;
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  // The document draws the cells; the states other than 0 keep their tint.
  const bool html = UpdateGridDocument();
  const int look = client::GetClientCustomData().Mode16();
  const bool modern = look == kModernLook, wide = look == 1 || look == 2;
  KitDraw().EnableAlphaTestWhite();
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const float cx = fx + static_cast<float>(c * kCellSize), cy = fy + static_cast<float>(r * kCellSize);
      const uint32_t key = cells_[static_cast<size_t>(r * columns_ + c)];
      // The wide looks draw cells in their own way and skip the marks, toggle frames and outer
      // frame below.
      if (wide) {
        RenderWideLookCell(cx, cy, key >= 2u ? FindItemByKey(key) : nullptr);
        continue;
      }
      // A cell of the mount or crow in use is marked, and keeps no frame.
      bool highlighted = false;
      int32_t frame = kCellFrame;
      bool inset = false;
      if (key >= 2u) {
        if (assets::ITEM* item = FindItemByKey(key)) {
          highlighted = modern && IsInventoryItemInUse(item);
          if (highlighted) {
            KitDraw().EnableAlphaTestWhite();
            RenderImageScaled(kInUseCell, cx, cy, kCellSize, kCellSize, 0, 0, kInUseTexels, kInUseTexels);
          }
          const int state = IsDurabilityShown(*item) ? UpdateItemColorState(*item) : item->ColorState;
          // A cell with a document or an in-use mark already has a background, so only states 1 to
          // 5 are laid over it. Without either, state 0 gets its tint as well.
          const bool tinted = highlighted ? state != 0 : !html || state != 0;
          if (tinted) FillRect(cx, cy, kCellSize, kCellSize, kStateTints[std::clamp(state, 0, 5)]);
          if (item->Durability == kToggledOn && IsToggleItem(item->Type))
            frame = CellHeightOf(*item) == 1 ? kUseBoxSingle : (r == item->Y && r != rows_ - 1 ? kUseBoxTop : kUseBoxBelow);
          inset = modern && state == 0 && !highlighted && !html;
        }
      }
      KitDraw().EnableAlphaTestWhite();
      // The plain frame is left out where the document or the in-use mark stands in for it, but a
      // toggle frame is always drawn. At 21 units on a 20-unit step, neighbouring frames overlap
      // by one unit and share their border line.
      if (frame != kCellFrame || (!html && !highlighted)) RenderImage(frame, cx, cy, 21, 21);
      // The modern look sinks the middle of a sound item's cell.
      if (inset) FillRect(cx + 1, cy + 1, 18, 18, kModernInset);
    }
  if (drawFrame && !wide) {
    // The strips fill exactly the space between the corners: for a width of 160 the top one runs
    // from 10 to 151, where the right corner begins. The side strips likewise run from 11 to h -
    // 8.
    const float w = static_cast<float>(columns_ * kCellSize), h = static_cast<float>(rows_ * kCellSize);
    KitDraw().EnableAlphaTestWhite();
    RenderImage(kFrameTopLeft, fx - 4, fy - 3, 14, 14);
    RenderImage(kFrameTopRight, fx + w - 9, fy - 3, 14, 14);
    RenderImage(kFrameBottomLeft, fx - 4, fy + h - 8, 14, 14);
    RenderImage(kFrameBottomRight, fx + w - 9, fy + h - 8, 14, 14);
    RenderImage(kFrameTop, fx + 10, fy - 3, w - 19, 14);
    RenderImage(kFrameBottom, fx + 10, fy + h - 8, w - 19, 14);
    RenderImage(kFrameLeft, fx - 4, fy + 11, 14, h - 19);
    RenderImage(kFrameRight, fx + w - 9, fy + 11, 14, h - 19);
  }
  for (const PreviewCell& cell : DropPreview(listinput::MouseX(), listinput::MouseY()))
    FillRect(fx + static_cast<float>(cell.column * kCellSize), fy + static_cast<float>(cell.row * kCellSize),
             static_cast<float>(cell.width * kCellSize), static_cast<float>(cell.height * kCellSize), cell.color);
  KitDraw().EnableAlphaTestWhite();
  // The counts go over the item models, once those are drawn.
  if (renderMng_ != nullptr)
    renderMng_->RenderUI2DEffect(
        kGridItemDepth, [](INewUI3DRenderObj* grid, int, int) { static_cast<CNewUIInventoryCtrl*>(grid)->RenderCountOverlay(); },
        this, 0, 0);
  QueueHoverTooltip();
}

void CNewUIInventoryCtrl::RenderWideLookCell(float x, float y, assets::ITEM* item) {
  KitDraw().EnableAlphaTestWhite();
  if (item == nullptr) {
    RenderImage(kWideLookEmptyCell, x, y, kCellSize, kCellSize);
    return;
  }
  KitDraw().Bitmap(kWideLookItemCell, x, y, kCellSize, kCellSize, 0, 0, 0.625f, 0.667f, true, true, 0.0f);
  // Items without shown durability, and those in state 5, keep the plain occupied picture.
  if (!IsDurabilityShown(*item) || item->ColorState == 5) return;
  const int state = UpdateItemColorState(*item);
  if (state >= 1 && state <= 5) FillRect(x, y, kCellSize, kCellSize, kWideLookTints[state]);
}

CNewUIInventoryCtrl::CountPlacement CNewUIInventoryCtrl::PlaceCount(float left, float top, float width, int digits) {
  // The modern look on a small window fits the digits to the box.
  const bool fitted = client::GetClientCustomData().Mode16() == kModernLook && client::WindowPixelWidth <= 1024 &&
                      client::WindowPixelHeight <= 768 && client::WindowPixelHeight > 0 &&
                      static_cast<float>(client::WindowPixelWidth) / static_cast<float>(client::WindowPixelHeight) <= 1.5f;
  // The usual place is 6 units in from the right edge, so a one-cell item has its count at left +
  // 14 in full size.
  if (!fitted) return {left + width - 6, top + 1, 1.0f};
  // k is the width of the number in units of the digit size s, which shrinks until the number fits
  // the box less 4 units, and is at most 8.4. In a 20-wide box two digits give k 1.8, s 8.4, x
  // left + 11.28 and scale 1.0; three give k 2.6, s about 6.15 and scale about 0.81.
  const float n = static_cast<float>(digits), k = 0.8f * n + 0.2f;
  const float s = std::min(std::max(width - 4, 1.0f) / k, 8.4f);
  return {left + width - 2 - s * k + n * s / 2, top + 1, s / 12 + 0.3f};
}

// Runs from the effect that Render queues, not from Render directly, and reads the item list at
// that moment.
void CNewUIInventoryCtrl::RenderCountOverlay() const {
  for (const assets::ITEM* item : items_) {
    const float left = static_cast<float>(x_ + item->X * kCellSize), top = static_cast<float>(y_ + item->Y * kCellSize);
    const float width = static_cast<float>(CellWidthOf(*item) * kCellSize);
    const float height = static_cast<float>(CellHeightOf(*item) * kCellSize);
    if (IsUIPointCovered(left + width / 2, top + height / 2)) continue;
    int count = 0;
    // A pile keeps its size in Durability. A gem bundle derives its count from the level, ten more
    // for each: level 0 shows 10, level 2 shows 30. Other items show no number.
    if (world::ItemStackTable::ShowsCount(item)) count = item->Durability;
    else if (world::GetGemBundleIndex(item->Type, world::kGemBundlesOnly, false) >= 0) count = ItemLevel(*item) * 10 + 10;
    else continue;
    const CountPlacement at = PlaceCount(left, top, width, static_cast<int>(std::to_string(count).size()));
    KitDraw().SetColor(1.0f, 0.9f, 0.7f, 1.0f);
    RenderNumber(at.x, at.y, count, at.scale);
  }
  KitDraw().EnableAlphaTestWhite();
}

// A dark spirit or dark horse under the mouse asks for its status (once per
// item and place), so its tooltip can show its level and life.
void CNewUIInventoryCtrl::RequestHoveredPetStatus() const {
  if (hoverCell_ < 0 || !IsKeyNone(kKeyLeftButton)) return;
  const CNewUIPickedItem* picked = GetPickedItem();
  // Dividing by 512 gives the item group. An item of group 14 on the cursor does not stop the
  // request; any other item does. QueueHoverTooltip applies the same test.
  if (picked != nullptr && picked->GetItem() != nullptr && picked->GetItem()->Type / 512 != 14) return;
  const assets::ITEM* item = FindItemAtIndex(hoverCell_);
  if (item == nullptr) return;
  if (item->Type != world::kDarkHorseItemType && item->Type != world::kDarkSpiritItemType && item->Kind3 != 9) return;
  world::RequestPetStatusIfNeeded(x_ + item->X * kCellSize + CellWidthOf(*item) * kCellSize / 2,
                                  y_ + item->Y * kCellSize, *item, 0);
}

void CNewUIInventoryCtrl::QueueHoverTooltip() const {
  if (hoverCell_ < 0) return;
  const CNewUIPickedItem* picked = GetPickedItem();
  if (picked != nullptr && picked->GetItem() != nullptr && picked->GetItem()->Type / 512 != 14) return;
  const assets::ITEM* item = FindItemAtIndex(hoverCell_);
  if (item == nullptr) return;
  // Half a cell is 10 units, so this is the middle of the item: 2 cells wide at column 3 gives 80
  // from the grid's left edge. An item one cell high has its tooltip anchored 10 units lower than
  // its top.
  const int x = x_ + CellWidthOf(*item) * 10 + item->X * kCellSize;
  const int y = y_ + item->Y * kCellSize + (CellHeightOf(*item) == 1 ? 10 : 0);
  if (toolTipMode_ == kRepairTooltip) {
    QueueRepairTooltip(x, y_ + item->Y * kCellSize, *item, CellHeightOf(*item));
    return;
  }
  // Only the two personal shop modes are passed on as a view number; the other modes give 0, and
  // the shop's buy view goes through its own flag.
  const int personalShopView = toolTipMode_ == kOwnShopTooltip || toolTipMode_ == kBrowsedShopTooltip ? toolTipMode_ : 0;
  QueueItemTooltip(x, y, *item, toolTipMode_ == kShopBuyTooltip, personalShopView);
}

// Boxes are worked out from the grid's current position each time, so SetPos moves the models
// without any change to the records.
void CNewUIInventoryCtrl::Render3D() {
  for (const assets::ITEM* item : items_) {
    const float w = static_cast<float>(CellWidthOf(*item) * kCellSize);
    const float h = static_cast<float>(CellHeightOf(*item) * kCellSize);
    RenderItem3D(static_cast<float>(x_ + item->X * kCellSize), static_cast<float>(y_ + item->Y * kCellSize), w, h,
                 item->Type, item->Level, item->ExcellentOption, item->AncientOption, false);
  }
}

}  // namespace qx::ui
