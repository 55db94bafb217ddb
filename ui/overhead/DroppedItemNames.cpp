/*
 * Draws the names of items lying on the ground, plus the tooltip of the pointed one, and answers
 * which name is under a point. RenderDroppedItemNames draws the pointed item's name first, then
 * the others while the toggle is on or Alt is held. Drawn boxes are kept in g_drawnNames, which
 * DroppedItemNameAt searches until the next pass or ForgetDrawnItemNames empties it. A second
 * table remembers where names were logged, so an unmoved name is not logged again on every pass.
 * Positions are in UI units, except where they are scaled to window pixels.
 */
#include "ui/overhead/DroppedItemNames.h"

#include <cstring>
#include <string>
#include <vector>

#include <cstdint>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/menupanels/HotKeyCondition.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "ui/WorldOverlayClearance.h"
#include "world/DroppedItems.h"

namespace qx::ui::overhead {

namespace {

constexpr int kAltKey = 0x12;
bool g_itemNameToggle = false;

// Holding Alt shows names whatever the toggle says. If the toggle is on, pressing Alt turns it
// off, yet the names stay until the key is released.
bool AltHeld() { return IsKeyPress(kAltKey) || IsKeyRepeat(kAltKey); }

// A name the last pass drew: its item, its anchor and its box (UI units).
struct DrawnName {
  int item = -1;
  int x = 0, y = 0;
  DroppedLabelBox box;
};
std::vector<DrawnName> g_drawnNames;

// The right and bottom edges are excluded: a box at x = 10 with width 20 holds 10 up to, but not
// including, 30.
bool BoxHolds(const DroppedLabelBox& box, float x, float y) {
  return x >= static_cast<float>(box.x) && x < static_cast<float>(box.x + box.width) &&
         y >= static_cast<float>(box.y) && y < static_cast<float>(box.y + box.height);
}

// Items can vanish or be hidden after the pass that drew them, so their state is checked again.
// Where boxes overlap, the name drawn first wins. The pointer returned goes stale as soon as
// g_drawnNames is changed.
const DrawnName* DrawnNameUnder(float x, float y) {
  for (const DrawnName& name : g_drawnNames) {
    const world::DroppedItem* item = world::GetDroppedItem(name.item);
    if (item == nullptr || item->Object.Live == 0 || item->Object.Visible == 0 || item->Name[0] == 0) continue;
    if (BoxHolds(name.box, x, y)) return &name;
  }
  return nullptr;
}

// Where each item's name was last told to stand, so the log names a name's
// place (in window pixels, where a player aims) once each time it moves or
// shows again after a pass that did not draw it.
struct ToldName {
  // The item's key is kept because a slot can be taken by another item, whose name must be logged
  // even at the same place.
  uint16_t key = 0;
  int x = INT32_MIN, y = 0, width = 0, height = 0;
  bool drawn = false;  // in the pass being drawn
};
ToldName g_toldNames[world::kMaxDroppedItems];

void BeginToldNames() {
  for (ToldName& told : g_toldNames) told.drawn = false;
}

// A name the pass did not draw is told again when it shows, wherever it stands.
void EndToldNames() {
  // INT32_MIN matches no real position, so the comparison in TellNamePlace fails next time and the
  // name is logged again.
  for (ToldName& told : g_toldNames)
    if (!told.drawn) told.x = INT32_MIN;
}

void TellNamePlace(const world::DroppedItem& item, int index, const DroppedLabelBox& box) {
  if (index < 0 || index >= world::kMaxDroppedItems) return;
  // A scale that is not positive counts as 1, so the place does not collapse to zero.
  const float sx = client::UiScaleX > 0 ? client::UiScaleX : 1.0f, sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
  const ToldName now{item.Key, static_cast<int>(static_cast<float>(box.x) * sx), static_cast<int>(static_cast<float>(box.y) * sy),
                     static_cast<int>(static_cast<float>(box.width) * sx), static_cast<int>(static_cast<float>(box.height) * sy)};
  ToldName& told = g_toldNames[index];
  told.drawn = true;
  if (told.key == now.key && told.x == now.x && told.y == now.y && told.width == now.width && told.height == now.height)
    return;
  told = now;
  // Assigning now has just reset drawn to false. Without this line EndToldNames would forget the
  // place and the name would be logged on every pass.
  told.drawn = true;
  ClientLogWrite("[WORLD] name of item key %u drawn at %d,%d %dx%d\r\n", static_cast<unsigned>(item.Key), now.x, now.y,
                 now.width, now.height);
}

void DrawName(const world::DroppedItem& item, int index, int x, int y) {
  RenderDroppedItemName(item, x, y);
  // An item without a name leaves no box, so it cannot be found through DroppedItemNameAt.
  if (item.Name[0] == 0) return;
  g_drawnNames.push_back({index, x, y, DroppedItemNameBox(item, x, y)});
  TellNamePlace(item, index, g_drawnNames.back().box);
}

}  // namespace

void UpdateItemNameToggle() {
  if (!IsKeyPress(kAltKey)) return;
  g_itemNameToggle = !g_itemNameToggle;
  ClientLogWrite("[WORLD] item names %s\r\n", g_itemNameToggle ? "shown" : "hidden");
}

bool ItemNameToggle() { return g_itemNameToggle; }
void SetItemNameToggle(bool on) { g_itemNameToggle = on; }

DroppedNameColors DroppedItemNameColors(const world::DroppedItem& item) {
  DroppedNameColors colors;
  const TooltipRgb c = TooltipPaletteEntry(item.NameColor, true).text;
  // A near-white palette colour keeps the renderer's warm default.
  constexpr int kNearWhite = 230;
  // One channel below 230 is enough to use the palette colour. Red sits in the low byte: r 255, g
  // 128, b 0 packs to 0xFF0080FF.
  if (c.r < kNearWhite || c.g < kNearWhite || c.b < kNearWhite)
    colors.text = 0xFF000000u | static_cast<uint32_t>(c.b) << 16 | static_cast<uint32_t>(c.g) << 8 | c.r;
  // Only the low two bits count, and the values 1 and 2 replace the palette colour. An
  // AncientOption of 5 gives 5 & 3 = 1, so that item gets green text on a coloured background.
  const int setKind = item.Item.AncientOption & 3;
  if (setKind == 1 || setKind == 2) {
    colors.text = 0xFF00FF00u;
    colors.background = 0xFFC83C3Cu;
  }
  return colors;
}

// The text is measured in window pixels and divided by the UI scale. At scale 1.5, a 150 x 24 text
// becomes 100 x 16, so the box is 132 x 32; around the point 400, 300 it starts at 334, 284. The
// bold font must be set before measuring, as it is the one the label is drawn in.
DroppedLabelBox DroppedItemLabelBox(const world::DroppedItem& item, int x, int y) {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  const KitTextExtent size = text.GetTextExtentPoint(item.Name);
  text.SetFont(kKitFontNormal);
  const float sx = client::UiScaleX > 0 ? client::UiScaleX : 1.0f, sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
  DroppedLabelBox box;
  box.width = static_cast<int>(static_cast<float>(size.cx) / sx) + 32;
  box.height = 2 * static_cast<int>(static_cast<float>(size.cy) / sy);
  box.x = x - box.width / 2;
  box.y = y - box.height / 2;
  return box;
}

// The style and font choices here must match those in RenderDroppedItemName, or the box would not
// fit the text on screen.
DroppedLabelBox DroppedItemNameBox(const world::DroppedItem& item, int x, int y) {
  if (client::GetClientCustomData().DroppedLabelStyle() == 1) return DroppedItemLabelBox(item, x, y);
  // The classic name: its text centred on x, its top at y.
  IKitTextRenderer& text = KitText();
  text.SetFont(item.NameBold != 0 ? kKitFontBold : kKitFontNormal);
  const KitTextExtent size = text.GetTextExtentPoint(item.Name);
  text.SetFont(kKitFontNormal);
  const float sx = client::UiScaleX > 0 ? client::UiScaleX : 1.0f, sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
  DroppedLabelBox box;
  box.width = static_cast<int>(static_cast<float>(size.cx) / sx);
  box.height = static_cast<int>(static_cast<float>(size.cy) / sy);
  box.x = x - box.width / 2;
  box.y = y;
  return box;
}

int DroppedItemNameAt(float x, float y) {
  const DrawnName* name = DrawnNameUnder(x, y);
  return name != nullptr ? name->item : -1;
}

void ForgetDrawnItemNames() { g_drawnNames.clear(); }

void RenderDroppedItemName(const world::DroppedItem& item, int x, int y) {
  if (item.Name[0] == 0) return;
  IKitTextRenderer& text = KitText();
  if (client::GetClientCustomData().DroppedLabelStyle() == 1) {
    // The boxed label: the name-plate frame around the bold name, in the
    // new-style palette colour of its colour code.
    const DroppedLabelBox box = DroppedItemLabelBox(item, x, y);
    KitDraw().SetColor(1, 1, 1, 1);
    RenderNamePlateFrame(box.x, box.y, box.width, box.height);
    text.SetFont(kKitFontBold);
    // The palette colour is used directly here, so the near-white rule and the set colours of
    // DroppedItemNameColors do not apply to boxed labels.
    const TooltipRgb c = TooltipPaletteEntry(item.NameColor, true).text;
    const uint32_t color = 0xFF000000u | static_cast<uint32_t>(c.b) << 16 | static_cast<uint32_t>(c.g) << 8 | c.r;
    RenderTextWithColors(item.Name, x, box.y, 0, box.height, color, 0, 8);
    text.SetFont(kKitFontNormal);
    text.SetTextColor(kDroppedNameDefaultText);
    text.SetBgColor(kDroppedNameBackground);
    return;
  }
  text.SetFont(item.NameBold != 0 ? kKitFontBold : kKitFontNormal);
  const DroppedNameColors colors = DroppedItemNameColors(item);
  RenderTextWithColors(item.Name, x, y, 0, 0, colors.text, colors.background, 8);
  text.SetFont(kKitFontNormal);
  // The text renderer is shared, so font and colours are put back for whatever draws next.
  text.SetTextColor(kDroppedNameDefaultText);
  text.SetBgColor(kDroppedNameBackground);
}

void RenderDroppedItemNames(bool characterPointed) {
  const int pointed = PointedItemIndex();
  const DrawnName* under = DrawnNameUnder(client::PointerX, client::PointerY);
  // Copied, because the clear below invalidates the pointer. With no name under the cursor the
  // copy's item is -1, which never equals a pointed index of 0 or more.
  const DrawnName rested = under != nullptr ? *under : DrawnName{};
  g_drawnNames.clear();
  BeginToldNames();
  // The destructor closes the pass on the early return below as well as at the end.
  struct EndOfPass {
    ~EndOfPass() { EndToldNames(); }
  } endOfPass;
  if (!characterPointed && pointed >= 0) {
    if (const world::DroppedItem* item = world::GetDroppedItem(pointed)) {
      // When the cursor rests on this item's own name, the name keeps its last anchor. Otherwise
      // it would jump to 20 units above the cursor.
      if (rested.item == pointed)
        DrawName(*item, pointed, rested.x, rested.y);
      else
        DrawName(*item, pointed, static_cast<int>(client::PointerX), static_cast<int>(client::PointerY) - 20);
    }
  }
  if (!g_itemNameToggle && !AltHeld()) return;
  const float sx = client::UiScaleX > 0 ? client::UiScaleX : 1.0f, sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
  for (int i = 0; i < world::kMaxDroppedItems; ++i) {
    if (i == pointed) continue;
    const world::DroppedItem* item = world::GetDroppedItem(i);
    if (item == nullptr || item->Object.Live == 0 || item->Object.Visible == 0) continue;
    // INT16_MIN marks an item that has no screen position for its name.
    if (item->NameScreenX == INT16_MIN) continue;
    const int x = static_cast<int>(item->NameScreenX / sx), y = static_cast<int>(item->NameScreenY / sy);
    // A name meeting the interface is not drawn: it would show over it.
    const DroppedLabelBox box = DroppedItemLabelBox(*item, x, y);
    // The overlay test works in window pixels, so the box is scaled back. The boxed size is tested
    // in both styles: with text height h it spans y - h to y + h, which also covers a classic name
    // running from y to y + h.
    const float bx = static_cast<float>(box.x) * sx, by = static_cast<float>(box.y) * sy;
    const float bw = static_cast<float>(box.width) * sx, bh = static_cast<float>(box.height) * sy;
    if (!WorldOverlayClear(bx, by, bw, bh)) continue;
    CheckWorldOverlayDrawn("name of " + std::string(item->Name, strnlen(item->Name, sizeof item->Name)), bx, by, bw, bh);
    DrawName(*item, i, x, y);
  }
}

// The hot key condition governs the tooltip alone; the item's name is drawn without it.
void RenderPointedItemTooltip() {
  const int pointed = PointedItemIndex();
  if (pointed < 0 || !menupanels::IsHotKeyConditionMet(client::GetClientCustomData().ItemTooltipHotKey())) return;
  const world::DroppedItem* item = world::GetDroppedItem(pointed);
  CNewUIItemTooltip* tooltip = GetItemTooltip();
  if (item == nullptr || item->Object.Live == 0 || tooltip == nullptr) return;
  tooltip->RenderItemTooltip(static_cast<int>(client::PointerX), static_cast<int>(client::PointerY), &item->Item, false,
                             0, false);
}

}  // namespace qx::ui::overhead
