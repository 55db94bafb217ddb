// The shop window's classic look: the frame, the balance bar, the zone and
// storage tabs, the cards of the shown sub-category or the storage lines,
// and the detail box of the selected package or storage line.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "net/InGameShopSystem.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "ui/ingameshop/PackagePopups.h"
#include "ui/ingameshop/ShopDialogBlocks.h"
#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/kit/WindowFrame.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/NewUIItemMng.h"

namespace qx::ui {

namespace {

// The five frame pieces from body to bottom are drawn by RenderClassicFrame, and not at all under
// look 6, which has a frame of its own. The coin and tab pictures are used under both looks.
constexpr int32_t kShopBodyTexture = 31330;
constexpr int32_t kShopTopTexture = 31362;
constexpr int32_t kShopLeftTexture = 31363;
constexpr int32_t kShopRightTexture = 31364;
constexpr int32_t kShopBottomTexture = 31365;
constexpr int32_t kShopCoinTexture = 31377;
constexpr int32_t kShopTabTexture = 31474;
constexpr int32_t kShopTabShownTexture = 31475;
// Widest a card name may be, in window units. It is drawn centred in a 72-unit box on a 74-unit
// card, so a shortened name keeps a small margin on both sides.
constexpr int kShopCardNameWidth = 68;

// Look 6 swaps the brown and gold tones for blue ones in the panels and balance boxes, and the
// stretched pictures for the kit's window frame. Positions and sizes stay the same, so both looks
// share one layout.
bool ShopLookSix() { return GetHudLook() == 6; }

// A panel of the window: a dark fill, its outline and an inner shadow.
void RenderShopPanelBox(float x, float y, float w, float h) {
  // The fill is inset by one unit on each side, so that the translucent dark does not cover the
  // outline drawn at the full size.
  if (ShopLookSix()) {
    RenderShopFill(x + 1, y + 1, w - 2, h - 2, 4, 9, 15, 170);
    RenderOutlineRect(x, y, w, h, 58, 78, 98);
  } else {
    RenderShopFill(x + 1, y + 1, w - 2, h - 2, 8, 8, 8, 170);
    RenderOutlineRect(x, y, w, h, 110, 95, 60);
  }
  // The shadow is a one-unit strip along the top and one down the left side, just inside the
  // outline. It is drawn after the fill because it darkens what is already there.
  RenderShopFill(x + 1, y + 1, w - 2, 1, 0, 0, 0, 200);
  RenderShopFill(x + 1, y + 1, 1, h - 2, 0, 0, 0, 200);
}

uint32_t ShopGrey(int v) { return ShopTextColor(v, v, v); }

float ShopTextWidthUnits(const std::string& text) {
  // The text extent is divided by the horizontal kit scale, so the result compares directly with
  // layout widths such as kShopCardNameWidth. For example, an extent of 136 at scale 2 gives 68. A
  // scale of zero or less counts as 1, which avoids dividing by zero.
  const float scale = KitScaleX() > 0.0f ? KitScaleX() : 1.0f;
  return static_cast<float>(KitText().GetTextExtentPoint(text.c_str()).cx) / scale;
}

}  // namespace

// Returns the name unchanged when it fits, otherwise its longest beginning that fits together with
// the three dots. The width test comes from the caller, so the cutting itself depends on no font
// or renderer. An empty name that measures zero is returned as it is.
std::string ShortenShopCardName(const std::string& name, float width, float (*measure)(const std::string&)) {
  if (measure(name) <= width) return name;
  // One character is dropped at a time and the dots are measured with the rest, because they take
  // room too. The loop stops at one character even if that is still too wide, so the result can
  // exceed the width but is never dots alone.
  size_t keep = name.size();
  while (keep > 1 && measure(name.substr(0, keep) + "...") > width) --keep;
  // Spaces left at the cut are removed before the dots are added, so a cut after "Box " gives
  // "Box..." and not "Box ...". At least one character stays.
  std::string cut = name.substr(0, std::max<size_t>(keep, 1));
  while (cut.size() > 1 && cut.back() == ' ') cut.pop_back();
  return cut + "...";
}

// Draws the badge with its top left corner at the given point. The cards and the detail box share
// it, so a change of size here shows in both places.
void RenderHotBadge(float x, float y) {
  RenderShopFill(x, y, 27, 12, 200, 30, 20, 235);
  RenderOutlineRect(x, y, 27, 12, 255, 170, 60);
  RenderDialogText(x, y + 1, "HOT", 27, kShopAlignCentre, ShopTextColor(255, 240, 170), kKitFontBold);
}

// Draws one frame of the window. The HTML face gets the first chance, and the classic drawing runs
// when there is no such panel or when its Render returns false.
bool CNewUIInGameShop::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  // The HTML face draws the whole window when it is in use.
  IInGameShopPanel* panel = GetInGameShopPanel();
  // The outcome is kept in a member, so code outside this call can tell which of the two faces is
  // on screen.
  panelDrew_ = panel != nullptr && panel->Render(*this);
  if (!panelDrew_) RenderClassic();
  layer.DisableAlphaBlend();
  // Either face shows the coins' balances as the server last sent them.
  if (std::string shown = ShopBalancesShown(); shown != balancesShown_) {
    // The text is stored before it is logged, so an unchanged balance writes nothing on later
    // frames and the log gets one line per change.
    balancesShown_ = std::move(shown);
    ClientLogWrite("[InGameShop] balances shown: %s\r\n", balancesShown_.c_str());
  }
  return true;
}

// Draws the item models for the cards and the detail box. The positions repeat those of
// RenderShopCards and RenderClassic, so a change to the card grid or the preview box has to be
// made in both places, or the models leave their frames.
void CNewUIInGameShop::Render3D() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (!InStorageView()) {
    const int top = GridTop();
    const int listed = catalogue_.ListedPackageCount();
    // cardPosition_ is the first visible row of three cards. With cardPosition_ 2 the nine slots
    // cover packages 6 to 14, and the second test ends the loop early when the list runs out.
    for (int k = 0; k < 9 && cardPosition_ * 3 + k < listed; ++k) {
      const network::CShopPackage* package = catalogue_.ListedPackage(cardPosition_ * 3 + k);
      if (package == nullptr) break;
      const float cl = x + 17 + 78.0f * static_cast<float>(k % 3);
      const float ct = y + static_cast<float>(top + 84 * (k / 3));
      // The model's box starts 15 units down the card and is 48 high, so it ends at 63, between
      // the name at 3 and the price at 65.
      RenderItem3DClipped(cl + 6, ct + 15, 62, 48, ShopColumnNumber(package->ItemType), 0, 0, 0, false);
    }
  }
  // This is outside the storage test because GetPreviewItemType answers for both views. Its -1 for
  // no selection fails the test below, which leaves the preview box empty.
  const int preview = GetPreviewItemType();
  if (preview > 0) RenderItem3DClipped(x + 276, y + 110, 150, 112, preview, 0, 0, 0, false);
}

// Draws the window from back to front: frame, bar and tabs, then the two panels with their
// contents, and the pop-ups last so that they lie over everything else. The current view decides
// which list and which details fill the panels.
void CNewUIInGameShop::RenderClassic() {
  const IKitTextRenderer& text = KitText();
  // The text and background colours are remembered here and put back at the end, because the
  // drawing in between changes the shared text renderer and whatever draws next would inherit its
  // colours.
  const uint32_t keptText = text.GetTextColor();
  const uint32_t keptBg = text.GetBgColor();
  RenderClassicFrame();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderDialogText(x, y + 29, "Clique no item  >  veja os detalhes  >  Comprar  >  pegue em \"Meu Baú\" com Usar",
                   kInGameShopWidth, kShopAlignCentre, ShopGrey(160), kKitFontNormal);
  RenderBalanceBar();
  RenderTabs();
  RenderShopPanelBox(x + 12, y + 104, 250, 280);
  if (InStorageView()) RenderStorageLines();
  else RenderShopCards();
  RenderShopPanelBox(x + 270, y + 104, 358, 280);
  // The dark box behind the preview model. Render3D uses the same rectangle for the model, 150 by
  // 112 at 276, 110.
  RenderShopFill(x + 276, y + 110, 150, 112, 18, 16, 12, 255);
  RenderOutlineRect(x + 276, y + 110, 150, 112, 110, 95, 60);
  if (InStorageView()) RenderStorageDetails();
  else RenderShopDetails();
  RenderImageScaled(31378, x + 591, y + 392, 36, 29, 0, 0, 36, 29);
  RenderDialogText(x + 20, y + 400, "Itens comprados ficam em \"Meu Baú\" até você clicar em Usar.", 400,
                   kShopAlignLeft, ShopGrey(110), kKitFontNormal);
  // The pop-ups come after both panels because the tooltip and the contents panels overlap them.
  // This call also refreshes the preview item, in either view.
  RenderPackagePopups();
  IKitTextRenderer& out = KitText();
  out.SetTextColor(keptText);
  out.SetBgColor(keptBg);
}

void CNewUIInGameShop::RenderClassicFrame() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (ShopLookSix()) {
    // The title is passed to the kit frame here, so this branch returns before the title text at
    // the end of the method.
    RenderWindowFrame(x, y, kInGameShopWidth, kInGameShopHeight, "Loja de Cash", false);
    return;
  }
  // The body picture is stretched from 225 to 640 units across and laid down first. The side, top
  // and bottom pieces then cover its edges.
  RenderImageScaled(kShopBodyTexture, x, y, 640, 429, 0, 0, 225, 429);
  RenderImageScaled(kShopLeftTexture, x, y + 64, 21, 320, 0, 0, 21, 320);
  RenderImageScaled(kShopRightTexture, x + 619, y + 64, 21, 320, 0, 0, 21, 320);
  // The top picture is cut in three so that its corners keep their shape. The outer 48 units are
  // drawn at their own size and the middle 94 are stretched to 544, which gives 48 + 544 + 48 =
  // 640.
  RenderImageScaled(kShopTopTexture, x, y, 48, 64, 0, 0, 48, 64);
  RenderImageScaled(kShopTopTexture, x + 48, y, 544, 64, 48, 0, 94, 64);
  RenderImageScaled(kShopTopTexture, x + 592, y, 48, 64, 142, 0, 48, 64);
  // The bottom is cut the same way with 30-unit corners: 130 source units are stretched to 580,
  // and 30 + 580 + 30 is again 640.
  RenderImageScaled(kShopBottomTexture, x, y + 384, 30, 45, 0, 0, 30, 45);
  RenderImageScaled(kShopBottomTexture, x + 30, y + 384, 580, 45, 30, 0, 130, 45);
  RenderImageScaled(kShopBottomTexture, x + 610, y + 384, 30, 45, 160, 0, 30, 45);
  RenderDialogText(x, y + 9, "Loja de Cash", kInGameShopWidth, kShopAlignCentre, ShopGrey(255), kKitFontBig);
}

// Draws the hero's name, the three coin balances and the refresh button. One coin box gets a gold
// outline, chosen from the name of the shown zone.
void CNewUIInGameShop::RenderBalanceBar() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderShopPanelBox(x + 12, y + 48, 616, 28);
  const char* hero = world::Hero != nullptr ? world::Hero->Name : "";
  // The length is limited to the size of the name field, so a name that fills it without a closing
  // zero is not read past its end. sizeof does not evaluate its operand, so this also holds when
  // there is no hero and the name is empty.
  RenderDialogText(x + 20, y + 56, std::string(hero, strnlen(hero, sizeof world::Hero->Name)), 90, kShopAlignLeft,
                   ShopGrey(255), kKitFontBold);
  RenderDialogText(x + 104, y + 56, "Seu saldo:", 60, kShopAlignLeft, ShopGrey(160), kKitFontNormal);
  // The first coin is the default. It stays highlighted in the storage view and for a zone whose
  // name contains none of the words below. When a name holds several of them, "Prata" wins because
  // it is tested first.
  int highlighted = 0;
  if (!InStorageView()) {
    const std::vector<std::string> zones = catalogue_.ZoneNames();
    // A zone index at or past the end of the list gives an empty name, so the list is not read out
    // of range.
    const std::string zone = zone_ < static_cast<int>(zones.size()) ? zones[static_cast<size_t>(zone_)] : "";
    if (zone.find("Prata") != std::string::npos) highlighted = 1;
    else if (zone.find("Ouro") != std::string::npos || zone.find("Gold") != std::string::npos) highlighted = 2;
  }
  for (int i = 0; i < 3; ++i) {
    // The boxes are 120 wide and 126 apart, starting at 166, 292 and 418. The last one ends at
    // 538, ten units before the refresh button.
    const float cx = x + 166 + 126.0f * static_cast<float>(i);
    if (ShopLookSix()) RenderShopFill(cx, y + 52, 120, 20, 8, 14, 22, 230);
    else RenderShopFill(cx, y + 52, 120, 20, 20, 18, 12, 230);
    if (i == highlighted) RenderOutlineRect(cx, y + 52, 120, 20, 255, 200, 80);
    else if (ShopLookSix()) RenderOutlineRect(cx, y + 52, 120, 20, 58, 78, 98);
    else RenderOutlineRect(cx, y + 52, 120, 20, 70, 62, 42);
    KitDraw().SetColor(1, 1, 1, 1);
    RenderImageScaled(kShopCoinTexture, cx + 3, y + 53, 24, 18, 2, 2, 29, 22);
    // The label and the currency are read from two tables with the same index, so the order of
    // kShopCoinTexts and kShopCoinCurrencies must match, and also the coin numbers chosen for the
    // highlight above.
    RenderDialogText(cx + 30, y + 56, ShopCoinLabel(kShopCoinTexts[i]), 40, kShopAlignLeft, ShopGrey(200), kKitFontNormal);
    RenderDialogText(cx + 64, y + 55, FormatGroupedNumber(GetBalanceForCurrency(kShopCoinCurrencies[i])), 50,
                     kShopAlignRight, ShopTextColor(255, 238, 161), kKitFontBold);
  }
  RenderShopActionButton(x + 548, y + 51, 74, 22, "Atualizar", true);
}

// Draws the zone tabs from the left and the storage tab at its fixed place on the right.
void CNewUIInGameShop::RenderTabs() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const std::vector<std::string> zones = catalogue_.ZoneNames();
  KitDraw().SetColor(1, 1, 1, 1);
  // At most five zones get a tab. The fifth starts at 412 and ends at 510, and a sixth would run
  // into the storage tab at 528.
  for (int i = 0; i < static_cast<int>(zones.size()) && i < 5; ++i) {
    const float left = x + 12 + 100.0f * static_cast<float>(i);
    // Opening the storage sets zone_ to the number of zones, which equals no tab's index, so no
    // zone tab looks chosen while the storage is shown.
    const bool shown = i == zone_;
    if (shown) RenderImageScaled(kShopTabShownTexture, left, y + 82, 98, 22, 0, 0, 56, 22);
    else RenderImageScaled(kShopTabTexture, left, y + 82, 98, 22, 0, 0, 55, 22);
    const std::string& name = zones[static_cast<size_t>(i)];
    // The count is written on the shown tab alone, because ListedPackageCount speaks for the zone
    // and sub-category now selected in the catalogue.
    if (shown)
      RenderDialogText(left, y + 86, name + " (" + std::to_string(catalogue_.ListedPackageCount()) + ")", 98,
                       kShopAlignCentre, ShopGrey(255), kKitFontNormal);
    else
      RenderDialogText(left, y + 86, name, 98, kShopAlignCentre, ShopGrey(150), kKitFontNormal);
  }
  const bool storage = InStorageView();
  KitDraw().SetColor(1, 1, 1, 1);
  if (storage) RenderImageScaled(kShopTabShownTexture, x + 528, y + 82, 98, 22, 0, 0, 56, 22);
  else RenderImageScaled(kShopTabTexture, x + 528, y + 82, 98, 22, 0, 0, 55, 22);
  // The number is the storage total and not the number of lines on the current page. It is left
  // out when the total is zero or less.
  const std::string label =
      storageTotal_ < 1 ? std::string("Meu Baú") : "Meu Baú (" + std::to_string(storageTotal_) + ")";
  RenderDialogText(x + 528, y + 86, label, 98, kShopAlignCentre, storage ? ShopGrey(255) : ShopGrey(150), kKitFontNormal);
}

// Draws the sub-category buttons, the visible cards with name, price and badge, and the scroll
// bar. The models on the cards come from Render3D.
void CNewUIInGameShop::RenderShopCards() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const std::vector<std::string>& subs = catalogue_.SubCategoryNames();
  const int n = static_cast<int>(subs.size());
  // A single sub-category leaves nothing to choose, so the buttons appear from two upwards.
  if (n >= 2) {
    const int m = std::min(n, 5);
    // Up to three buttons use the 78-unit step of the card columns. Four or five share 236 units,
    // giving steps of 59 and 47, and two units of each step stay free as a gap.
    const int step = m > 3 ? 236 / m : 78;
    for (int j = 0; j < m; ++j) {
      const float left = x + 17 + static_cast<float>(j * step);
      const bool selected = j == subCategory_;
      if (selected) RenderShopFill(left, y + 108, static_cast<float>(step - 2), 16, 120, 90, 30, 200);
      else RenderShopFill(left, y + 108, static_cast<float>(step - 2), 16, 40, 36, 26, 200);
      RenderDialogText(left, y + 110, subs[static_cast<size_t>(j)], step - 2, kShopAlignCentre,
                       selected ? ShopGrey(255) : ShopGrey(170), kKitFontNormal);
    }
  }
  // GridTop is also asked by Render3D and by the hover test in RenderPackagePopups, so pictures,
  // models and mouse areas start at the same height.
  const int top = GridTop();
  const int listed = catalogue_.ListedPackageCount();
  if (listed == 0) {
    RenderDialogText(x + 12, y + 230, "Nenhum item nesta aba.", 250, kShopAlignCentre, ShopTextColor(170, 205, 255),
                     kKitFontNormal);
  }
  for (int k = 0; k < 9 && cardPosition_ * 3 + k < listed; ++k) {
    const int index = cardPosition_ * 3 + k;
    const network::CShopPackage* package = catalogue_.ListedPackage(index);
    if (package == nullptr) break;
    const float cl = x + 17 + 78.0f * static_cast<float>(k % 3);
    const float ct = y + static_cast<float>(top + 84 * (k / 3));
    RenderShopFill(cl, ct, 74, 80, 16, 14, 10, 255);
    // The selected card is tested before the mouse, so it keeps its gold outline while the pointer
    // is over it.
    if (index == selectedPackage_) {
      RenderShopFill(cl, ct, 74, 80, 120, 90, 30, 120);
      RenderOutlineRect(cl, ct, 74, 80, 255, 200, 80);
    } else if (CheckMouseIn(cl, ct, 74, 80)) {
      RenderOutlineRect(cl, ct, 74, 80, 180, 160, 110);
    } else {
      RenderOutlineRect(cl, ct, 74, 80, 70, 62, 42);
    }
    RenderDialogText(cl + 1, ct + 3, ShortenShopCardName(package->Name, kShopCardNameWidth, ShopTextWidthUnits), 72,
                     kShopAlignCentre, ShopGrey(235), kKitFontNormal);
    RenderDialogText(cl + 1, ct + 65, FormatGroupedNumber(package->Price) + " " + package->PriceUnitText, 72,
                     kShopAlignCentre, ShopTextColor(255, 238, 161), kKitFontBold);
    if (package->PackageKind == kShopServerListedKind) RenderHotBadge(cl + 3, ct + 15);
  }
  // Rounded up, so a last row that is not full still counts: ten packages make four rows.
  const int rows = (listed + 2) / 3;
  // The bar appears when there is something to scroll. The test also keeps rows - 3 in the
  // division below above zero.
  if (rows > 3) {
    RenderShopFill(x + 253, y + static_cast<float>(top), 5, 248, 25, 22, 18, 255);
    // The track is 248 high, as are three cards of 80 with two gaps of 4. The thumb takes the
    // visible share, 248 * 3 / rows, but at least 20. With five rows it is 148.8 high, and at
    // cardPosition_ 2 it starts 99.2 down, which brings it exactly to the end of the track.
    const float thumb = std::max(744.0f / static_cast<float>(rows), 20.0f);
    const float thumbTop = static_cast<float>(top) + static_cast<float>(cardPosition_) * (248.0f - thumb) /
                                                         static_cast<float>(rows - 3);
    RenderShopFill(x + 253, y + thumbTop, 5, thumb, 110, 95, 60, 255);
  }
}

// Draws the storage view's list: the two kinds, the column heads, one page of lines and, when
// there are several pages, the page buttons.
void CNewUIInGameShop::RenderStorageLines() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  static constexpr const char* kKinds[] = {"Comprados", "Presentes"};
  for (int j = 0; j < 2; ++j) {
    const float left = x + 16 + 121.0f * static_cast<float>(j);
    // The index in kKinds is the value of storageKind_: 0 for bought items and 1 for gifts.
    // RenderStorageDetails and the empty-list text rely on the same numbers.
    if (j == storageKind_) RenderShopFill(left, y + 108, 119, 18, 120, 90, 30, 200);
    else RenderShopFill(left, y + 108, 119, 18, 40, 36, 26, 200);
    RenderDialogText(left, y + 111, kKinds[j], 119, kShopAlignCentre, j == storageKind_ ? ShopGrey(255) : ShopGrey(170),
                     kKitFontNormal);
  }
  RenderDialogText(x + 20, y + 130, "Item", 120, kShopAlignLeft, ShopGrey(110), kKitFontNormal);
  RenderDialogText(x + 180, y + 130, "Validade", 76, kShopAlignRight, ShopGrey(110), kKitFontNormal);
  const int lines = std::min(static_cast<int>(storage_.size()), kShopStorageLinesShown);
  for (int k = 1; k <= lines; ++k) {
    const IGS_StorageItem& line = storage_[static_cast<size_t>(k - 1)];
    const float lt = y + 144 + 22.0f * static_cast<float>(k - 1);
    // One background is chosen per line: selected first, then under the mouse, then the faint
    // stripe of the even lines.
    if (k == storageSelected_) RenderShopFill(x + 15, lt - 2, 244, 21, 120, 90, 30, 150);
    else if (CheckMouseIn(x + 15, lt - 2, 244, 21)) RenderShopFill(x + 15, lt - 2, 244, 21, 255, 255, 255, 30);
    else if (k % 2 == 0) RenderShopFill(x + 15, lt - 2, 244, 21, 255, 255, 255, 18);
    // The quantity is added to the name when it tells something. An empty text, "1" and "-" are
    // left out, while "5" gives the name followed by " x5".
    const bool counted = !line.QuantityText.empty() && line.QuantityText != "1" && line.QuantityText != "-";
    RenderDialogText(x + 20, lt + 2, counted ? line.Name + " x" + line.QuantityText : line.Name, 160,
                     kShopAlignLeft, ShopGrey(255), kKitFontNormal);
    RenderDialogText(x + 180, lt + 2, line.PeriodText.empty() ? std::string("-") : line.PeriodText, 76,
                     kShopAlignRight, ShopGrey(160), kKitFontNormal);
  }
  if (lines == 0) {
    RenderDialogText(x + 12, y + 220, storageKind_ == 1 ? "Nenhum presente recebido." : "Nenhum item comprado guardado.",
                     250, kShopAlignCentre, ShopTextColor(170, 205, 255), kKitFontNormal);
  }
  // Pages count from 1. The arrows are drawn as unavailable on the first and the last page,
  // matching the limits checked for "OnStorePage".
  if (storagePageCount_ > 1) {
    RenderShopActionButton(x + 60, y + 358, 34, 20, "<", storagePage_ > 1);
    RenderDialogText(x + 94, y + 362, std::to_string(storagePage_) + " / " + std::to_string(storagePageCount_), 86,
                     kShopAlignCentre, ShopTextColor(255, 210, 120), kKitFontBold);
    RenderShopActionButton(x + 180, y + 358, 34, 20, ">", storagePage_ < storagePageCount_);
  }
}

// Draws the selected package under its preview: the name with a duration or bundle note, or else
// the list of options, then the price and the two buttons. With no package selected a short
// request to choose one stands there instead.
void CNewUIInGameShop::RenderShopDetails() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const network::CShopPackage* package = catalogue_.ListedPackage(selectedPackage_);
  if (package == nullptr) {
    RenderDialogText(x + 276, y + 260, "Selecione um item.", 150, kShopAlignCentre, ShopTextColor(170, 205, 255),
                     kKitFontNormal);
    return;
  }
  const std::vector<ShopOptionRow>& rows = OptionRows();
  const int n = static_cast<int>(rows.size());
  const uint32_t heading = ShopTextColor(255, 210, 120);
  // With one option or none there is nothing to pick, so the name takes the place of the option
  // list.
  if (n <= 1) {
    RenderDialogText(x + 278, y + 228, package->Name, 148, kShopAlignLeft, heading, kKitFontBold);
    if (package->GetProductIdCount() <= 1) {
      // A period text of "-" stands for no duration, and the line is then left out.
      if (n == 1 && rows[0].PeriodText != "-")
        RenderDialogText(x + 278, y + 244, "Duração: " + rows[0].PeriodText, 148, kShopAlignLeft, ShopGrey(160),
                         kKitFontNormal);
    } else {
      RenderDialogText(x + 278, y + 244, "Pacote com " + std::to_string(package->GetProductIdCount()) + " itens", 148,
                       kShopAlignLeft, ShopGrey(160), kKitFontNormal);
      RenderDialogText(x + 278, y + 258, "Veja o conteúdo ao lado »", 148, kShopAlignLeft, ShopGrey(110),
                       kKitFontNormal);
    }
  } else {
    // Two options get more air: the heading stands at 228 and the rows at 244 and 260. With more
    // options the heading moves up to 222 to make room.
    const int t0 = n == 2 ? 228 : 222;
    const int step = n == 2 ? 16 : 14;
    RenderDialogText(x + 278, y + static_cast<float>(t0), "Escolha a opção", 150, kShopAlignLeft, heading,
                     kKitFontBold);
    // Up to four options are listed one below the other with their prices. From five on they form
    // a grid of two columns that holds eight, and further options are not drawn.
    for (int i = 0; i < n && i < (n <= 4 ? 4 : 8); ++i) {
      const ShopOptionRow& row = rows[static_cast<size_t>(i)];
      const bool selected = i == selectedOption_;
      if (n <= 4) {
        const float ri = y + static_cast<float>(t0 + 16 + step * i);
        RenderShopFill(x + 280, ri + 2, 10, 10, 20, 18, 12, 255);
        RenderOutlineRect(x + 280, ri + 2, 10, 10, 110, 95, 60);
        if (selected) RenderShopFill(x + 283, ri + 5, 4, 4, 255, 200, 80, 255);
        // The label is the shortest text that tells the options apart. A period that yields 30
        // gives "30 dias". Without a day count the last bracketed part of the name is used, so
        // "Pack (Large)" becomes "Large".
        const int days = LeadingPeriodNumber(row.PeriodText.c_str());
        std::string label = row.Name;
        if (days >= 1) {
          label = std::to_string(days) + (days == 1 ? " dia" : " dias");
        } else {
          const size_t open = row.Name.rfind('(');
          const size_t close = open == std::string::npos ? open : row.Name.find(')', open);
          // Empty brackets are refused here, and the full name then stays as the label.
          if (close != std::string::npos && close > open + 1) label = row.Name.substr(open + 1, close - open - 1);
        }
        RenderDialogText(x + 294, ri, label, 78, kShopAlignLeft, ShopGrey(255), kKitFontNormal);
        RenderDialogText(x + 330, ri, row.PriceText, 94, kShopAlignRight, ShopTextColor(255, 238, 161), kKitFontBold);
      } else {
        // The grid fills downwards first, four options to a column. Option index 5 is in the
        // second column and second row, at 354 across and 249 down. The price is not repeated
        // here, since the chosen option's price stands below.
        const float cl = x + 280 + 74.0f * static_cast<float>(i / 4);
        const float ri = y + static_cast<float>(t0 + 16 + 11 * (i % 4));
        RenderShopFill(cl, ri + 1, 9, 9, 20, 18, 12, 255);
        RenderOutlineRect(cl, ri + 1, 9, 9, 110, 95, 60);
        if (selected) RenderShopFill(cl + 3, ri + 4, 3, 3, 255, 200, 80, 255);
        RenderDialogText(cl + 12, ri, row.Name, 60, kShopAlignLeft,
                         selected ? ShopTextColor(255, 220, 120) : ShopGrey(220), selected ? kKitFontBold : kKitFontNormal);
      }
    }
  }
  RenderShopFill(x + 276, y + 284, 150, 1, 60, 55, 40, 255);
  RenderDialogText(x + 278, y + 290, "Você paga", 70, kShopAlignLeft, ShopGrey(160), kKitFontNormal);
  // The index is checked first because the option list may be empty or shorter than the selection.
  // The price is then left blank.
  if (selectedOption_ >= 0 && selectedOption_ < n)
    RenderDialogText(x + 330, y + 288, rows[static_cast<size_t>(selectedOption_)].PriceText, 94, kShopAlignRight,
                     ShopTextColor(255, 238, 161), kKitFontBold);
  RenderShopActionButton(x + 278, y + 322, 146, 26, "Comprar", true);
  // The button is active for the same GiftFlag value that "OnGift" demands before it opens the
  // dialog, so the two tests must change together.
  RenderShopActionButton(x + 278, y + 352, 146, 26, "Presentear", package->GiftFlag == 184);
  if (package->PackageKind == kShopServerListedKind) RenderHotBadge(x + 279, y + 113);
}

// Keeps previewItem_ in step with the selection. It is called on each classic draw of the pop-ups,
// so it returns early unless the item type or the durability has changed.
void CNewUIInGameShop::UpdatePreviewItem() {
  const int type = GetPreviewItemType();
  // 255 means that no quantity was given. In the shop view an option's quantity of 2 to 254
  // replaces it, so an option of 50 pieces previews an item with durability 50. The upper limit
  // keeps a real quantity apart from the 255 mark.
  int durability = 255;
  if (!InStorageView()) {
    const std::vector<ShopOptionRow>& rows = OptionRows();
    if (selectedOption_ >= 0 && selectedOption_ < static_cast<int>(rows.size())) {
      const int quantity = rows[static_cast<size_t>(selectedOption_)].Quantity;
      if (quantity >= 2 && quantity <= 254) durability = quantity;
    }
  }
  if (type == previewItemType_ && durability == previewDurability_) return;
  previewDurability_ = durability;
  // The old item is given back before the pointer is reused, otherwise it would be lost to the
  // item manager. This also leaves the pointer null when the new type is not above zero.
  ReleasePreviewItem();
  previewItemType_ = type;
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (type > 0 && system != nullptr)
    previewItem_ = system->GetItemMng()->CreateItemFromFields(type, 0, static_cast<uint8_t>(durability), 0, 0, 0, 0,
                                                              nullptr);
  // A package sells its item whole: without a quantity the preview shows the
  // full durability the item table gives, never more than the item can hold.
  if (previewItem_ != nullptr && durability == 255) {
    // A maximum of 1 to 254 replaces the 255 mark. Other results leave the item as created, which
    // also keeps the value within the byte it is stored in.
    const int full = world::GetItemTextHelpers().GetItemMaxDurability(*previewItem_);
    if (full > 0 && full < 255) previewItem_->Durability = static_cast<uint8_t>(full);
  }
}

// The item goes back to the manager that created it. The pointer is cleared in any case, so a
// second call does nothing.
void CNewUIInGameShop::ReleasePreviewItem() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (previewItem_ != nullptr && system != nullptr) system->GetItemMng()->DeleteItem(previewItem_);
  previewItem_ = nullptr;
}

// Draws what lies over the window: the contents or description of the selected package, or else
// the preview item's tooltip, and then the contents of a bundle under the mouse.
void CNewUIInGameShop::RenderPackagePopups() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // This must come first, because the tooltip below reads previewItem_ and would otherwise show
  // the item of the previous selection.
  UpdatePreviewItem();
  // The previewed item's tooltip, unless a package pop-up explains it.
  const network::CShopPackage* selected = InStorageView() ? nullptr : catalogue_.ListedPackage(selectedPackage_);
  bool explained = false;
  if (const network::CShopPackage* package = selected) {
    ShopPropertyValue first;
    const std::vector<int>& products = package->ProductIds.Ids();
    // Two or more products are explained by the contents panel. A single product gets the
    // description panel for two item types. The property is looked up after the empty test, since
    // front needs an element.
    if (products.size() >= 2) {
      RenderPackageContentsPanel(x + 432, y + 110, 190, *package, BuildPackageContents(*package));
    } else if (!products.empty() && FindFirstProductProperty(products.front(), ShopProductProperty::kItemType, first) &&
               (first.value == 6780 || first.value == 7302)) {
      const std::vector<ShopOptionRow>& rows = OptionRows();
      std::string period, price;
      // Period and price stay empty for a package with a single option, and the period also when
      // the option has no day count.
      if (rows.size() >= 2 && selectedOption_ >= 0 && selectedOption_ < static_cast<int>(rows.size())) {
        const ShopOptionRow& row = rows[static_cast<size_t>(selectedOption_)];
        price = row.PriceText;
        const int days = LeadingPeriodNumber(row.PeriodText.c_str());
        if (days > 0) period = std::to_string(days) + (days == 1 ? " dia" : " dias");
      }
      RenderProductDescriptionPanel(x + 432, y + 110, 190, *package, period, price, selectedOption_);
      explained = true;
    }
    explained = explained || products.size() >= 2;
  }
  // It is the details box's own, not the pointer's: it stands at its place
  // wherever the pointer goes.
  std::string tooltipShown;
  if (!explained && previewItem_ != nullptr) {
    if (CNewUIItemTooltip* tooltip = GetItemTooltip();
        tooltip != nullptr && tooltip->RenderItemTooltip(x_ + 527, y_ + 110, previewItem_, false, 0, true) > 0)
      tooltipShown = "\"" + tooltip->BuildItemDisplayName(*previewItem_) + "\" from 527," +
                     std::to_string(tooltip->PlacedY() - y_) + " of the window";
  }
  // The text is compared with the last one, so the log gets a line when the tooltip appears,
  // changes or goes, and not on every frame. The height is taken relative to the window.
  if (tooltipShown != previewTooltipShown_) {
    previewTooltipShown_ = tooltipShown;
    ClientLogWrite("[InGameShop] preview tooltip %s\r\n",
                   tooltipShown.empty() ? "gone" : ("shown: " + tooltipShown).c_str());
  }
  if (InStorageView()) return;
  // The contents of a package card under the mouse, beside the pointer.
  const int listed = catalogue_.ListedPackageCount();
  const int top = GridTop();
  for (int k = 0; k < 9 && cardPosition_ * 3 + k < listed; ++k) {
    const int index = cardPosition_ * 3 + k;
    const network::CShopPackage* package = catalogue_.ListedPackage(index);
    const float cl = x + 17 + 78.0f * static_cast<float>(k % 3);
    const float ct = y + static_cast<float>(top + 84 * (k / 3));
    // Single items and the selected package are passed over; the contents of a selected bundle
    // already stand beside its details.
    if (package == nullptr || index == selectedPackage_ || package->GetProductIdCount() < 2 ||
        !CheckMouseIn(cl, ct, 74, 80))
      continue;
    const PackageContents contents = BuildPackageContents(*package);
    const float height = GetPackageContentsPanelHeight(contents);
    // The panel is 190 wide and normally starts 14 units right of the pointer. Where it would
    // cross the right edge it moves to the left side, since 204 is 190 + 14. On a screen 640 wide
    // with the pointer at 500 it runs from 296 to 486.
    float left = client::PointerX + 14, upper = client::PointerY + 6;
    if (left + 190 > client::GetScreenWidth()) left = client::PointerX - 204;
    // Near the bottom the panel is pushed up to end two units above the edge.
    if (upper + height > client::GetScreenHeight()) upper = client::GetScreenHeight() - height - 2;
    RenderPackageContentsPanel(left, upper, 190, *package, contents);
    // The cards do not overlap, so at most one can be under the pointer and the search ends here.
    break;
  }
}

// Draws the selected storage line with its quantity and period, the sender and message of a gift,
// and the button to use it.
void CNewUIInGameShop::RenderStorageDetails() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const IGS_StorageItem* line = SelectedStorageItem();
  if (line == nullptr) {
    RenderDialogText(x + 276, y + 260, "Selecione um item do baú.", 150, kShopAlignCentre,
                     ShopTextColor(170, 205, 255), kKitFontNormal);
    return;
  }
  RenderDialogText(x + 278, y + 228, line->Name, 148, kShopAlignLeft, ShopTextColor(255, 210, 120), kKitFontBold);
  // A missing quantity reads as "1" and a missing period as "-", so both lines keep their place.
  RenderDialogText(x + 278, y + 244, "Quantidade: " + (line->QuantityText.empty() ? "1" : line->QuantityText), 148,
                   kShopAlignLeft, ShopGrey(160), kKitFontNormal);
  RenderDialogText(x + 278, y + 258, "Validade: " + (line->PeriodText.empty() ? "-" : line->PeriodText), 148,
                   kShopAlignLeft, ShopGrey(160), kKitFontNormal);
  // The sender belongs to the gift kind. The message is nested inside, so it is shown when a
  // sender is known.
  if (storageKind_ == 1 && !line->Sender.empty()) {
    RenderDialogText(x + 278, y + 272, "De: " + line->Sender, 148, kShopAlignLeft, ShopTextColor(150, 230, 120),
                     kKitFontNormal);
    if (!line->Message.empty())
      RenderDialogText(x + 278, y + 286, line->Message, 148, kShopAlignLeft, ShopGrey(255), kKitFontNormal);
  }
  // The hint takes a second line when the UI font makes it wider than its
  // 148 units; it is cut at the last space that lets the first line fit.
  const std::string hint = "Usar coloca o item no inventário.";
  IKitTextRenderer& measure = KitText();
  // The font is set before measuring, because the extent depends on the renderer's current font.
  measure.SetFont(kKitFontNormal);
  size_t cut = std::string::npos;
  if (measure.GetTextExtentPoint(hint.c_str()).cx > 148) {
    for (size_t at = hint.find(' '); at != std::string::npos; at = hint.find(' ', at + 1))
      if (measure.GetTextExtentPoint(hint.substr(0, at).c_str()).cx <= 148) cut = at;
  }
  RenderDialogText(x + 278, y + 304, cut == std::string::npos ? hint : hint.substr(0, cut), 148, kShopAlignLeft,
                   ShopGrey(110), kKitFontNormal);
  // The second line starts after the space at the cut. If no space gives a first part that fits,
  // cut stays npos and the hint is drawn whole on one line.
  if (cut != std::string::npos)
    RenderDialogText(x + 278, y + 318, hint.substr(cut + 1), 148, kShopAlignLeft, ShopGrey(110), kKitFontNormal);
  RenderShopActionButton(x + 278, y + 352, 146, 26, "Usar", true);
}

}  // namespace qx::ui
