/*
 * Runs the inventory window: the bag grids, the worn slots with a second page of cosmetic ones,
 * and the moves between them by way of the item on the cursor. Bag items live in the grids, but
 * worn items live in the hero's CharacterAttribute, so slots_ holds only places, pictures and
 * switches. Dropping a carried item on a slot sends a move request and leaves the records alone;
 * InsertItem, DeleteItem and EquipItem then apply what arrives. Lifting a worn item is the
 * exception and empties its record at once. Create must succeed before the grids are used, and
 * Release takes back its registrations and the role of the active inventory windows.
 */
#include "ui/inventory/NewUIMyInventory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/shop/ShopItemServices.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/TextListBox.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/SetItemTooltipLines.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemBytes.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/MixRecipeMgr.h"
#include "world/items/NewUIItemMng.h"
#include "world/items/SetItemOptions.h"
#include "world/items/SocketItemMgr.h"
#include "ui/mix/NewUILuckyItemWnd.h"
#include "ui/mix/NewUIMixExpansion.h"
#include "ui/mix/NewUIMixInventory.h"

namespace qx::ui {

namespace {

// Set at the end of Create and cleared by Release, so GetMyInventory returns null outside that
// span. The pointer does not own the window.
CNewUIMyInventory*& MyInventoryInstance() {
  static CNewUIMyInventory* instance = nullptr;
  return instance;
}

constexpr float kSlotItemDepth = 5.5f, kSlotOverlayDepth = 5.6f;
constexpr int kGridOffsetX = 15, kGridOffsetY = 200;
constexpr int kTitleText = 223;
// The set label's strip above the slots the mouse rests on.
constexpr int kSetLabelTop = 20, kSetLabelWidth = 95, kSetLabelHeight = 15;
constexpr int32_t kMoneyBar = 31377;
constexpr int32_t kWideLookMoneyField = 31065;
constexpr const char* kVisualPageHeading = "Visual (Cosm\xC3\xA9tico)";
constexpr int kPageHeadingTop = 25;
constexpr uint32_t kVisualHeadingColour = 0xFF6ED2FFu;  // (255, 210, 110)
constexpr int kCloseSound = 25;

// The slot number is the index into slots_, and x and y count from the window's corner. Slots 13
// to 18 have no row in the table, because LayOutSlots derives their places from these; slot 12
// gets no place at all.
struct SlotLayout {
  int slot, x, y, width, height;
  int32_t image;
  const char* file;
};

// The classic look's slots, offsets from the window's corner.
constexpr SlotLayout kClassicSlots[] = {
    {0, 15, 87, 46, 66, 31370, "Interface\\newui_item_weapon(L).tga"},
    {1, 135, 87, 46, 66, 31371, "Interface\\newui_item_weapon(R).tga"},
    {2, 75, 44, 46, 46, 31367, "Interface\\newui_item_cap.tga"},
    {3, 75, 87, 46, 66, 31372, "Interface\\newui_item_upper.tga"},
    {4, 75, 150, 46, 46, 31374, "Interface\\newui_item_lower.tga"},
    {5, 15, 150, 46, 46, 31373, "Interface\\newui_item_gloves.tga"},
    {6, 135, 150, 46, 46, 31366, "Interface\\newui_item_boots.tga"},
    {7, 120, 44, 61, 46, 31369, "Interface\\newui_item_wing.tga"},
    {8, 15, 44, 46, 46, 31368, "Interface\\newui_item_fairy.tga"},
    {9, 56, 87, 24, 24, 31376, "Interface\\newui_item_necklace.tga"},
    {10, 56, 150, 24, 24, 31375, "Interface\\newui_item_ring.tga"},
    {11, 116, 150, 24, 24, 31375, "Interface\\newui_item_ring.tga"},
};

constexpr int32_t kWispImage = 31384, kEarringImage = 31383, kCoreImage = 31386, kFlagImage = 31385;

struct TextureFile {
  int32_t index;
  const char* file;
};
constexpr TextureFile kWindowTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},       {31361, "Interface\\newui_item_back01.tga"},
    {31362, "Interface\\newui_item_back04.tga"},       {31363, "Interface\\newui_item_back02-L.tga"},
    {31364, "Interface\\newui_item_back02-R.tga"},     {31365, "Interface\\newui_item_back03.tga"},
    {31377, "Interface\\newui_item_money.tga"},        {31384, "Interface\\HUD\\newui_item_wisp.tga"},
    {31378, "Interface\\newui_exit_00.tga"},           {31379, "Interface\\newui_repair_00.tga"},
    {31393, "Interface\\newui_Bt_openshop.tga"},       {31394, "Interface\\newui_Bt_closeshop.tga"},
    {31388, "Interface\\HUD\\newui_msgbox_back.tga"}, {31389, "Interface\\HUD\\newui_msgbox_border.tga"},
    {31380, "Interface\\newui_bankjewell_btn.tga"},    {31601, "Interface\\newui_arrow(L).tga"},
    {31602, "Interface\\newui_arrow(R).tga"},
};
// The extension button's picture, loaded with the extension switch.
constexpr TextureFile kExtensionButtonTexture = {31381, "Interface\\newui_expansion_btn.tga"};
// The backgrounds of the slots a feature byte adds: the earrings (40), the
// core and the core window's plate (41) and the flag (42).
struct FeatureTexture {
  // The picture is loaded only when this byte of the client's custom data is not 0. One byte may
  // bring several pictures, as 41 does.
  int featureByte;
  TextureFile texture;
};
constexpr FeatureTexture kFeatureSlotTextures[] = {
    {40, {kEarringImage, "Interface\\HUD\\newui_item_earring.tga"}},
    {42, {kFlagImage, "Interface\\HUD\\newui_item_flag.tga"}},
    {41, {kCoreImage, "Interface\\HUD\\newui_item_core.tga"}},
    {41, {31387, "Interface\\HUD\\newui_item_core_back.tga"}},
};
constexpr TextureFile kGridTextures[] = {
    {31347, "Interface\\newui_item_box.tga"},           {31348, "Interface\\newui_item_table01(L).tga"},
    {31349, "Interface\\newui_item_table01(R).tga"},    {31350, "Interface\\newui_item_table02(L).tga"},
    {31351, "Interface\\newui_item_table02(R).tga"},    {31352, "Interface\\newui_item_table03(Up).tga"},
    {31353, "Interface\\newui_item_table03(Dw).tga"},   {31354, "Interface\\newui_item_table03(L).tga"},
    {31355, "Interface\\newui_item_table03(R).tga"},    {31356, "Interface\\newui_inven_usebox_01.tga"},
    {31357, "Interface\\newui_inven_usebox_02.tga"},    {31358, "Interface\\newui_inven_usebox_03.tga"},
};

void LoadTextures() {
  constexpr int kNearest = 0x2600, kRepeat = 0x2901;
  for (const TextureFile& t : kWindowTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  for (const SlotLayout& s : kClassicSlots)
    assets::LoadBitmap(s.file, s.image, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  for (const TextureFile& t : kGridTextures) {
    // Only the four frame edges, 31352 to 31355, are repeated along a side and filtered linearly;
    // the other grid pictures are clamped and drawn with nearest filtering.
    const bool tiled = t.index >= 31352 && t.index <= 31355;
    assets::LoadBitmap(t.file, t.index, tiled ? kKitFilterLinear : kNearest, tiled ? kRepeat : kKitWrapClampToEdge,
                       true, false);
  }
  // UnloadTextures asks the same flag and feature bytes again, so a condition changed here must
  // change there as well, or pictures are left behind.
  if (client::GetClientCustomData().Flag20())
    assets::LoadBitmap(kExtensionButtonTexture.file, kExtensionButtonTexture.index, kKitFilterLinear,
                       kKitWrapClampToEdge, true, false);
  for (const FeatureTexture& t : kFeatureSlotTextures)
    if (client::GetClientCustomData().FeatureByte(t.featureByte) != 0)
      assets::LoadBitmap(t.texture.file, t.texture.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
}

// Pictures other windows load and draw too: the message boxes' backs and
// the window menu's arrows.
bool SharedTexture(int32_t index) {
  // A picture that another window also draws has to be listed here, or releasing the inventory
  // deletes it under that window.
  return index == 31330 || index == 31388 || index == 31389 || index == 31601 || index == 31602;
}

// What the window loaded for itself goes again when it is released; the
// shared pictures and the grid pictures (every item window's grids draw
// them) stay.
void UnloadTextures() {
  for (const TextureFile& t : kWindowTextures)
    if (!SharedTexture(t.index)) assets::DeleteBitmap(t.index);
  for (const SlotLayout& s : kClassicSlots) assets::DeleteBitmap(s.image);
  if (client::GetClientCustomData().Flag20()) assets::DeleteBitmap(kExtensionButtonTexture.index);
  for (const FeatureTexture& t : kFeatureSlotTextures)
    if (client::GetClientCustomData().FeatureByte(t.featureByte) != 0) assets::DeleteBitmap(t.texture.index);
}

// The hero's zen, grouped and in the colour its amount earns, over the
// look's money bar: the classic bar, or the wide looks' framed field with
// its "Zen" label.
void RenderZenBar(int x, int y) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return;
  // gold is unsigned; without the cap a value above INT64_MAX would turn negative in the cast.
  const int64_t zen = static_cast<int64_t>(std::min<uint64_t>(hero->gold, INT64_MAX));
  const std::string text = FormatGroupedInt64(zen);
  const uint32_t colour = ShopItemServices().GetPriceColor(zen);
  // Remembers the last text across calls, so the log gets a line when the amount changes and not
  // on each drawing.
  static std::string logged;
  if (text != logged) {
    logged = text;
    ClientLogWrite("[ITEMS] inventory shows zen %s\r\n", text.c_str());
  }
  const int look = client::GetClientCustomData().Mode16();
  KitDraw().EnableAlphaTestWhite();
  if (look == 1 || look == 2) {
    KitDraw().Bitmap(kWideLookMoneyField, static_cast<float>(x + 50), static_cast<float>(y + 368), 113, 18, 0, 0,
                     0.8828f, 0.5625f, true, true, 0.0f);
    RenderTextWithColors(text.c_str(), x + 60, y + 368, 0, 0, colour, 0, 1);
    RenderTextWithColors("Zen", x + 30, y + 373, 0, 0, 0xFF96DCFFu, 0xFF282828u, 1);
    return;
  }
  RenderImage(kMoneyBar, static_cast<float>(x + 11), static_cast<float>(y + 364), 170, 26);
  RenderTextWithColors(text.c_str(), x + 50, y + 371, 0, 0, colour, 0, 1);
}

// Translates a position into the live record: worn slots into equipment, and kVisualSlotFirst + 3
// into equipment_fake[3]. Writing through the result changes the hero directly. Null means that no
// hero is loaded or the position is neither kind, bag positions included.
assets::ITEM* HeroRecord(int position) {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return nullptr;
  if (position >= 0 && position < kEquipmentSlotCount) return &hero->equipment[position];
  if (position >= kVisualSlotFirst && position < kVisualSlotFirst + kVisualSlotCount)
    return &hero->equipment_fake[position - kVisualSlotFirst];
  return nullptr;
}

bool EquipmentFeatureOn(int byte) { return client::GetClientCustomData().FeatureByte(byte) != 0; }

// Bag positions are shifted by the offset in move requests, while worn and cosmetic slots are sent
// as they are. That keeps a bag cell from being read as a slot number.
int WireOf(int inventoryPosition) { return inventoryPosition + kWirePositionOffset; }

}  // namespace

static network::IInventoryWindows*& WindowsBefore() {
  static network::IInventoryWindows* windows = nullptr;
  return windows;
}

CNewUIMyInventory* GetMyInventory() { return MyInventoryInstance(); }

// Must be called before the window's Create, which is where the pointer is compared and taken
// over. The object is not owned and has to outlive this window, since Release hands the role back
// to it.
void SetInventoryWindowsBeforeWindow(network::IInventoryWindows* windows) { WindowsBefore() = windows; }

CNewUIMyInventory::CNewUIMyInventory() {
  Show(false);
  // The feature bytes are read once, here. A slot left out of enabledSlots_ stays out for the
  // window's whole life, since switching pages walks only that list.
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    bool shown = true;
    if (slot == 13 && !EquipmentFeatureOn(43)) shown = false;
    if ((slot == 15 || slot == 16) && !EquipmentFeatureOn(40)) shown = false;
    if (slot == 17 && !EquipmentFeatureOn(41)) shown = false;
    if (slot == 18 && !EquipmentFeatureOn(42)) shown = false;
    slots_[static_cast<size_t>(slot)].enabled = shown ? 1 : 0;
    if (shown) enabledSlots_.push_back(slot);
  }
  // Slot 17 can be in the list but is kept switched off, here and again in SetEquipmentPage, so
  // drawing and hit tests skip it.
  slots_[17].enabled = 0;
}

CNewUIMyInventory::~CNewUIMyInventory() { Release(); }

// Falls back to a shared default object, so callers can forward a call without testing for null.
network::IInventoryWindows& CNewUIMyInventory::Previous() {
  static network::IInventoryWindows none;
  return previous_ != nullptr ? *previous_ : none;
}

// Reads the flag that UpdateMouseEvent sets from the pointer's place on the set label.
bool CNewUIMyInventory::SetListShown() const { return world::GetSetItemOption().IsOptionListHovered(); }

bool CNewUIMyInventory::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng,
                               world::CNewUIItemMng* itemMng, int x, int y) {
  // A second call is refused while the window exists. renderMng may be null, and the 3D
  // registration is then left out.
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  manager_ = manager;
  renderMng_ = renderMng;
  itemMng_ = itemMng;
  for (int n = 0; n < kInventoryGridCount; ++n) {
    auto grid = std::make_unique<CNewUIInventoryCtrl>();
    const int rows = n == 0 ? kMainGridRows : kExtensionGridRows;
    // The grids are made before the window registers anywhere, so a failure has only the grids
    // themselves to throw away.
    if (!grid->Create(renderMng, itemMng, this, x + kGridOffsetX, y + kGridOffsetY, kInventoryColumns, rows)) {
      for (auto& made : grids_) made.reset();
      return false;
    }
    grid->SetMergesStacks(true);
    grid->SetDocumentSlot(n == 0 ? 0 : 1);
    // Extension grids start at the main grid's corner, locked and hidden; LayoutExtensionGrids
    // gives them their real places later.
    if (n > 0) {
      grid->LockInventory();
      grid->Hide();
    }
    grids_[static_cast<size_t>(n)] = std::move(grid);
  }
  manager_->AddUIObj(kInventoryWindowId, this);
  if (renderMng_ != nullptr) {
    renderMng_->Add3DRenderObj(this, kSlotItemDepth);
    renderMng_->Add3DRenderObj(this, kSlotOverlayDepth);
  }
  LoadTextures();
  texturesLoaded_ = true;
  SetButtonInfo();
  // Goes through SetPos, which lays out the slots and moves the first grid, so the grids must
  // exist by now.
  SetAnchorPos(x, y);
  Show(false);
  created_ = true;

  // Takes over only if the windows announced beforehand are still the active ones. The items are
  // copied before SetInventoryWindows, while the old object still holds the role.
  if (WindowsBefore() != nullptr && &network::InventoryWindows() == WindowsBefore()) {
    previous_ = WindowsBefore();
    TakeOverItems(*previous_);
    network::SetInventoryWindows(this);
  }
  MyInventoryInstance() = this;
  // Puts a lifted item back into its slot. Y = 1 marks a record as worn and X holds its slot, the
  // form PickedWirePosition reads. The lambda captures this, so Release must clear it before the
  // window goes.
  SetEquipmentReturn([this](int slot, const assets::ITEM& item) {
    if (assets::ITEM* record = HeroRecord(slot)) {
      *record = item;
      record->X = static_cast<uint8_t>(slot);
      record->Y = 1;
      RefreshHeroPart(slot, *record);
    }
  });
  return true;
}

// Copies through the byte form because InsertItem accepts nothing else. Positions that lie in a
// grid not yet active are logged by InsertItem and skipped.
void CNewUIMyInventory::TakeOverItems(network::IInventoryWindows& from) {
  for (int position = 0; position <= kLastInventoryPos; ++position) {
    const assets::ITEM* item = from.FindItem(position);
    if (item == nullptr) continue;
    const world::ItemBytes bytes = world::BuildItemBytes(*item);
    InsertItem(position, bytes.data());
  }
}

void CNewUIMyInventory::Release() {
  if (!created_) return;
  // Cleared first, so that the destructor's call after an explicit Release does nothing.
  created_ = false;
  // The cursor item may point at one of the grids as its owner, so it goes before they are
  // destroyed.
  ui::DeletePickedItem();
  SetEquipmentReturn(nullptr);
  // Gives the role back only while this window still holds it; a successor that has taken over
  // since is left in place.
  if (&network::InventoryWindows() == this) network::SetInventoryWindows(previous_);
  previous_ = nullptr;
  if (MyInventoryInstance() == this) MyInventoryInstance() = nullptr;
  if (renderMng_ != nullptr) {
    renderMng_->DeleteUI2DEffect(this);
    renderMng_->Delete3DRenderObj(this);
  }
  for (auto& grid : grids_) grid.reset();
  if (texturesLoaded_) UnloadTextures();
  texturesLoaded_ = false;
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

void CNewUIMyInventory::SetAnchorPos(int x, int y) {
  anchorX_ = x;
  anchorY_ = y;
  // The width is stored with the position because Rescale needs to know which screen the x was
  // meant for.
  anchorScreenWidth_ = static_cast<int>(client::GetScreenWidth());
  SetPos(x, y);
}

// Starts from the stored anchor, not from x_, and SetAnchorPos records the new width. Each rescale
// thus builds on the one before; the two scale factors are not used.
void CNewUIMyInventory::Rescale(double, double) {
  const int x = text::AnchorToScreen(anchorScreenWidth_, anchorX_, text::kAnchorRight);
  const int y = text::AnchorToScreen(0, anchorY_, text::kAnchorKeep);
  SetAnchorPos(x, y);
}

// x_ and y_ are set first, since the layout steps read them. Only the main grid moves here; the
// extension grids follow the expansion window instead.
void CNewUIMyInventory::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  LayOutSlots();
  if (grids_[0]) grids_[0]->SetPos(x + kGridOffsetX, y + kGridOffsetY);
  PlaceButtons();
  PlaceExtensionWindow();
}

void CNewUIMyInventory::LayOutSlots() {
  for (const SlotLayout& s : kClassicSlots) {
    EquipmentSlotRecord& r = slots_[static_cast<size_t>(s.slot)];
    r.slot = s.slot;
    r.x = x_ + s.x;
    r.y = y_ + s.y;
    r.width = s.width;
    r.height = s.height;
    r.image = s.image;
  }
  // Copies are taken after the table has been applied, because the remaining slots are measured
  // from these four and must follow the window's present place.
  const EquipmentSlotRecord s9 = slots_[9], s10 = slots_[10], s11 = slots_[11], s3 = slots_[3];
  const auto place = [this](int slot, int x, int y, int w, int h, int image) {
    EquipmentSlotRecord& r = slots_[static_cast<size_t>(slot)];
    r.slot = slot;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.image = image;
  };
  // With the window at (0, 0), slot 13 lands at (56, 87 - 24 + 2) = (56, 65) above the necklace,
  // slot 16 at (56, 113) below it and slot 14 at (116, 174) below the right ring.
  place(13, s10.x, s9.y - s10.height + 2, s10.width, s10.height, kWispImage);
  place(14, s11.x, s11.y + s11.height, s11.width, s11.height, kWispImage);
  place(15, s11.x, s9.y + 2 + s10.height, s11.width, s11.height, kEarringImage);
  place(16, s10.x, s9.y + 2 + s10.height, s10.width, s10.height, kEarringImage);
  place(17, x_ + 31, s3.y, 61, 46, kCoreImage);
  // Slot 18 covers exactly the rectangle of slot 3, so the two cannot be used side by side;
  // SetEquipmentPage turns 18 off on the equipment page.
  place(18, s3.x, s3.y, s3.width, s3.height, kFlagImage);
}

// ---- Grids -------------------------------------------------------------------------------

void CNewUIMyInventory::SetExtensionCount(int count) {
  // A count outside 0 to 5 is read as no extension, not cut to the nearest limit: 6 gives the main
  // grid alone, while 2 gives three active grids if kInventoryGridCount allows.
  const int pages = count < 0 || count >= 6 ? 0 : count;
  activeGrids_ = std::min(pages + 1, kInventoryGridCount);
}

// Grid n takes the place of extension n - 1, since grid 0 is the main bag. Without the expansion
// window the grids keep their old place but are still locked and hidden.
void CNewUIMyInventory::LayoutExtensionGrids() {
  const CNewUIInvenExpansion* expansion = GetInvenExpansion();
  for (int n = 1; n < activeGrids_; ++n) {
    CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    if (expansion != nullptr) {
      const ExpansionSlotPos slot = expansion->GetSlotPos(n - 1);
      grid.SetPos(slot.x, slot.y);
    }
    grid.LockInventory();
    grid.Hide();
  }
}

// Kept apart from Render, which draws grid 0 only.
void CNewUIMyInventory::RenderExtensionGrids() {
  for (int n = 1; n < activeGrids_; ++n) grids_[static_cast<size_t>(n)]->Render(false);
}

void CNewUIMyInventory::PlaceExtensionWindow() {
  if (!client::GetClientCustomData().Flag20()) return;
  // Docks the expansion window directly left of the inventory, so it has to be repeated whenever
  // the inventory moves.
  if (CNewUIInvenExpansion* expansion = GetInvenExpansion()) expansion->SetPos(x_ - kInventoryWindowWidth, y_);
}

// Checks the range only: grids of closed extensions are returned too, and the result is null
// before Create and after Release. Use IsGridActive to ask whether a grid is open.
CNewUIInventoryCtrl* CNewUIMyInventory::GetInventoryCtrl(int index) {
  if (index < 0 || index >= kInventoryGridCount) return nullptr;
  return grids_[static_cast<size_t>(index)].get();
}

void CNewUIMyInventory::SetGridVisible(int grid, bool visible) {
  CNewUIInventoryCtrl* ctrl = GetInventoryCtrl(grid);
  if (ctrl == nullptr) return;
  if (visible)
    ctrl->Show();
  else
    ctrl->Hide();
}

void CNewUIMyInventory::SetGridPosition(int grid, int x, int y) {
  if (CNewUIInventoryCtrl* ctrl = GetInventoryCtrl(grid)) ctrl->SetPos(x, y);
}

bool CNewUIMyInventory::IsGridActive(int index) const {
  return index >= 0 && index < kInventoryGridCount && index < activeGrids_ && grids_[static_cast<size_t>(index)];
}

// Splits the position into grid and cell. Null means an empty cell or a position outside the
// active grids, worn slots included.
assets::ITEM* CNewUIMyInventory::FindItemAt(int position) {
  const int grid = GetInventoryCtrlIndexOfPos(position);
  if (!IsGridActive(grid)) return nullptr;
  return grids_[static_cast<size_t>(grid)]->FindItemAtIndex(GetCellOfPos(position));
}

void CNewUIMyInventory::InsertItem(int position, const uint8_t* bytes) {
  const int grid = GetInventoryCtrlIndexOfPos(position);
  if (!IsGridActive(grid)) {
    ClientLogWrite("[UI] inventory position %d lies in no open grid; the item is not placed\r\n", position);
    return;
  }
  if (!grids_[static_cast<size_t>(grid)]->AddItem(GetCellOfPos(position), bytes)) {
    ClientLogWrite("[UI] inventory position %d cannot take the item (taken cells or past the row's end)\r\n",
                   position);
    return;
  }
  // Runs only once the item lies in the grid, and takes the same place twice, in wire and in bag
  // numbering.
  PickUpSplitStack(position + kWirePositionOffset, position);
}

void CNewUIMyInventory::DeleteItem(int position) {
  const int grid = GetInventoryCtrlIndexOfPos(position);
  if (!IsGridActive(grid)) return;
  CNewUIInventoryCtrl& ctrl = *grids_[static_cast<size_t>(grid)];
  const int cell = GetCellOfPos(position);
  if (assets::ITEM* item = ctrl.FindItemAtIndex(cell)) {
    ctrl.RemoveItem(item);
    return;
  }
  // An item being carried is no longer in its grid, so the cursor item goes instead when it came
  // from this very cell. Both grid and cell are compared, as cell numbers repeat from grid to
  // grid.
  const CNewUIPickedItem* picked = GetPickedItem();
  if (picked != nullptr && picked->GetOwnerInventory() == &ctrl && picked->GetSourceLinearPos() == cell)
    ui::DeletePickedItem();
}

// Empties closed extension grids as well as active ones. Worn items are untouched; UnequipAllItems
// clears those.
void CNewUIMyInventory::ClearInventoryGrids() {
  for (auto& grid : grids_)
    if (grid) grid->RemoveAllItems();
}

// Compares addresses, not contents, so a copy of a bag item gives -1. In a grid of 8 columns an
// item at column 3, row 2 is cell 2 * 8 + 3 = 19, which ToInventoryPos turns into a bag position.
int CNewUIMyInventory::InventoryIndexOf(const assets::ITEM* item) {
  for (int n = 0; n < activeGrids_; ++n) {
    const CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    for (int i = 0; i < grid.GetNumberOfItems(); ++i)
      if (grid.GetItem(i) == item) return ToInventoryPos(item->Y * grid.GetNumberOfColumn() + item->X, n);
  }
  return -1;
}

// The main grid is tried first, then the extensions in order, so an extension is used only when
// the earlier grids have no room of that size.
int CNewUIMyInventory::FindEmptySlot(int width, int height) {
  for (int n = 0; n < activeGrids_; ++n) {
    const int cell = grids_[static_cast<size_t>(n)]->FindEmptySlotBySize(width, height);
    if (cell >= 0) return ToInventoryPos(cell, n);
  }
  return -1;
}

// A hovered slot comes back as its slot number and a bag cell as its wire position; -1 means the
// pointer is on neither. hoveredSlot_ dates from the last Update.
int CNewUIMyInventory::GetPointedItemIndex() {
  if (hoveredSlot_ >= 0) return hoveredSlot_;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  for (int n = 0; n < activeGrids_; ++n) {
    const int cell = grids_[static_cast<size_t>(n)]->GetCellAtPoint(mx, my);
    if (cell >= 0) return WireOf(ToInventoryPos(cell, n));
  }
  return -1;
}

// ---- The cursor item -------------------------------------------------------------------

network::PickedItemInfo CNewUIMyInventory::PickedItem() {
  network::PickedItemInfo info;
  const CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) return info;
  info.item = picked->GetItem();
  // Starts with the general answer and narrows it when the owner is a known grid. Closed extension
  // grids are searched too, unlike in PickedWirePosition.
  info.origin = network::PickedItemOrigin::kOtherWindow;
  for (int n = 0; n < kInventoryGridCount; ++n)
    if (grids_[static_cast<size_t>(n)] && picked->GetOwnerInventory() == grids_[static_cast<size_t>(n)].get()) {
      info.origin = network::PickedItemOrigin::kInventoryGrid;
      info.sourceGrid = n;
      info.sourceCell = picked->GetSourceLinearPos();
    }
  if (IsOwnShopGrid(picked->GetOwnerInventory())) {
    info.origin = network::PickedItemOrigin::kOwnShopGrid;
    info.sourceCell = picked->GetSourceLinearPos();
  }
  return info;
}

void CNewUIMyInventory::DeletePickedItem() { ui::DeletePickedItem(); }
void CNewUIMyInventory::ReturnPickedItem() { ui::ReturnPickedItem(); }

int CNewUIMyInventory::PickedWirePosition() const {
  const CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) return -1;
  // An item without an owner grid was lifted from a worn slot if Y is 1, and X is then that slot.
  // Anything else without a grid has no place to name in a move request.
  if (picked->GetOwnerInventory() == nullptr) return picked->GetItem()->Y == 1 ? picked->GetItem()->X : -1;
  for (int n = 0; n < activeGrids_; ++n)
    if (picked->GetOwnerInventory() == grids_[static_cast<size_t>(n)].get())
      return WireOf(ToInventoryPos(picked->GetSourceLinearPos(), n));
  return -1;
}

// ---- Equipment -------------------------------------------------------------------------

assets::ITEM* CNewUIMyInventory::SlotRecord(int slot, int page) const {
  if (slot < 0 || slot >= kEquipmentSlotCount) return nullptr;
  // On the cosmetic page the first kVisualSlotCount slots show the second set of records; higher
  // slot numbers still give the worn record.
  if (page == 1 && slot < kVisualSlotCount) return HeroRecord(kVisualSlotFirst + slot);
  return HeroRecord(slot);
}

void CNewUIMyInventory::SetEquipmentPage(int page) {
  // Values other than 1 mean the equipment page. The page is kept in page_, and SlotRecord and the
  // click handling choose their records by it.
  page_ = page == 1 ? 1 : 0;
  for (int slot : enabledSlots_) {
    EquipmentSlotRecord& r = slots_[static_cast<size_t>(slot)];
    if (r.slot < 0) continue;
    r.enabled = page_ == 1 ? (slot < kVisualSlotCount ? 1 : 0) : 1;
  }
  // Done after the loop, which has just switched on the listed slots: slot 18 would otherwise lie
  // on top of slot 3.
  if (page_ == 0) slots_[18].enabled = 0;
  slots_[17].enabled = 0;
}

// The slot may also be a cosmetic position, kVisualSlotFirst and up; callers on that page pass the
// shifted number.
bool CNewUIMyInventory::CanEquip(int slot, const assets::ITEM* item) const {
  if (item == nullptr) return false;
  return CanEquipItem(CurrentEquipHero(), slot, *item, world::CGMItemMng::GetInstance().GetItemAttribute(item->Type));
}

// Dresses the whole hero again whatever part changed, so the arguments are not read. Before a hero
// exists it does nothing.
void CNewUIMyInventory::RefreshHeroPart(int, const assets::ITEM&) {
  if (world::Hero != nullptr) world::ApplyHeroEquipment(*world::Hero);
}

// Ignores positions that are not slots, and calls made while no hero is loaded. An item of type
// 6661 is stored like the others but does not dress the hero again.
void CNewUIMyInventory::EquipItem(int position, const uint8_t* bytes, int /*startTimer*/) {
  assets::ITEM* record = HeroRecord(position);
  if (record == nullptr || bytes == nullptr) return;
  // The old record is reset first, so no field of the former item can outlast the new bytes.
  if (record->Type >= 0) UnequipItem(position);
  world::ReadItemBytes(*record, bytes);
  record->X = static_cast<uint8_t>(position);
  record->Y = 1;
  // Every confirmed item dresses the hero again: the full list arrives after
  // the world entry dressed it from the empty records.
  if (record->Type != 6661) RefreshHeroPart(position, *record);
}

// Only the record is emptied; the hero's look stays until RefreshHeroPart runs, which a caller
// must do when the change should show.
void CNewUIMyInventory::UnequipItem(int position) {
  if (assets::ITEM* record = HeroRecord(position)) *record = assets::ITEM{};
}

void CNewUIMyInventory::UnequipAllItems() {
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) UnequipItem(slot);
  for (int k = 0; k < kVisualSlotCount; ++k) UnequipItem(kVisualSlotFirst + k);
}

// ---- Frame -----------------------------------------------------------------------------

void CNewUIMyInventory::OpeningProcess() {
  RecordWindowStep(kInventoryWindowId, true);
  SetEquipmentPage(0);
  SetRepairMode(false);
  // Without a hero the level counts as 0 and both rights are off. Repair opens at level 50
  // exactly, the shop at 6, since 5 is not enough. Both are read on opening, so a level gained
  // meanwhile counts at the next opening.
  const int level = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
  repairAllowed_ = level >= 50;
  shopAllowed_ = level > 5;
  LayoutExtensionGrids();
}

bool CNewUIMyInventory::ClosingProcess() {
  RecordWindowStep(kInventoryWindowId, false);
  // An item still on the cursor goes back before the window closes, so it is not left carried
  // without its window.
  ui::ReturnPickedItem();
  SetRepairMode(false);
  PlaceExtensionWindow();
  return true;
}

bool CNewUIMyInventory::Update() {
  // The grids are updated even while the window is hidden. If one returns false, the hover search
  // below is skipped and hoveredSlot_ keeps its former value.
  for (int n = 0; n < activeGrids_; ++n)
    if (!grids_[static_cast<size_t>(n)]->Update()) return false;
  hoveredSlot_ = -1;
  if (!IsVisible()) return true;
  for (int slot : enabledSlots_) {
    const EquipmentSlotRecord& r = slots_[static_cast<size_t>(slot)];
    if (r.slot < 0 || r.enabled == 0) continue;
    // The hit area is a little smaller than the picture: a slot 46 wide at x 15 reacts from 16
    // over 42 units. Where areas overlap the lower slot number wins, because enabledSlots_ is in
    // rising order and the loop stops at the first hit.
    if (CheckMouseIn(static_cast<float>(r.x + 1), static_cast<float>(r.y), static_cast<float>(r.width - 4),
                     static_cast<float>(r.height - 4))) {
      hoveredSlot_ = slot;
      break;
    }
  }
  return true;
}


// Returns true when the click was used, which ends the mouse handling. With an item on the cursor
// it tries to wear it; with an empty cursor it lifts what the slot holds.
bool CNewUIMyInventory::EquipmentWindowProcess() {
  if (slotArm_.Update(hoveredSlot_) == LeftClickZoneArm::kNoZone) return false;
  const int slot = hoveredSlot_;
  const int target = page_ == 1 ? kVisualSlotFirst + slot : slot;
  assets::ITEM* shown = SlotRecord(slot, page_);
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked != nullptr) {
    const assets::ITEM& item = *picked->GetItem();
    // An expired period item cannot be worn and returns to where it came from.
    if (item.PeriodItem != 0 && item.PeriodExpired != 0) {
      ui::ReturnPickedItem();
      return true;
    }
    // A filled slot uses up the click without swapping; the worn item has to be taken off first.
    if (shown != nullptr && shown->Type >= 0) return true;
    if (!CanEquip(target, &item)) return false;
    int boxStorage = 0, boxCell = -1;
    // An item taken from a mix box is sent with that box's storage code and cell, but only if the
    // box belongs to the mix now selected. Other items continue with the inventory's own storage,
    // 0.
    if (PickedFromItemBox(boxStorage, boxCell) && boxStorage == world::GetMixRecipeMgr().GetMixStorageCode()) {
      network::SendRequestItemMove(boxStorage, network::SwapPositionBytes(boxCell), &item, 0,
                                   network::SwapPositionBytes(target));
      return true;
    }
    const int source = PickedWirePosition();
    // The item comes from a place without a wire position; the click is used up and nothing is
    // sent.
    if (source < 0) return true;
    // Dropping a worn item on its own slot changes nothing, so it is put back locally without a
    // request.
    if (picked->GetOwnerInventory() == nullptr && source == target) {
      ui::ReturnPickedItem();
      return true;
    }
    network::SendRequestItemMove(0, network::SwapPositionBytes(source), &item, 0, network::SwapPositionBytes(target));
    return true;
  }
  if (shown == nullptr || shown->Type < 0) return false;
  // A copy is needed because shown points into the hero's record, which UnequipItem empties a few
  // lines on.
  assets::ITEM lifted = *shown;
  lifted.X = static_cast<uint8_t>(target);
  lifted.Y = 1;
  // The cursor item is made before the slot is emptied; if that fails, the item stays worn and is
  // not lost.
  if (!CreatePickedItem(itemMng_, renderMng_, nullptr, &lifted)) return true;
  UnequipItem(target);
  RefreshHeroPart(target, lifted);
  return true;
}

bool CNewUIMyInventory::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  if (JewelKeepProcess()) return false;
  // Ctrl and a left press show the item under the mouse to everybody.
  const InventoryActionHooks& actions = GetInventoryActionHooks();
  // Only with an empty cursor, so that Ctrl does not get in the way of dropping an item. If no
  // position lies under the mouse, the press goes on to the normal handling.
  if (actions.announceItem != nullptr && IsKeyPress(kKeyLeftButton) && GetPickedItem() == nullptr &&
      (IsKeyPress(client::platform::VK_CONTROL) || IsKeyRepeat(client::platform::VK_CONTROL))) {
    const int position = WirePositionUnderMouse();
    if (position >= 0) {
      actions.announceItem(position);
      return false;
    }
  }
  for (int n = 0; n < activeGrids_; ++n) {
    CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    // A locked extension grid takes no input, while the main grid is asked regardless of its lock.
    if (n > 0 && grid.IsLocked()) continue;
    if (!grid.UpdateMouseEvent()) return false;
  }
  // The order is the priority: each step runs only if those before it left the click alone. The
  // ground drop comes last, so an item is thrown away only when no slot, grid or button wanted it.
  if (EquipmentWindowProcess() || InventoryProcess() || BtnProcess()) return false;
  if (GroundDropProcess()) return false;
  // Reached only if nothing above used the mouse. The cosmetic page always clears the flag.
  world::GetSetItemOption().SetOptionListHovered(
      page_ == 0 &&
      CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_ + kSetLabelTop), kSetLabelWidth, kSetLabelHeight));
  const bool over = CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kInventoryWindowWidth,
                                 kInventoryWindowHeight);
  // Presses on the window are kept from whatever lies behind it, while mere pointing is let
  // through. Key 2 is the right mouse button.
  if (over) return !IsKeyPress(2) && IsKeyNone(kKeyLeftButton);
  return true;
}

void CNewUIMyInventory::RenderEquipmentSlots(bool slotBackgrounds) {
  const CNewUIPickedItem* picked = GetPickedItem();
  for (int slot : enabledSlots_) {
    const EquipmentSlotRecord& r = slots_[static_cast<size_t>(slot)];
    if (r.slot < 0 || r.enabled == 0) continue;
    const float x = static_cast<float>(r.x), y = static_cast<float>(r.y);
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    KitDraw().EnableAlphaTestWhite();
    if (slotBackgrounds) RenderImage(r.image, x, y, w, h);
    const assets::ITEM* item = SlotRecord(slot, page_);
    const bool filled = item != nullptr && item->Type >= 0;
    // The tint belongs to the equipment page, and a period item that is still running is left out.
    // With a maximum of 100, durability 0 gives full red, 20 green 0.15, 30 green 0.5 and 50
    // yellow; above that only an item the hero cannot wear turns red.
    if (filled && page_ == 0 && !(item->PeriodItem != 0 && item->PeriodExpired == 0)) {
      const int most = world::GetItemTextHelpers().GetItemMaxDurability(*item);
      const int d = item->Durability;
      float green = -1.0f;
      if (d == 0) green = 0.0f;
      else if (d <= 0.2 * most) green = 0.15f;
      else if (d <= 0.3 * most) green = 0.5f;
      else if (d <= 0.5 * most) green = 1.0f;
      else if (!CanEquip(slot, item)) green = 0.0f;
      if (green >= 0.0f) {
        KitDraw().SetColor(1.0f, green, 0.0f, 0.25f);
        KitDraw().ColorRect(x + 1, y, w - 4, h - 4, 0.0f, 0, true);
      }
    }
    if (picked != nullptr && hoveredSlot_ == slot) {
      const int target = page_ == 1 ? kVisualSlotFirst + slot : slot;
      // Warns of a drop that would fail, by the same two tests EquipmentWindowProcess applies to
      // the click: the slot is filled or the item does not fit.
      if (filled || !CanEquip(target, picked->GetItem())) {
        KitDraw().SetColor(0.9f, 0.1f, 0.1f, 0.4f);
        KitDraw().ColorRect(x + 1, y, w - 4, h - 4, 0.0f, 0, true);
      }
    }
  }
  KitDraw().EnableAlphaTestWhite();
}

void CNewUIMyInventory::RenderDurabilityBars() {
  if (page_ != 0) return;
  for (int slot : enabledSlots_) {
    // Leaves bars for slots 0 to 11 and 13.
    if (slot > 13 || slot == 12) continue;
    const EquipmentSlotRecord& r = slots_[static_cast<size_t>(slot)];
    const assets::ITEM* item = SlotRecord(slot, 0);
    if (r.slot < 0 || r.enabled == 0 || item == nullptr || item->Type < 0) continue;
    const int most = world::GetItemTextHelpers().GetItemMaxDurability(*item);
    const int barWidth = r.width - 8;
    // Protects the division below from a maximum of 0 and skips slots too narrow for a bar.
    if (most <= 0 || barWidth < 6) continue;
    // Whole percent, held at 100 when durability exceeds the maximum. For 45 of 60 this is 75, and
    // in a slot 46 wide the bar fills 75 * 38 / 100 = 28 of its 38 units.
    const int ratio = std::min(100, item->Durability * 100 / most);
    const float bx = static_cast<float>(r.x + 3), by = static_cast<float>(r.y + r.height - 8);
    SetKitColorBytes(15, 15, 15, 220);
    KitDraw().ColorRect(bx, by, static_cast<float>(barWidth), 3, 0.0f, 0, true);
    if (ratio <= 20) SetKitColorBytes(230, 50, 40, 255);
    else if (ratio <= 50) SetKitColorBytes(230, 200, 40, 255);
    else SetKitColorBytes(80, 200, 40, 255);
    KitDraw().ColorRect(bx, by, static_cast<float>(ratio * barWidth / 100), 3, 0.0f, 0, true);
  }
  KitDraw().EnableAlphaTestWhite();
}

bool CNewUIMyInventory::Render() {
  KitDraw().EnableAlphaTestWhite();
  // True means the document has drawn the frame, so the classic background, title, money bar,
  // buttons and slot pictures are left out. Page labels, items, the main grid and durability bars
  // are drawn in both cases.
  const bool html = UpdateInventoryDocument();
  KitDraw().EnableAlphaTestWhite();
  // The captions choose their face, as the other windows' titles do: the
  // text renderer holds what the last drawing left, the HUD's hot-key count
  // face while a potion is in the bag and the normal face while the potions
  // ride on the cursor.
  KitText().SetFont(kKitFontBold);
  if (!html) {
    const float x = static_cast<float>(x_), y = static_cast<float>(y_);
    RenderWindowBackground(x, y, 0, 0.0f);
    const std::string title = page_ == 1 ? std::string("Visual") : std::string(text::GetGlobalText(kTitleText));
    const int look = client::GetClientCustomData().Mode16();
    // The wide looks set the title on a dark strip of its own.
    if (look == 1 || look == 2)
      RenderTextWithColors(title.c_str(), x_ + 35, y_ + GetPanelContentOffsetX(), 120, 21, 0xFFFFFFFFu, 0xFF141414u, 3);
    else
      RenderTextWithColors(title.c_str(), x_, y_ + 11, kInventoryWindowWidth, 0, 0xFFFFFFFFu, 0, 3);
    RenderZenBar(x_, y_);
    RenderButtons();
  }
  // Over either drawing: the cosmetic page says what its slots change, the
  // equipment page shows whether a set bonus is on (in the captions' face:
  // the buttons set their own).
  KitText().SetFont(kKitFontBold);
  if (page_ == 1)
    RenderTextWithColors(kVisualPageHeading, x_, y_ + kPageHeadingTop, kInventoryWindowWidth, 0, kVisualHeadingColour, 0,
                         3);
  else {
    RenderSetOptionLabel(world::GetSetItemOption(), x_, y_);
    RenderSocketOptionLabel(world::GetSocketItemMgr(), x_, y_);
  }
  RenderEquipmentSlots(!html);
  grids_[0]->Render(true);
  RenderDurabilityBars();
  QueueSlotTooltip();
  KitDraw().DisableAlphaBlend();
  return true;
}

void CNewUIMyInventory::QueueSlotTooltip() {
  // No tooltip while something is carried, as it would cover the slot the item is meant for.
  if (hoveredSlot_ < 0 || GetPickedItem() != nullptr) return;
  assets::ITEM* item = SlotRecord(hoveredSlot_, page_);
  if (item == nullptr || item->Type < 0) return;
  // Written into the hero's own record, not a copy. The field is one byte, so on the cosmetic page
  // slot 3 gives 3 - 10 = -7, stored as 249.
  item->SlotIndex = static_cast<uint8_t>(page_ == 1 ? hoveredSlot_ - 10 : hoveredSlot_);
  const EquipmentSlotRecord& r = slots_[static_cast<size_t>(hoveredSlot_)];
  QueueItemTooltip(r.x + r.width / 2, r.y + r.height / 2, *item, false, 0);
}

void CNewUIMyInventory::Render3D() {
  for (int slot : enabledSlots_) {
    const EquipmentSlotRecord& r = slots_[static_cast<size_t>(slot)];
    const assets::ITEM* item = SlotRecord(slot, page_);
    if (r.slot < 0 || r.enabled == 0 || item == nullptr || item->Type < 0) continue;
    // A cell counts as 20 units. With the window at (0, 0), an item of 2 by 3 cells in slot 0 is
    // 40 by 60 and starts at 15 + 1 + (42 - 40) / 2 = 17 and 87 + (62 - 60) / 2 = 88. Slot 3 is
    // raised by a further 10.
    const float bw = static_cast<float>(CNewUIInventoryCtrl::CellWidthOf(*item) * 20);
    const float bh = static_cast<float>(CNewUIInventoryCtrl::CellHeightOf(*item) * 20);
    const float bx = static_cast<float>(r.x) + 1 + (static_cast<float>(r.width) - 4 - bw) / 2;
    const float by = static_cast<float>(r.y) + (static_cast<float>(r.height) - 4 - bh) / 2 - (slot == 3 ? 10.0f : 0.0f);
    RenderItem3D(bx, by, bw, bh, item->Type, item->Level, item->ExcellentOption, item->AncientOption, false);
  }
}

// Like the handlers below, this passes the result to the window concerned and drops it when that
// window does not exist.
void CNewUIMyInventory::MixInsertItem(int cell, const uint8_t* itemBytes) {
  if (CNewUIMixInventory* mix = GetMixInventory()) mix->InsertItem(cell, itemBytes);
}

void CNewUIMyInventory::MixExpansionCommitPendingMove() {
  if (CNewUIMixExpansion* mix = GetMixExpansion()) mix->FinishTakeOut();
}

void CNewUIMyInventory::MixExpansionCancelPendingMove() {
  if (CNewUIMixExpansion* mix = GetMixExpansion()) mix->CancelTakeOut();
}

void CNewUIMyInventory::MixExpansionPlaceItem(int target, const uint8_t* itemBytes) {
  if (CNewUIMixExpansion* mix = GetMixExpansion()) mix->PlaceItem(target, itemBytes);
}

void CNewUIMyInventory::LuckyItemResult(int success, int cell, const uint8_t* itemBytes) {
  if (CNewUILuckyItemWnd* lucky = GetLuckyItemWnd()) lucky->ReceiveResult(success, cell, itemBytes);
}

}  // namespace qx::ui
