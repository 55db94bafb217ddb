/*
 * Draws the collections window and turns mouse and key input into changes of tab, filter, scroll
 * and selection, and into register and claim commands. Render reads the collection store afresh
 * each frame and refills a list of hover cells and a queue of item icons, which feed the tooltip
 * and the icon pass of that same frame. The mouse code repeats the window-relative rectangles of
 * the drawing code, so a control that moves has to move in both. A held item goes through
 * TakeHeldItem into the confirm box, whose yes button sends the register command. UpdateMouseEvent
 * and UpdateKeyEvent return true to let an event pass on and false once the window has used it.
 */
#include "ui/collections/NewUICollections.h"

#include <algorithm>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BMD.h"
#include "assets/InventoryItem.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/collections/CollectionsAtlas.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/WindowFrame.h"
#include "ui/social/PhotoViewer.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemBytes.h"

namespace qx::ui::collections {

namespace {

// The confirm box sits in the middle of the window: (442 - 164) / 2 = 139 across and (378 - 72) /
// 2 = 153 down. RenderAddConfirm and HandleMouse both place the two buttons relative to this
// corner.
constexpr int kBoxWidth = 164, kBoxHeight = 72;
constexpr int kBoxX = (kCollectionsWidth - kBoxWidth) / 2, kBoxY = (kCollectionsHeight - kBoxHeight) / 2;
constexpr int kFilterX = 338, kFilterY = 37, kFilterWidth = 92;
// The set's claim button, wide enough for "RESGATAR BÔNUS" with room at its ends.
constexpr int kClaimX = 320, kClaimY = 154, kClaimWidth = 106, kClaimHeight = 16;

}  // namespace

CNewUICollections* GetCollections() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The cast gives null when the id belongs to a window of another type, so callers need only the
  // one null test.
  return system != nullptr ? dynamic_cast<CNewUICollections*>(system->GetWindow(kCollectionsWindowId)) : nullptr;
}

CNewUICollections::CNewUICollections() = default;

// The manager is told first, so it no longer lists this object while the rest is torn down.
// manager_ is null when Create never succeeded, and then there is nothing to remove.
CNewUICollections::~CNewUICollections() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
  ReleaseCollectionsPictures();
}

// A null manager fails before any state changes. On success the window is listed under its id,
// placed within the screen limits and left hidden until something shows it.
bool CNewUICollections::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCollectionsWindowId, this);
  SetPos(x, y);
  Show(false);
  return true;
}

// Every move goes through here, so the limits hold for creation, dragging and rescaling alike. If
// the screen has room for the window plus 2 units on each side, the window stays wholly visible.
// Otherwise it may hang over the edge, but at least 60 units across or 20 down stay within reach.
void CNewUICollections::SetPos(int x, int y) {
  const int w = static_cast<int>(client::GetScreenWidth()), h = static_cast<int>(client::GetScreenHeight());
  // On a screen 400 wide the window does not fit, so x may run from 60 - 442 = -382 to 400 - 60 =
  // 340. The std::max keeps the upper bound from falling below the lower one on a tiny screen,
  // which std::clamp does not allow.
  x_ = w - 4 >= kCollectionsWidth ? std::clamp(x, 2, w - 2 - kCollectionsWidth)
                                  : std::clamp(x, 60 - kCollectionsWidth, std::max(60 - kCollectionsWidth, w - 60));
  y_ = h - 4 >= kCollectionsHeight ? std::clamp(y, 2, h - 2 - kCollectionsHeight)
                                   : std::clamp(y, 20 - kCollectionsHeight, std::max(20 - kCollectionsHeight, h - 20));
}

// The position is not scaled with the screen. It is only put through the limits of the new screen
// size, so the previous size is not needed.
void CNewUICollections::Rescale(double, double) { SetPos(x_, y_); }

// Takes offsets from the window's top left corner, so hit tests stay right wherever the window was
// dragged.
bool CNewUICollections::In(int dx, int dy, int w, int h) const {
  return CheckMouseIn(static_cast<float>(x_ + dx), static_cast<float>(y_ + dy), static_cast<float>(w),
                      static_cast<float>(h));
}

// When this object is the registered window, hiding goes through the window system. An instance
// that is not registered must not hide the registered one by id, so it only clears its own
// visibility.
void CNewUICollections::Hide() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system != nullptr && system->GetWindow(kCollectionsWindowId) == this)
    system->Hide(kCollectionsWindowId);
  else
    Show(false);
}

// Type and level keep their old values, as they are drawn only while the box is open and
// TakeHeldItem sets them before opening it again.
void CNewUICollections::CloseConfirm() {
  confirmOpen_ = false;
  confirmSlot_ = -1;
}

int CNewUICollections::ItemRows() const {
  const CollectionSlot* pieces[kMaxCollectionSets];
  // Adding 4 before dividing by the 5 columns rounds up: 11 pieces give 15 / 5 = 3 rows, and no
  // pieces give 0.
  return (CollectCollectionItems(slotKind_, classFilter_, pieces, kMaxCollectionSets) + 4) / 5;
}

int CNewUICollections::ListedSets() const {
  int sets[kMaxCollectionSets];
  return CollectCollectionSets(classFilter_, sets, kMaxCollectionSets);
}

bool CNewUICollections::Update() {
  // shownLogged_ holds the visibility last logged, so each change is logged once and not on every
  // update.
  if (IsVisible() == shownLogged_) return true;
  shownLogged_ = IsVisible();
  if (shownLogged_)
    ClientLogWrite("[COLLECTION] window shown at %d,%d: %d set(s)\r\n", x_, y_, GetCollectionStore().count);
  else
    ClientLogWrite("[COLLECTION] window closed\r\n");
  return true;
}

// The order matters. The page fills hover_ and icons_, the icons are drawn next, and the tooltip
// and confirm box come last so that they lie above them.
bool CNewUICollections::Render() {
  if (!IsVisible()) return true;
  EnsureCollectionsPictures();
  // Both lists are rebuilt every frame. Without the clearing, cells and icons of an earlier tab or
  // scroll position would stay and the lists would keep growing.
  hover_.clear();
  icons_.Clear();
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  RenderFrame();
  RenderTabs();
  if (tab_ == kCollectionsTabItems)
    RenderItemsTab();
  else if (tab_ == kCollectionsTabSets)
    RenderSetsTab();
  else
    RenderHelpTab();
  RenderClassFilter();
  icons_.Render();
  // The cells under an open class list or confirm box are still in hover_, so the tooltip is held
  // back here or it would show for a piece the pointer cannot act on.
  if (!classListOpen_ && !confirmOpen_) RenderHoverTooltip();
  if (confirmOpen_) RenderAddConfirm();
  draw.DisableAlphaBlend();
  return true;
}

void CNewUICollections::RenderFrame() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // The clickable area is larger than the 15 by 15 picture drawn at (413, 11). HandleMouse tests
  // this same rectangle.
  const bool overClose = In(408, 6, 26, 24);
  if (CollectionsFrameLoaded()) {
    DrawFrameRegion({0, 0, 1104, 944}, x, y, kCollectionsWidth, kCollectionsHeight, {0, 0, 0, 0});
    CollText("Coleções", x_, y_ + 17, kCollectionsWidth, CollRgb(221, 167, 60), kKitFontBold, kCollAlignCentre);
    DrawFrameRegion(overClose ? TexelRect{1300, 180, 30, 30} : TexelRect{1270, 180, 30, 30}, x + 413, y + 11, 15, 15,
                    {0, 0, 0, 0});
    return;
  }
  // Without the frame picture the window falls back to the kit's panel and a plain text X, so it
  // can still be read and closed.
  RenderPanelFrame(x, y, kCollectionsWidth, kCollectionsHeight);
  CollText("Coleções", x_, y_ + 12, kCollectionsWidth, CollRgb(221, 167, 60), kKitFontBold, kCollAlignCentre);
  KitText().SetFont(kKitFontBig);
  RenderTextWithColors("X", x_ + 408, y_ + 10, 26, 0, overClose ? CollRgb(255, 90, 90) : CollRgb(210, 40, 40), 0,
                       kCollAlignCentre);
}

void CNewUICollections::RenderTabs() {
  static constexpr const char* kLabels[3] = {"Todos os itens", "Conjuntos", "+ Adicionar"};
  for (int i = 0; i < 3; ++i) {
    const int tx = 14 + 80 * i;
    Rgba tint{0.75f, 0.8f, 1, 1};
    // The selected tab keeps its colour under the pointer, because the hover test runs only for
    // the other two. The tabs start at 14, 94 and 174.
    if (i == tab_)
      tint = {1, 0.32f, 0.26f, 1};
    else if (In(tx, 36, 76, 16))
      tint = {1, 1, 1, 1};
    DrawPartsRegion({1470, 80, 154, 38}, static_cast<float>(x_ + tx), static_cast<float>(y_ + 36), 76, 16,
                    {tint.r * 0.3f, tint.g * 0.3f, tint.b * 0.4f, 0.9f}, tint);
    CollText(kLabels[i], x_ + tx, y_ + 36, 76, i == 2 ? CollRgb(120, 230, 120) : CollRgb(235, 235, 235), kKitFontBold,
             kCollAlignCentre, 16);
  }
}

void CNewUICollections::RenderClassFilter() {
  DrawPartsRegion({1060, 380, 160, 24}, static_cast<float>(x_ + kFilterX), static_cast<float>(y_ + kFilterY),
                  kFilterWidth, 14, {0.05f, 0.07f, 0.11f, 0.95f});
  // The class names in the normal face, over the header's whole inner
  // width and cut when still longer: "Todas as classes" overruns 78 units.
  CollText(FitCollText(CollectionClassName(classFilter_), 86, kKitFontNormal).c_str(), x_ + 342, y_ + kFilterY, 86,
           CollRgb(255, 200, 40), kKitFontNormal, kCollAlignLeft, 14);
  if (!classListOpen_) return;
  for (int i = 0; i < kCollectionClassFilters; ++i) {
    // The rows begin right below the header, at 37 + 14 = 51, and follow every 15 units.
    // HandleMouse picks the class with the same sums.
    const int ry = 51 + 15 * i;
    const bool over = In(kFilterX, ry, kFilterWidth, 15);
    if (over)
      FillColorRect(x_ + kFilterX, y_ + ry, kFilterWidth, 15, 0.16f, 0.22f, 0.36f, 0.97f);
    else
      FillColorRect(x_ + kFilterX, y_ + ry, kFilterWidth, 15, 0.05f, 0.07f, 0.11f, 0.97f);
    OutlineColorRect(x_ + kFilterX, y_ + ry, kFilterWidth, 15, 0.25f, 0.3f, 0.4f, 0.8f);
    CollText(FitCollText(CollectionClassName(i), 86, kKitFontNormal).c_str(), x_ + 342, y_ + ry, 86,
             i == classFilter_ ? CollRgb(255, 200, 40) : CollRgb(220, 220, 220), kKitFontNormal, kCollAlignLeft, 15);
  }
}

// Draws the box from the type and level that TakeHeldItem saved, since by now the item itself has
// gone back to the inventory.
void CNewUICollections::RenderAddConfirm() {
  const int bx = x_ + kBoxX, by = y_ + kBoxY;
  FillColorRect(bx, by, kBoxWidth, kBoxHeight, 0.082f, 0.055f, 0.055f, 0.97f);
  OutlineColorRect(bx, by, kBoxWidth, kBoxHeight, 0.45f, 0.45f, 0.5f, 0.85f);
  QueuedItemIcon icon;
  icon.x = static_cast<float>(bx + 11);
  icon.y = static_cast<float>(by + 9);
  icon.size = 24;
  icon.itemType = confirmType_;
  icon.itemLevel = confirmLevel_;
  icon.clipX = icon.x, icon.clipY = icon.y, icon.clipWidth = 24, icon.clipHeight = 24;
  // icons_ was already rendered this frame, and before the box background. An icon queued there
  // would not appear on the box, so the box runs a pass of its own.
  ItemIconPass held;
  held.Queue(icon);
  held.Render();
  CollText("Adicionar", bx + 43, by + 8, 0, CollRgb(241, 237, 228), kKitFontBold, kCollAlignLeft);
  CollText("à coleção?", bx + 43, by + 20, 0, CollRgb(241, 237, 228), kKitFontBold, kCollAlignLeft);
  const bool overYes = CheckMouseIn(static_cast<float>(bx + 10), static_cast<float>(by + 44), 66, 20);
  const bool overNo = CheckMouseIn(static_cast<float>(bx + 88), static_cast<float>(by + 44), 66, 20);
  if (overYes)
    FillColorRect(bx + 10, by + 44, 66, 20, 0.18f, 0.62f, 0.45f, 0.98f);
  else
    FillColorRect(bx + 10, by + 44, 66, 20, 0.08f, 0.34f, 0.25f, 0.98f);
  OutlineColorRect(bx + 10, by + 44, 66, 20, 0.45f, 0.95f, 0.45f, 0.95f);
  if (overNo)
    FillColorRect(bx + 88, by + 44, 66, 20, 0.8f, 0.13f, 0.13f, 0.98f);
  else
    FillColorRect(bx + 88, by + 44, 66, 20, 0.62f, 0.09f, 0.09f, 0.98f);
  OutlineColorRect(bx + 88, by + 44, 66, 20, 0.95f, 0.45f, 0.45f, 0.95f);
  CollText("Sim", bx + 10, by + 48, 66, CollRgb(255, 255, 255), kKitFontBold, kCollAlignCentre);
  CollText("Cancelar", bx + 88, by + 48, 66, CollRgb(255, 255, 255), kKitFontBold, kCollAlignCentre);
}

void CNewUICollections::QueueModel(const CollectionSlot& piece, float x, float y, float size) {
  QueuedItemIcon icon;
  icon.x = x;
  icon.y = y;
  icon.size = size;
  icon.itemType = piece.itemType;
  // The low four bits carry the level handed to the icon, so a value of 0x1D would be drawn as
  // level 13. The clip box equals the icon box, so the model cannot spill over its neighbours.
  icon.itemLevel = piece.level & 0x0F;
  icon.excellent = piece.ExcellentByte();
  icon.clipX = x, icon.clipY = y, icon.clipWidth = size, icon.clipHeight = size;
  icons_.Queue(icon);
}

// Draws one cell for either page and records it for the tooltip. The piece has to outlive the
// call, because its address is kept in hover_.
void CNewUICollections::RenderSlotCell(int x, int y, int size, const CollectionSlot& piece) {
  // The registered mark counts only for a piece that is present, so an empty slot never gets the
  // registered look.
  const bool registered = piece.present != 0 && piece.registered != 0;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y), fs = static_cast<float>(size);
  if (CollectionsPartsLoaded()) {
    DrawPartsRegion(registered ? TexelRect{1270, 0, 115, 114} : TexelRect{1150, 0, 115, 114}, fx, fy, fs, fs,
                    {0, 0, 0, 0});
  } else {
    FillColorRect(x, y, size, size, 0.082f, 0.055f, 0.055f, 0.8f);
    if (registered)
      OutlineColorRect(x, y, size, size, 0.85f, 0.7f, 0.3f, 0.9f);
    else
      OutlineColorRect(x, y, size, size, 0.4f, 0.4f, 0.45f, 0.9f);
  }
  if (piece.present != 0) {
    // A margin of a fifth is left on each side: a 62 unit cell has margins of 12 and a 38 unit
    // icon, a 50 unit cell has margins of 10 and a 30 unit icon.
    const int fifth = size / 5;
    QueueModel(piece, fx + static_cast<float>(fifth), fy + static_cast<float>(fifth),
               static_cast<float>(size - 2 * fifth));
    if (registered) DrawFrameRegion({1270, 215, 45, 44}, fx + fs - 13, fy + 1, 12, 12, {0.3f, 0.85f, 0.35f, 1});
  }
  // An empty cell is recorded with a null piece, which the tooltip search skips.
  hover_.push_back({x, y, size, size, piece.present != 0 ? &piece : nullptr});
}

// Shows up to 15 pieces of one armour slot, in three rows of five. LogShownItems gets the names of
// just the visible pieces, so scrolling counts as a change there too.
void CNewUICollections::RenderItemsTab() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const bool parts = CollectionsPartsLoaded();
  if (parts) {
    DrawPartsRegion({1030, 380, 27, 43}, x + 98, y + 67, 12, 19, {0, 0, 0, 0});
    DrawPartsRegion({970, 380, 27, 43}, x + 330, y + 67, 12, 19, {0, 0, 0, 0});
    for (int i = 0; i < kCollectionSlots; ++i)
      DrawPartsRegion({790.0f + 100.0f * static_cast<float>(i), i == slotKind_ ? 180.0f : 280.0f, 96, 94},
                      x + 120 + 42 * static_cast<float>(i), y + 60, 34, 34, {0, 0, 0, 0});
  } else {
    CollText("<", x_ + 96, y_ + 70, 16, CollRgb(220, 220, 220), kKitFontBold, kCollAlignCentre);
    CollText(">", x_ + 328, y_ + 70, 16, CollRgb(220, 220, 220), kKitFontBold, kCollAlignCentre);
    for (int i = 0; i < kCollectionSlots; ++i)
      CollText(CollectionKindName(i), x_ + 120 + 42 * i, y_ + 72, 34,
               i == slotKind_ ? CollRgb(255, 200, 40) : CollRgb(150, 150, 150), kKitFontNormal, kCollAlignCentre);
  }
  FillColorRect(x_ + 14, y_ + 99, 414, 1, 0.35f, 0.33f, 0.3f, 0.6f);

  const CollectionSlot* pieces[kMaxCollectionSets];
  const int count = CollectCollectionItems(slotKind_, classFilter_, pieces, kMaxCollectionSets);
  const int rows = (count + 4) / 5;
  // The filter or the store may have shortened the list since the last frame, so the scroll row is
  // brought back into range before it is used as an index. With 23 pieces there are 5 rows and the
  // last valid scroll row is 2.
  itemScroll_ = std::clamp(itemScroll_, 0, std::max(0, rows - 3));
  if (count == 0) {
    CollText("Nenhum item para esta classe.", x_, y_ + 200, kCollectionsWidth, CollRgb(170, 170, 170), kKitFontBold,
             kCollAlignCentre);
    return;
  }
  std::string shown;
  for (int i = itemScroll_ * 5; i < count && i < itemScroll_ * 5 + 15; ++i) {
    // The column comes from the piece's place in the whole list and the row is counted from the
    // scroll position. At scroll row 1, piece 7 lands in column 2 of the top row.
    const int c = i % 5, r = i / 5 - itemScroll_;
    const CollectionSlot& piece = *pieces[i];
    DrawPartsRegion({790, 380, 119, 21}, x + 18 + 82 * static_cast<float>(c), y + 104 + 88 * static_cast<float>(r), 78,
                    13, {0.05f, 0.07f, 0.11f, 0.9f});
    const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(piece.itemType);
    char name[80];
    // An item without a name in the attribute table is shown by its group and index, so the cell
    // never has a blank title.
    if (attribute.Name[0] != '\0')
      std::snprintf(name, sizeof name, "%.63s", attribute.Name);
    else
      std::snprintf(name, sizeof name, "Item %d/%d", piece.Group(), piece.Index());
    shown += (shown.empty() ? "" : ", ") + std::string(name);
    CollText(name, x_ + 18 + 82 * c, y_ + 104 + 88 * r, 78,
             piece.registered != 0 ? CollRgb(255, 220, 120) : CollRgb(200, 200, 200), kKitFontNormal,
             kCollAlignCentre, 13);
    RenderSlotCell(x_ + 26 + 82 * c, y_ + 119 + 88 * r, 62, piece);
  }
  LogShownItems(shown);
  if (rows >= 4) {
    // The thumb takes the visible share of the 258 unit track, as 774 is 3 * 258. With 5 rows it
    // is 154 long and has 104 left to travel, so scroll row 1 of 2 puts it 52 down. At least 4
    // rows are needed here, which also keeps rows - 3 from being zero.
    const int t = 774 / rows;
    DrawPartsRegion({2040, 0, 5, 774}, x + 429, y + 104, 3, 258, {0.2f, 0.2f, 0.25f, 0.8f});
    FillColorRect(x_ + 428, y_ + 104 + (258 - t) * itemScroll_ / (rows - 3), 5, t, 0.45f, 0.6f, 0.95f, 0.9f);
  }
}

void CNewUICollections::LogShownItems(const std::string& names) {
  const std::string shown = std::string(CollectionKindName(slotKind_)) + ": " + names;
  // Called on every frame that lists pieces, so an unchanged line is dropped here. The slot name
  // is part of the comparison, so another slot logs again.
  if (shown == shownItems_) return;
  shownItems_ = shown;
  ClientLogWrite("[COLLECTION] items shown for %s\r\n", shown.c_str());
}

// Draws the set list on the left and the details of the selected set on the right. It also repairs
// the selection and the scroll position, so the mouse code normally finds them valid.
void CNewUICollections::RenderSetsTab() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  int sets[kMaxCollectionSets];
  const int count = CollectCollectionSets(classFilter_, sets, kMaxCollectionSets);
  if (count == 0) {
    CollText("Nenhum conjunto para esta classe.", x_, y_ + 200, kCollectionsWidth, CollRgb(170, 170, 170), kKitFontBold,
             kCollAlignCentre);
    return;
  }
  // selectedSet_ is an index into the store, not a row of the filtered list. When the filter no
  // longer lists that set, the first listed one takes over, so the details always belong to a set
  // in the list.
  if (std::find(sets, sets + count, selectedSet_) == sets + count) selectedSet_ = sets[0];
  setScroll_ = std::clamp(setScroll_, 0, std::max(0, count - 3));
  const CollectionStore& store = GetCollectionStore();

  for (int n = 0; n < 3 && setScroll_ + n < count; ++n) {
    const int index = sets[setScroll_ + n];
    const CollectionSet& set = store.sets[static_cast<size_t>(index)];
    const int y0 = 60 + 94 * n;
    const bool selected = index == selectedSet_;
    DrawPartsRegion(selected ? TexelRect{970, 0, 176, 173} : TexelRect{790, 0, 176, 173}, x + 26,
                    y + static_cast<float>(y0), 76, 76,
                    selected ? Rgba{0.16f, 0.12f, 0.06f, 0.9f} : Rgba{0.08f, 0.06f, 0.06f, 0.9f});
    // The set is pictured by its piece of kind 1, or by any piece it has when that one is missing.
    // A set with no pieces gets a frame without an icon.
    const CollectionSlot* shown = set.FirstOfKind(1);
    if (shown == nullptr) shown = set.FirstPresent();
    if (shown != nullptr) {
      QueuedItemIcon icon;
      icon.x = x + 40, icon.y = y + static_cast<float>(y0 + 14), icon.size = 48;
      icon.itemType = shown->itemType;
      icon.itemLevel = shown->level & 0x0F;
      icon.excellent = shown->excellent & 0x3F;
      icon.clipX = icon.x, icon.clipY = icon.y, icon.clipWidth = 48, icon.clipHeight = 48;
      icons_.Queue(icon);
    }
    if (set.bonusActive != 0)
      DrawFrameRegion({1270, 215, 45, 44}, x + 86, y + static_cast<float>(y0 + 3), 13, 13, {0.3f, 0.85f, 0.35f, 1});
    DrawPartsRegion({790, 380, 119, 21}, x + 14, y + static_cast<float>(y0 + 77), 100, 14,
                    {0.05f, 0.07f, 0.11f, 0.9f});
    CollText(set.name.data(), x_ + 14, y_ + y0 + 77, 100, selected ? CollRgb(255, 210, 90) : CollRgb(220, 220, 220),
             kKitFontBold, kCollAlignCentre, 14);
  }
  if (count > 3) {
    // Same reckoning as on the items page, with 834 = 3 * 278. Six sets give a thumb of 139, and
    // at scroll 1 of 3 it stands 139 / 3 = 46 down.
    const int t = 834 / count;
    DrawPartsRegion({2040, 0, 5, 774}, x + 118, y + 60, 3, 278, {0.2f, 0.2f, 0.25f, 0.8f});
    FillColorRect(x_ + 117, y_ + 60 + (278 - t) * setScroll_ / (count - 3), 5, t, 0.45f, 0.6f, 0.95f, 0.9f);
  }

  const CollectionSet& set = store.sets[static_cast<size_t>(selectedSet_)];
  DrawPartsRegion({790, 440, 667, 265}, x + 126, y + 58, 304, 118, {0.04f, 0.05f, 0.08f, 0.9f});
  for (int j = 0; j < kCollectionSlots; ++j) {
    DrawPartsRegion({790, 380, 119, 21}, x + 132 + 59 * static_cast<float>(j), y + 62, 54, 13,
                    {0.05f, 0.07f, 0.11f, 0.9f});
    CollText(CollectionKindName(j), x_ + 132 + 59 * j, y_ + 62, 54, CollRgb(220, 220, 220), kKitFontNormal,
             kCollAlignCentre, 13);
    static const CollectionSlot kEmpty{};
    const CollectionSlot* piece = set.FirstOfKind(j);
    RenderSlotCell(x_ + 134 + 59 * j, y_ + 76, 50, piece != nullptr ? *piece : kEmpty);
  }

  DrawPartsRegion({920, 380, 24, 24}, x + 134, y + 132, 11, 11, {0.85f, 0.7f, 0.3f, 0.9f});
  CollText("Ao completar o conjunto, você ganha:", x_ + 149, y_ + 133, 274, CollRgb(235, 235, 235), kKitFontBold,
           kCollAlignLeft);
  const std::vector<std::string> lines = SplitCollectionBonus(set.bonusText.data(), 3);
  const float step = KitLineStep(11, kKitFontBold);
  for (size_t k = 0; k < lines.size(); ++k) {
    // Each offset is worked out from the line number and only then cut to a whole unit, so
    // rounding losses do not add up from line to line.
    const int ky = static_cast<int>(static_cast<float>(k) * step);
    DrawPartsRegion({950, 380, 14, 14}, x + 152, y + static_cast<float>(147 + ky), 7, 7, {1, 0.8f, 0.1f, 1});
    CollText(lines[k].c_str(), x_ + 163, y_ + 146 + ky, 154, CollRgb(255, 204, 25), kKitFontBold, kCollAlignLeft);
  }

  const CollectionCount counted = CountCollectionSlots(set);
  char label[48];
  // v is the top of the button's picture in the frame texture: 260 for an active bonus, 300 while
  // pieces are missing, 180 when it can be claimed and 220 when the pointer is over it then.
  float v = 180;
  uint32_t colour = CollRgb(255, 230, 160);
  if (set.bonusActive != 0) {
    v = 260;
    std::snprintf(label, sizeof label, "Bônus ativo");
    colour = CollRgb(120, 230, 120);
  } else if (!counted.Complete()) {
    v = 300;
    // With 3 of 5 pieces registered the label reads "Faltam 2 de 5".
    std::snprintf(label, sizeof label, "Faltam %d de %d", counted.total - counted.registered, counted.total);
    colour = CollRgb(190, 190, 190);
  } else {
    v = In(kClaimX, kClaimY, kClaimWidth, kClaimHeight) ? 220.0f : 180.0f;
    std::snprintf(label, sizeof label, "RESGATAR BÔNUS");
  }
  DrawFrameRegion({1110, v, 154, 38}, x + kClaimX, y + kClaimY, kClaimWidth, kClaimHeight, {0.25f, 0.2f, 0.12f, 0.95f});
  CollText(label, x_ + kClaimX, y_ + kClaimY, kClaimWidth, colour, kKitFontBold, kCollAlignCentre, kClaimHeight);

  DrawPartsRegion({0, 150, 782, 483.6f}, x + 126, y + 180, 304, 188, {0.05f, 0.03f, 0.08f, 0.9f});
  // Runs every frame, but dresses the figure again only when its key changes. Position and size
  // are set each time below because the window can be dragged.
  UpdatePreview(set, selectedSet_);
  if (preview_ != nullptr && preview_->Initialised()) {
    // The queued 2D boxes go first, or the background would cover the model.
    KitDraw().Flush();
    preview_->SetPosition(x_ + 218, y_ + 180);
    preview_->SetSize(120, 188);
    preview_->Render();
  }
}

// Creates the viewer on first use and dresses its character in the set for the hero's class.
// Without a hero there is no class to dress for, so nothing is created.
void CNewUICollections::UpdatePreview(const CollectionSet& set, int index) {
  if (world::Hero == nullptr) return;
  if (preview_ == nullptr) {
    preview_ = std::make_unique<social::CUIPhotoViewer>();
    preview_->Init(0);
    preview_->SetPose(122);
    preview_->SetAngle(90.0f);
    preview_->SetZoom(0.85f);
  }
  const int heroClass = world::Hero->Class;
  // The key holds what decides a rebuild: the store index, the set id, the number of registered
  // pieces and the hero's class. Anything else that should alter the look has to join it, or the
  // preview keeps its old state.
  const CollectionPreviewKey key{index, set.id, CountCollectionSlots(set).registered, heroClass};
  // previewBuilt_ forces the first build even if the key happens to equal the default one.
  if (previewBuilt_ && key == previewKey_) return;
  previewKey_ = key;
  previewBuilt_ = true;
  ++previewBuilds_;
  if (!preview_->Initialised()) return;
  world::CHARACTER& character = preview_->GetCharacter();
  if (character.Class != heroClass) preview_->SetClass(heroClass);
  const CollectionPreviewLook look = MakeCollectionPreviewLook(set, heroClass);
  // A piece whose model the game folder lacks is shown as the class's own
  // part: left off, the character would stand without it.
  std::vector<int> items = CollectionPreviewItems(look);
  for (int& type : items) {
    if (type < 0) continue;
    const assets::BMD* model = assets::GetModel(assets::MODEL_ITEM + type);
    if (model == nullptr || model->NumMeshs <= 0) type = -1;
  }
  preview_->SetEquipmentItems(items);
  // SetEquipmentItems is given item types only, so level and excellent options are written into
  // the body parts afterwards. Part 0 is left out, and parts the set does not cover keep what they
  // have.
  for (int part = 1; part < kCollectionPreviewParts; ++part) {
    const CollectionPreviewPart& p = look.parts[static_cast<size_t>(part)];
    if (p.itemType < 0) continue;
    character.BodyPart[part].Level = static_cast<uint8_t>(p.level);
    character.BodyPart[part].ExcellentOption = static_cast<uint8_t>(p.excellent);
  }
}

void CNewUICollections::RenderHelpTab() {
  struct HelpLine {
    int y;
    int x;
    const char* text;
    uint32_t colour;
  };
  // The y and x values are offsets from the window corner, and the two rules at 90 and 214 are
  // drawn in the gaps between these lines. A line added here needs its own y.
  static const HelpLine kLines[] = {
      {104, 30, "1. Abra o inventário e esta janela.", CollRgb(241, 237, 228)},
      {122, 30, "2. Veja a peça em Todos os itens ou Conjuntos.", CollRgb(241, 237, 228)},
      {140, 30, "3. Clique na peça no inventário", CollRgb(241, 237, 228)},
      {156, 46, "(ela gruda no cursor do mouse).", CollRgb(241, 237, 228)},
      {174, 30, "4. Clique em cima desta janela.", CollRgb(241, 237, 228)},
      {192, 30, "5. Confirme em \"Sim\" no aviso.", CollRgb(52, 211, 153)},
      {226, 30, "A peça precisa bater EXATAMENTE com o", CollRgb(179, 170, 152)},
      {242, 30, "item do slot (level e opções).", CollRgb(179, 170, 152)},
      {258, 30, "Passe o mouse no item para ver o requisito.", CollRgb(179, 170, 152)},
      {282, 30, "Atalho: CTRL + botão direito na peça.", CollRgb(221, 167, 60)},
  };
  CollText("Como adicionar o item", x_ + 30, y_ + 70, 0, CollRgb(221, 167, 60), kKitFontBold, kCollAlignLeft);
  FillColorRect(x_ + 30, y_ + 90, 382, 1, 0.702f, 0.667f, 0.596f, 0.3f);
  FillColorRect(x_ + 30, y_ + 214, 382, 1, 0.702f, 0.667f, 0.596f, 0.3f);
  for (const HelpLine& line : kLines)
    CollText(line.text, x_ + line.x, y_ + line.y, 0, line.colour, kKitFontBold, kCollAlignLeft);
}

// Looks for the first recorded cell under the pointer that holds a piece, and queues the tooltip
// centred 2 units below it.
void CNewUICollections::RenderHoverTooltip() {
  const CollectionHoverCell* cell = nullptr;
  for (const CollectionHoverCell& c : hover_) {
    if (c.piece == nullptr) continue;
    if (!CheckMouseIn(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                      static_cast<float>(c.height)))
      continue;
    cell = &c;
    break;
  }
  if (cell == nullptr) return;
  const CollectionSlot& piece = *cell->piece;
  // The address alone is not enough, since the store can hold new data at the same place. The
  // bytes that shape the item are compared as well, and the record is rebuilt when one differs.
  const bool same = tooltipPiece_ == cell->piece && tooltipItem_.Type == static_cast<int16_t>(piece.itemType) &&
                    tooltipLevelByte_ == piece.LevelByte() && tooltipExcellentByte_ == piece.ExcellentByte() &&
                    tooltipAncient_ == piece.ancient;
  if (!same) {
    // Starting from a fresh record keeps values of the previously hovered piece from showing
    // through.
    tooltipItem_ = assets::ITEM{};
    world::ApplyItemBytes(tooltipItem_, piece.itemType, piece.LevelByte(), 255, piece.ExcellentByte(), piece.ancient,
                          0, 0, nullptr);
    tooltipPiece_ = cell->piece;
    tooltipLevelByte_ = piece.LevelByte();
    tooltipExcellentByte_ = piece.ExcellentByte();
    tooltipAncient_ = piece.ancient;
  }
  QueueItemTooltip(cell->x + cell->width / 2, cell->y + cell->height + 2, tooltipItem_, false, 0);
}

// The held item of an inventory grid opens the box and goes back to its
// cell; one from anywhere else is refused.
bool CNewUICollections::TakeHeldItem() {
  CNewUIPickedItem* picked = GetPickedItem();
  CNewUIMyInventory* inventory = GetMyInventory();
  if (picked == nullptr || picked->GetItem() == nullptr) return false;
  // Without an inventory the grid is -1, which takes the same refusal as an item from elsewhere.
  // On refusal the item stays on the cursor and the box stays closed.
  const int grid = inventory != nullptr ? inventory->GetInventoryCtrlIndex(picked->GetOwnerInventory()) : -1;
  const int cell = picked->GetSourceLinearPos();
  if (grid < 0 || cell < 0) {
    ClientLogWrite("[COLLECTION] the held item is not from an inventory grid: not registered\r\n");
    return false;
  }
  // Slot, type and level are read before ReturnPickedItem, because after it the item is no longer
  // held and picked must not be relied on.
  confirmSlot_ = CollectionServerSlot(grid, cell);
  confirmType_ = picked->GetItem()->Type;
  // The shift is done before the mask, so the level is bits 3 to 6: a Level of 75 gives 75 >> 3 =
  // 9.
  confirmLevel_ = picked->GetItem()->Level >> 3 & 0x0F;
  ReturnPickedItem();
  confirmOpen_ = true;
  ClientLogWrite("[COLLECTION] register box for slot %d\r\n", confirmSlot_);
  return true;
}

bool CNewUICollections::UpdateMouseEvent() {
  // Read before HandleMouse runs, so the test below concerns the press that HandleMouse was given.
  const bool pressed = client::LeftButtonPressed != 0;
  const bool passed = HandleMouse();
  // A press stays set while the button is held: the one the window took is
  // used up, so an arrow or the claim button acts once per click.
  if (!passed && pressed) client::LeftButtonPressed = 0;
  return passed;
}

// The checks run from the topmost layer down: confirm box, held item, class list, close button,
// dragging, tabs, page. The first that applies ends the call, so moving one changes what a click
// on overlapping areas does.
bool CNewUICollections::HandleMouse() {
  if (!IsVisible()) return true;
  const bool pressed = client::LeftButtonPressed != 0;
  // While the box is open it takes all mouse input, even outside the window, and only its two
  // buttons do anything.
  if (confirmOpen_) {
    if (pressed && In(kBoxX + 10, kBoxY + 44, 66, 20)) {
      // The command goes out before CloseConfirm, which sets confirmSlot_ to -1.
      SendCollectionRegister(confirmSlot_);
      CloseConfirm();
    } else if (pressed && In(kBoxX + 88, kBoxY + 44, 66, 20)) {
      CloseConfirm();
    }
    return false;
  }
  const bool inside = In(0, 0, kCollectionsWidth, kCollectionsHeight);
  // This comes before the ordinary controls, so dropping an item on a tab or on the close button
  // offers it for registering and does not work that control.
  if (GetPickedItem() != nullptr && pressed && inside) {
    TakeHeldItem();
    return false;
  }
  if (classListOpen_) {
    // A press anywhere closes the list, and on a row it also sets the filter. Both scroll
    // positions return to the top because the lists behind them change. The press is used up, so
    // it does not reach a control below.
    if (pressed) {
      for (int i = 0; i < kCollectionClassFilters; ++i) {
        if (!In(kFilterX, 51 + 15 * i, kFilterWidth, 15)) continue;
        classFilter_ = i;
        itemScroll_ = 0;
        setScroll_ = 0;
      }
      classListOpen_ = false;
      return false;
    }
    // With no press, the pointer still counts as taken over the header and the list: 134 is 14 for
    // the header plus eight rows of 15.
    if (In(kFilterX, kFilterY, kFilterWidth, 134)) return false;
  }
  if (pressed && In(408, 6, 26, 24)) {
    Hide();
    return false;
  }
  // Dragging is tested without asking whether the pointer is inside, so a quick movement does not
  // lose the window. Once the button is up, the drag ends and the event goes on to the checks
  // below.
  if (dragging_) {
    if (client::LeftButtonDown != 0) {
      SetPos(static_cast<int>(client::PointerX - dragOffsetX_), static_cast<int>(client::PointerY - dragOffsetY_));
      return false;
    }
    dragging_ = false;
  }
  // The grip is the top 30 units and ends 48 before the right edge, at 394, which leaves the close
  // button at 408 out of it.
  if (client::LeftButtonDown != 0 && pressed && In(0, 0, kCollectionsWidth - 48, 30)) {
    dragging_ = true;
    // The offset keeps the grabbed point under the pointer: a window at 100 grabbed at 130 has
    // offset 30, and moving the pointer to 150 puts it at 120.
    dragOffsetX_ = client::PointerX - static_cast<float>(x_);
    dragOffsetY_ = client::PointerY - static_cast<float>(y_);
    return false;
  }
  if (pressed) {
    for (int i = 0; i < 3; ++i) {
      if (!In(14 + 80 * i, 36, 76, 16)) continue;
      if (tab_ != i) ClientLogWrite("[COLLECTION] tab %d shown\r\n", i);
      tab_ = i;
      return false;
    }
    if (In(kFilterX, kFilterY, kFilterWidth, 14)) {
      classListOpen_ = true;
      return false;
    }
  }
  // The page handlers answer the other way round from this method: true means that they used the
  // input.
  if (tab_ == kCollectionsTabItems && MouseItemsTab()) return false;
  if (tab_ == kCollectionsTabSets && MouseSetsTab()) return false;
  if (!inside) return true;
  if (client::RightButtonPressed != 0) {
    // All three right button states are cleared, so whatever reads them later sees no trace of a
    // click made on the window.
    client::RightButtonPressed = 0;
    client::RightButtonDown = 0;
    client::RightButtonReleased = 0;
    return false;
  }
  // Mere hovering passes on, while left button activity over the window is kept. A wheel turn that
  // the page did not use is cleared too, so it cannot scroll something behind the window.
  if (client::LeftButtonDown == 0 && !pressed && client::LeftButtonReleased == 0) {
    if (client::WheelSteps == 0) return true;
    client::WheelSteps = 0;
  }
  return false;
}

// Returns true when the input was used. Every change of slot resets the scroll, since the row
// belongs to the old list.
bool CNewUICollections::MouseItemsTab() {
  const bool pressed = client::LeftButtonPressed != 0;
  if (pressed) {
    for (int i = 0; i < kCollectionSlots; ++i) {
      if (!In(120 + 42 * i, 60, 34, 34)) continue;
      slotKind_ = i;
      itemScroll_ = 0;
      return true;
    }
    if (In(96, 65, 16, 24)) {
      // Adding 4 modulo 5 steps back by one without going negative, so slot 0 leads to slot 4.
      slotKind_ = (slotKind_ + 4) % 5;
      itemScroll_ = 0;
      return true;
    }
    if (In(328, 65, 16, 24)) {
      slotKind_ = (slotKind_ + 1) % 5;
      itemScroll_ = 0;
      return true;
    }
  }
  if (client::WheelSteps != 0 && In(17, 104, 422, 264)) {
    // A turn moves the grid by one row whatever its size: negative steps go down the list,
    // positive ones up. ItemRows counts with the current slot and filter, so the limit matches the
    // grid on screen.
    itemScroll_ = std::clamp(itemScroll_ + (client::WheelSteps < 1 ? 1 : -1), 0, std::max(0, ItemRows() - 3));
    client::WheelSteps = 0;
    return true;
  }
  return false;
}

bool CNewUICollections::MouseSetsTab() {
  int sets[kMaxCollectionSets];
  // The list is built with the same filter as in RenderSetsTab, so row n here is the set drawn in
  // row n.
  const int count = CollectCollectionSets(classFilter_, sets, kMaxCollectionSets);
  if (client::WheelSteps != 0 && In(14, 60, 112, 282)) {
    setScroll_ = std::clamp(setScroll_ + (client::WheelSteps < 1 ? 1 : -1), 0, std::max(0, count - 3));
    client::WheelSteps = 0;
    return true;
  }
  if (client::LeftButtonPressed == 0) return false;
  for (int n = 0; n < 3 && setScroll_ + n < count; ++n) {
    if (!In(14, 60 + 94 * n, 104, 92)) continue;
    selectedSet_ = sets[setScroll_ + n];
    return true;
  }
  if (In(kClaimX, kClaimY, kClaimWidth, kClaimHeight)) {
    const CollectionStore& store = GetCollectionStore();
    // The selection starts at 0 and the store may be empty or have shrunk since the last drawing,
    // so the index is checked before it is used.
    if (selectedSet_ >= 0 && selectedSet_ < store.count) {
      const CollectionSet& set = store.sets[static_cast<size_t>(selectedSet_)];
      // The command is sent only for a complete set whose bonus is not active yet, the state in
      // which the button reads "RESGATAR BÔNUS". The set's id is sent, not its index. In the other
      // states the click is still used up.
      if (set.bonusActive == 0 && CountCollectionSlots(set).Complete()) SendCollectionClaim(set.id);
    }
    return true;
  }
  return false;
}

// Escape undoes one layer at a time: first the confirm box, then the class list, then the window.
// Other keys, and all keys while the window is hidden, pass on.
bool CNewUICollections::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (!IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  if (confirmOpen_)
    CloseConfirm();
  else if (classListOpen_)
    classListOpen_ = false;
  else
    Hide();
  return false;
}

void RegisterCollectionsWindow() {
  // The character sheet's collections tooltip sums the bonuses of the sets
  // whose bonus the player claimed.
  character::GetCharacterSheetHooks().collections = [] {
    // The store is read each time the hook is called, so the records follow its current state.
    // Sets without an active bonus are listed too, and the flag tells them apart.
    std::vector<character::CollectionRecord> records;
    const CollectionStore& store = GetCollectionStore();
    for (int i = 0; i < store.count; ++i) {
      const CollectionSet& set = store.sets[static_cast<size_t>(i)];
      records.push_back({set.bonusActive != 0, set.bonusText.data()});
    }
    return records;
  };
  SetWindowMaker(kCollectionsWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUICollections>();
    // Centred across and 40 units above the centre down: on a 1280 by 720 screen that is 640 - 221
    // = 419 and 360 - 189 - 40 = 131. Create puts the result through SetPos, so a small screen is
    // covered as well.
    const int x = static_cast<int>(client::GetScreenWidth() * 0.5f) - kCollectionsWidth / 2;
    const int y = static_cast<int>(client::GetScreenHeight() * 0.5f) - kCollectionsHeight / 2 - 40;
    // The outcome is reported through created, and the window is handed back in either case, so
    // the caller has to look at the flag and not only at the pointer.
    created = window->Create(manager, x, y);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::collections
