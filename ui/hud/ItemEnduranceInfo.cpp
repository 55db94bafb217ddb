/*
 * Draws the endurance window and answers the mouse over it and over the mini map strip. Update
 * picks the ammunition type, Render places and draws the bars and the icon cells, and
 * UpdateMouseEvent stores the hovered slot that a later Render turns into a tooltip. WalkCells
 * computes the cell layout for both drawing and hit testing, so the two agree on which items show
 * and where. Hero, mount, crow, party and mini map state comes through EnduranceNeighbours. Create
 * has to run first, because until then every slot icon is -1 and WalkCells shows nothing.
 */
#include "ui/hud/ItemEnduranceInfo.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/EnduranceNeighbours.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

namespace {

// kPetBack and kMapUser are the first and last index of the unbroken block that kPictures loads.
// Release frees pictures by walking from one to the other, so a picture added outside that block
// would not be freed there.
constexpr int32_t kPetBack = 31648, kPetBar = 31649, kMapUser = 31661;
constexpr int32_t kMenuImage = 31626;
constexpr unsigned kTradeWindow = 7, kMiniMapWindow = 72;
constexpr int kArrows = 2063, kBolts = 2055, kCrowItem = 6661;
// Mount and crow bars both measure durability against 255, whatever the item: 51 fills a fifth of
// the bar.
constexpr int kPetBarMaximum = 255;

struct PictureFile {
  int32_t index;
  const char* file;
};
constexpr PictureFile kPictures[] = {
    {31648, "Interface\\newui_Pet_Back.tga"},        {31649, "Interface\\newui_Pet_HpBar.jpg"},
    {31650, "Interface\\newui_durable_boots.tga"},   {31651, "Interface\\newui_durable_cap.tga"},
    {31652, "Interface\\newui_durable_gloves.tga"},  {31653, "Interface\\newui_durable_lower.tga"},
    {31654, "Interface\\newui_durable_necklace.tga"}, {31655, "Interface\\newui_durable_ring.tga"},
    {31656, "Interface\\newui_durable_shield.tga"},  {31657, "Interface\\newui_durable_upper.tga"},
    {31658, "Interface\\newui_durable_weapon.tga"},  {31659, "Interface\\newui_durable_wing.tga"},
    {31660, "Interface\\HUD\\newui_map_back.tga"},   {31661, "Interface\\HUD\\newui_map_user.tga"},
};
// Slots 12..21 have no icon: worn items there are not shown.
constexpr int32_t kSlotIcons[kEnduranceSlots] = {31658, 31656, 31651, 31657, 31653, 31652, 31650, 31659,
                                                 -1,    31654, 31655, 31655, -1,    -1,    -1,    -1,
                                                 -1,    -1,    -1,    -1,    -1,    -1};

// Mount models whose bar shows the durability of the mount item in use.
constexpr int kInUseMountModels[] = {7960, 7961, 7962, 7963, 7964, 7997, 8024, 8025, 8027, 8040, 8066, 8083};

// Decides two things for a mount model: which item its bar reads in RenderPetStatus, and whether
// its bar holds the mouse in UpdateMouseEvent.
bool IsInUseMountModelNumber(int model) {
  for (int m : kInUseMountModels)
    if (m == model) return true;
  return false;
}

// These are the mount models 7962, 7963, 7964 and 7997 less 1304, the same offset MountBarText
// uses.
bool IsMountItemType(int type) { return type == 6658 || type == 6659 || type == 6660 || type == 6693; }

// HUD looks 1 and 2 draw the pet bars in their own style and move the panel.
bool ClassicStripLook() {
  const int look = HudLookOf(GetHudLook());
  return look == 1 || look == 2;
}

// Folds a missing attribute record, a null item and an item of Type -1 into one null result, so
// callers need a single check.
const assets::ITEM* EquippedItem(int slot) {
  if (assets::CharacterAttr == nullptr) return nullptr;
  const assets::ITEM* item = assets::CharacterAttr->GetEquippedItem(slot);
  return item != nullptr && item->Type != -1 ? item : nullptr;
}

// The companion slot's item when it is a mount.
const assets::ITEM* CompanionMountItem() {
  const assets::ITEM* item = EquippedItem(8);
  return item != nullptr && IsMountItemType(item->Type) ? item : nullptr;
}

// True does not yet mean that a bar is drawn: RenderPetStatus and UpdateMouseEvent also require a
// hero mount model other than -1.
bool MountBarShown() {
  return EnduranceNeighbours().MountItemInUse() != nullptr || CompanionMountItem() != nullptr;
}

// The crow item the crow bar shows, or null when the bar is not drawn.
const assets::ITEM* ShownCrowItem() {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  // The crow item reported as in use comes first; the item in equipment slot 1 is the fallback
  // when there is none.
  const assets::ITEM* crow = n.CrowItemInUse();
  if (crow == nullptr) {
    const assets::ITEM* left = EquippedItem(1);
    if (left != nullptr && left->Type == kCrowItem) crow = left;
  }
  // Having the item is not enough: the hero must be of base class 4 with the crow out, otherwise
  // neither the bar nor its hit box exists.
  if (crow == nullptr || n.HeroBaseClass() != 4 || !n.HeroCrowOut()) return nullptr;
  return crow;
}

// Five models have a fixed global text. Any other is named after its item, whose type is the model
// less 1304, so 7961 asks for the name of item 6657.
std::string MountBarText(int model) {
  switch (model) {
    case 7960: return text::GetGlobalText(353);
    case 7962: return text::GetGlobalText(355);
    case 7963: return text::GetGlobalText(354);
    case 7964: return text::GetGlobalText(1187);
    case 7997: return text::GetGlobalText(1916);
    default: return EnduranceNeighbours().ItemName(model - 1304);
  }
}


}  // namespace

void RenderPetStatusBar(float x, float y, const char* text, int value, int maximum) {
  IKitDrawLayer& draw = KitDraw();
  IKitTextRenderer& out = KitText();
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  const float share = maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
  draw.SetColor(0, 0, 0, 0.7f);
  if (ClassicStripLook()) {
    draw.SetColor(0.1f, 0.1f, 0.1f, 0.7f);
    draw.ColorRect(x, y, 50, 19, 0, 0, true);
    draw.SetColor(50 / 255.0f, 10 / 255.0f, 0, 1);
    draw.ColorRect(x + 2, y + 12, 43, 4, 0, 0, true);
    draw.SetColor(250 / 255.0f, 10 / 255.0f, 0, 1);
    // The classic bar has ten steps and rounds down: 128 of 255 is a share of 0.502 and lights 5
    // segments. Segments are 3 wide at a pitch of 4, so ten of them end at x + 43, inside the
    // trough that ends at x + 45.
    const int segments = static_cast<int>(share * 10);
    for (int i = 0; i < segments; ++i) draw.ColorRect(x + 4 + 4 * static_cast<float>(i), y + 13, 3, 2, 0, 0, true);
    out.RenderText(static_cast<int>(x + 3), static_cast<int>(y + 2), text, 0, 0, 1);
    return;
  }
  draw.ColorRect(x + 2, y + 2, 53, 13, 0, 0, true);
  draw.SetColor(1, 1, 1, 1);
  RenderImage(kPetBack, x, y, 57, 23);
  RenderImage(kPetBar, x + 4, y + 16, share * 49, 3);
  // Centred on the box, but never past the screen's left edge: a name wider
  // than the box beside that edge would lose its first letters.
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  // The text extent is in pixels while x is in UI units, hence the division by the scale before
  // the two are compared.
  const float half = static_cast<float>(out.GetTextExtentPoint(text).cx) / 2.0f / scale;
  out.RenderText(static_cast<int>(std::max(x + 28, half + 1)), static_cast<int>(y + 5), text, 0, 0, 8);
}

// Icons start at -1, which WalkCells treats as not shown, so the window can exist before Create
// has loaded its pictures.
CNewUIItemEnduranceInfo::CNewUIItemEnduranceInfo() {
  slotIcons.fill(-1);
  Show(true);
  Enable(true);
}

CNewUIItemEnduranceInfo::~CNewUIItemEnduranceInfo() { Release(); }

// Registers the window with the manager, places it, loads the pictures and only then fills in the
// slot icons. A null manager fails before anything is registered or loaded. The manager is kept
// because Release needs it to take the window out again.
bool CNewUIItemEnduranceInfo::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kItemEnduranceWindowId, this);
  x_ = x;
  y_ = y;
  SetIconColumnRight(EnduranceNeighbours().GameViewRight());
  for (const PictureFile& p : kPictures)
    assets::LoadBitmap(p.file, p.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  imagesLoaded_ = true;
  for (int slot = 0; slot < kEnduranceSlots; ++slot) slotIcons[slot] = kSlotIcons[slot];
  return true;
}

// May run more than once: the loaded flag and the manager pointer are cleared as each part is
// undone, so the destructor does nothing further after an explicit Release.
void CNewUIItemEnduranceInfo::Release() {
  if (imagesLoaded_) {
    for (int32_t index = kPetBack; index <= kMapUser; ++index) assets::DeleteBitmap(index, false);
    imagesLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
}

// The first cell is 25 units wide including its gap and ends at the given edge: a right edge of
// 640 puts it at x 615. Further columns grow to the left from there.
void CNewUIItemEnduranceInfo::SetIconColumnRight(int right) {
  iconX_ = right - 25;
  iconY_ = 140;
}

bool CNewUIItemEnduranceInfo::Update() {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  // Base class 2 is the one class whose ammunition is tracked; RenderPetStatus makes the same
  // check before drawing the line, so a value left over from another class is not drawn.
  if (IsVisible() && n.HeroBaseClass() == 2) {
    const assets::ITEM* right = EquippedItem(0);
    // An empty right hand is passed on as type -1. Kind 8 selects arrows, kind 9 bolts, and any
    // other kind switches the ammunition line off.
    const int kind = n.ItemKind(right != nullptr ? right->Type : -1);
    ammoType_ = kind == 8 ? kArrows : kind == 9 ? kBolts : -1;
  }
  return true;
}

// Fills the front of cells and returns how many are valid; entries past that count are not part of
// the result. Slots are visited in rising order, and a skipped slot uses no space, so the icons
// close up.
int CNewUIItemEnduranceInfo::WalkCells(std::array<EnduranceCell, kEnduranceSlots>& cells) const {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  int shown = 0, used = 0;
  float cx = static_cast<float>(iconX_), cy = static_cast<float>(iconY_);
  bool ringCell = false;
  // Cells stack two high, then the next column starts 25 units to the left: with the first cell at
  // (615, 140) the second is at (615, 165) and the third at (590, 140).
  const auto nextCell = [&] {
    ++used;
    cy += 25;
    if (used % 2 == 0) {
      cy = static_cast<float>(iconY_);
      cx -= 25;
    }
  };
  for (int slot = 0; slot < kEnduranceSlots; ++slot) {
    const assets::ITEM* item = EquippedItem(slot);
    // Slot 8 holds the companion, whose durability the mount bar can show, so it gets no cell even
    // when it is worn.
    bool skip = slot == 8 || item == nullptr || slotIcons[slot] < 0;
    if (!skip) {
      const int level = item->ItemLevel();
      skip = (item->PeriodItem != 0 && item->PeriodExpired == 0) || (slot == 0 && item->Type == kArrows) ||
             (slot == 1 && item->Type == kBolts) ||
             ((slot == 10 || slot == 11) && ((item->Type == 6676 && level == 1) || level == 2));
    }
    if (!skip) {
      const int maximum = n.ItemMaxDurability(*item);
      const int current = item->Durability;
      // Exactly half still shows: with a maximum of 100, a durability of 50 gets a cell and 51
      // does not.
      skip = static_cast<float>(current) > static_cast<float>(maximum) * 0.5f;
      if (!skip) {
        EnduranceCell& cell = cells[static_cast<size_t>(shown++)];
        cell = EnduranceCell{};
        cell.slot = slot;
        cell.x = cx;
        cell.y = cy;
        // Slots 10 and 11 share one ring cell. If slot 10 opened it, slot 11 adds just its tint
        // over the icon already there; if slot 10 is not shown, slot 11 draws the icon itself.
        cell.drawsIcon = !(slot == 11 && ringCell);
        if (slot == 10) ringCell = true;
        // Green falls as the item wears while red stays at 1 and blue at 0. For a maximum of 100,
        // 40 keeps green 1, 25 gives 0.5, 15 gives 0.2 and 0 gives pure red.
        if (current == 0)
          cell.g = 0;
        else if (static_cast<float>(current) <= static_cast<float>(maximum) * 0.2f)
          cell.g = 0.2f;
        else if (static_cast<float>(current) <= static_cast<float>(maximum) * 0.3f)
          cell.g = 0.5f;
        // Slot 10 tints the left 11 units of the ring cell and slot 11 the next 11, so each ring
        // has its own colour and its own hit box.
        cell.tintX = slot == 11 ? cx + 11 : cx;
        cell.tintW = slot == 10 || slot == 11 ? 11.0f : 23.0f;
        if (slot == 11) ringCell = false;
        // While a ring cell is open the position stays put, so that slot 11 lands on the same cell
        // as slot 10.
        if (!ringCell) nextCell();
      }
    }
    // A ring cell that slot 10 opened closes after slot 11 even when slot 11 shows nothing.
    if (slot == 11 && ringCell) {
      ringCell = false;
      nextCell();
    }
  }
  return shown;
}

bool CNewUIItemEnduranceInfo::Render() {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  // Comes before any drawing, since the bars below read the mount and crow state.
  n.SyncMountAndCrow();
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  text.SetTextColor(HudColor(255, 255, 255, 255));
  if (ClassicStripLook()) {
    const int right = n.GameViewRight();
    const bool wide = right == static_cast<int>(client::GetScreenWidth());
    // In the classic looks x_ is worked out anew in each Render. An open strip is 128 wide and the
    // box keeps 56 clear beside it, so a right edge of 640 gives 456; without the open strip it
    // gives 584. A party list overrides both, putting the box 56 left of the list.
    x_ = wide && n.MiniMapCompact() && !stripCollapsed_ ? right - 184 : right - 56;
    if (n.PartyMemberCount() > 0) x_ = n.PartyListX() - 56;
  }
  RenderPetStatus();
  RenderDurabilityColumn();
  draw.DisableAlphaBlend();
  return true;
}

// Returns the height used, so the caller can stack the bars below: 11 when the line is drawn, 0
// when there is no ammunition type or nothing to count.
int CNewUIItemEnduranceInfo::RenderAmmunitionLine() {
  if (ammoType_ != kArrows && ammoType_ != kBolts) return 0;
  IEnduranceNeighbours& n = EnduranceNeighbours();
  const int count = n.CountInventoryItems(ammoType_);
  const assets::ITEM* left = EquippedItem(1);
  // Ammunition in hand keeps the line on screen even when the inventory holds none. Its Durability
  // is the number in hand, shown before the inventory count.
  const bool inHand = left != nullptr && left->Type == ammoType_;
  if (count == 0 && !inHand) return 0;
  const int hand = inHand ? left->Durability : 0;
  const std::string line = text::FormatTextArgs(text::GetGlobalText(ammoType_ == kArrows ? 351 : 352), {hand, count});
  RenderTextWithColors(line.c_str(), x_, y_, 0, 0, HudColor(255, 160, 0, 255), HudColor(0, 0, 0, 180), 1);
  // Text draws no quad: the line's box counts as this window's drawing, so
  // the windows the manager moves and the world's overlays keep off it.
  const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  const auto width = static_cast<float>(KitText().GetTextExtentPoint(line.c_str()).cx);
  AddUIDrawnRect(static_cast<float>(x_) * sx, static_cast<float>(y_) * sy, width, 11.0f * sy);
  return 11;
}

// Stacks its parts with a running offset: 11 for the ammunition line, then 24 for each bar. With
// all three shown, the mount bar is at y + 11 and the crow bar at y + 35.
void CNewUIItemEnduranceInfo::RenderPetStatus() {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  int offset = 0;
  if (n.HeroBaseClass() == 2) offset = RenderAmmunitionLine();
  if (MountBarShown()) {
    const int model = n.HeroMountModel();
    if (model != -1) {
      const assets::ITEM* inUse = n.MountItemInUse();
      const assets::ITEM* companion = CompanionMountItem();
      // Models in the table read the mount item in use and fall back to the companion slot when
      // there is none; other models read the companion slot directly. With neither item the bar is
      // drawn empty.
      const assets::ITEM* source = IsInUseMountModelNumber(model) && inUse != nullptr ? inUse : companion;
      const int value = source != nullptr ? source->Durability : 0;
      RenderPetStatusBar(x, y + static_cast<float>(offset), MountBarText(model).c_str(), value, kPetBarMaximum);
      offset += 24;
    }
  }
  if (const assets::ITEM* crow = ShownCrowItem()) {
    RenderPetStatusBar(x, y + static_cast<float>(offset), text::GetGlobalText(1214).c_str(), crow->Durability,
                       kPetBarMaximum);
    offset += 24;
  }
  const client::ClientCustomData& custom = client::GetClientCustomData();
  if (custom.FeatureByte(56) != 0 && custom.FeatureByte(57) != 2) {
    KitDraw().SetColor(1, 1, 1, 1);
    RenderImage(kMenuImage, x, static_cast<float>(offset + 4), 57, 23);
  }
}

void CNewUIItemEnduranceInfo::RenderDurabilityColumn() {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  // The column gives way to the trade window; the pet bars are drawn separately and stay.
  if (n.IsVisible(kTradeWindow)) return;
  IKitDrawLayer& draw = KitDraw();
  std::array<EnduranceCell, kEnduranceSlots> cells;
  const int shown = WalkCells(cells);
  for (int i = 0; i < shown; ++i) {
    const EnduranceCell& cell = cells[static_cast<size_t>(i)];
    if (cell.drawsIcon) {
      draw.SetColor(1, 1, 1, 1);
      RenderImage(slotIcons[static_cast<size_t>(cell.slot)], cell.x, cell.y, 23, 23);
    }
    draw.SetColor(cell.r, cell.g, cell.b, 0.5f);
    draw.ColorRect(cell.tintX, cell.y, cell.tintW, 23, 0, 0, true);
  }
  draw.SetColor(1, 1, 1, 1);
  // A second pass, after all cells are drawn, so that no icon or tint covers the tooltip. A
  // hovered slot that no longer has a cell matches nothing here and shows no tooltip.
  for (int i = 0; i < shown; ++i) {
    const EnduranceCell& cell = cells[static_cast<size_t>(i)];
    if (cell.slot != hoveredSlot_) continue;
    if (const assets::ITEM* item = EquippedItem(cell.slot)) RenderTooltip(*item, n.ItemMaxDurability(*item));
  }
}

void CNewUIItemEnduranceInfo::RenderTooltip(const assets::ITEM& item, int maximum) {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  const int current = item.Durability;
  const std::string line = text::FormatTextArgs("%s (%d/%d)", {n.ItemName(item.Type), current, maximum});
  // Uses the same 0, 20 and 30 percent steps as the cell tints, so text and icon change colour
  // together.
  uint32_t color = 0xFF00FFFFu;
  if (current == 0)
    color = 0xFF0000FFu;
  else if (static_cast<float>(current) <= static_cast<float>(maximum) * 0.2f)
    color = 0xFF0053FFu;
  else if (static_cast<float>(current) <= static_cast<float>(maximum) * 0.3f)
    color = 0xFF00A8FFu;
  int x = static_cast<int>(client::PointerX);
  const int y = static_cast<int>(client::PointerY) - 10;
  const float scale = client::UiScaleX > 0 ? client::UiScaleX : 1.0f;
  // Half the line's width is estimated at 7 pixels a character and turned into UI units: 20
  // characters at scale 1 give 70. With a right edge of 640, the centre of such a line is then
  // held at 570 or less.
  const int half = static_cast<int>(static_cast<float>(line.size()) * 7.0f / scale / 2.0f);
  const int right = n.GameViewRight();
  if (x + half > right) x = right - half;
  KitText().SetFont(kKitFontBold);
  RenderTextWithColors(line.c_str(), x, y, 0, 0, color, HudColor(0, 0, 0, 128), 8);
}

// Returns true when the strip has used the mouse, which UpdateMouseEvent passes on as false. It
// applies while the game view spans the full screen width and the mini map is compact.
bool CNewUIItemEnduranceInfo::StripMouseStep() {
  IEnduranceNeighbours& n = EnduranceNeighbours();
  const int width = static_cast<int>(client::GetScreenWidth());
  if (width != n.GameViewRight() || !n.MiniMapCompact()) return false;
  const float left = static_cast<float>(width - 128);
  // The strip counts as open just while the pointer is inside it. The collapse box is tested
  // without this condition, because it must also answer when the strip is collapsed, to open it
  // again.
  const bool open = CheckMouseIn(left, 0, 128, 143) && !stripCollapsed_ && !n.IsVisible(kMiniMapWindow);
  // Zones: zoom out, zoom in (on the open strip), the collapse box.
  const int zone = open && CheckMouseIn(left, 0, 15, 15)        ? 0
                   : open && CheckMouseIn(left + 15, 0, 15, 15) ? 1
                   : CheckMouseIn(left + 113, 0, 15, 15)        ? 2
                                                                : LeftClickZoneArm::kNoZone;
  const int hit = stripArm_.Update(zone);
  if (open) {
    // With the pointer on the open strip, a party list standing at or right of the strip's left
    // edge is moved to that edge; one further left is not touched.
    if (n.PartyListX() >= static_cast<int>(left)) n.PlacePartyListAtX(static_cast<int>(left));
    if (hit == 0) {
      n.ZoomMiniMap(-0.5f);
      return true;
    }
    if (hit == 1) {
      n.ZoomMiniMap(0.5f);
      return true;
    }
    if (n.MiniMapStripMouse()) return true;
  }
  if (hit == 2) {
    // The flag flips before the party list is placed, so the position follows the new state: on a
    // 640 wide screen the list goes to 640 after collapsing and to 512 after opening.
    stripCollapsed_ = !stripCollapsed_;
    if (n.PartyListFollowsStrip()) n.PlacePartyListAtX(stripCollapsed_ ? width : static_cast<int>(left));
    return true;
  }
  // The top 15 units of the strip claim the mouse even when no box was hit.
  return CheckMouseIn(left, 0, 128, 15);
}

// Returns false when the pointer is over something of this window and true to let the event go on.
bool CNewUIItemEnduranceInfo::UpdateMouseEvent() {
  // Cleared before any early return, so the tooltip goes away as soon as the pointer is on the
  // strip, on a bar or off the cells.
  hoveredSlot_ = -1;
  if (StripMouseStep()) return false;
  IEnduranceNeighbours& n = EnduranceNeighbours();
  const float x = static_cast<float>(x_);
  float y = static_cast<float>(y_);
  if (MountBarShown() && n.HeroMountModel() != -1) {
    // A mount bar outside the in-use table lets the mouse through, yet still takes its 24 units,
    // which keeps the crow's hit box below it.
    if (IsInUseMountModelNumber(n.HeroMountModel()) && CheckMouseIn(x, y, 57, 23)) return false;
    y += 24;
  }
  if (ShownCrowItem() != nullptr && CheckMouseIn(x, y, 57, 23)) return false;
  std::array<EnduranceCell, kEnduranceSlots> cells;
  const int shown = WalkCells(cells);
  for (int i = 0; i < shown; ++i) {
    const EnduranceCell& cell = cells[static_cast<size_t>(i)];
    // Tests the tint rectangle and not the icon, which tells the two halves of a ring cell apart.
    if (CheckMouseIn(cell.tintX, cell.y, cell.tintW, 23)) {
      hoveredSlot_ = cell.slot;
      return false;
    }
  }
  return true;
}

}  // namespace qx::ui::hud
