/*
 * Fills and draws three shop lists on a shared list-box base. AddText copies the caller's data
 * into a row and hands it to AppendShowTop; drawing then takes the current row from CursorRow, and
 * a click moves the selection. In the package list the check boxes hold no choice of their own:
 * each draw sets them from the selection.
 */
#include "ui/kit/ShopListBoxes.h"

#include <cstdio>

#include "assets/GlobalBitmap.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

int32_t CheckBoxSequence = 0;

namespace {

constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
constexpr uint32_t kShopRowText = Rgba(255, 230, 210, 255);
constexpr float kShopHighlight[4] = {0.15f, 0.3f, 0.4f, 0.5f};

void RowText(int x, int y, const char* text, int boxWidth, int alignment) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetTextColor(kShopRowText);
  renderer.SetBgColor(0);
  renderer.RenderText(x, y, text, boxWidth, 0, alignment);
}

template <size_t N>
void CopyText(char (&out)[N], const char* text) {
  CopyListText(out, N, text);
}

}  // namespace

// ---- Buying list -------------------------------------------------------------

CUIBuyingListBox::CUIBuyingListBox() {
  visibleLines_ = 7;
  SetSize(175, 95);
  keyboardSelect_ = 1;
  thumbOnlyScrollBar_ = 1;
}

void CUIBuyingListBox::AddText(const char* text) {
  if (text == nullptr || text[0] == '\0') return;
  IGS_BuyList row;
  CopyText(row.text, text);
  AppendShowTop(row);
}

void CUIBuyingListBox::RenderBoxFrame() {
  KitDraw().EnableAlphaTest(true);
  if (DrawThumbOnlyScrollBar()) KitDraw().DisableAlphaBlend();
}

int CUIBuyingListBox::RenderRow(int line) {
  KitDraw().EnableAlphaTest(true);
  // showSelection_ hides the bar only; the mouse handler does not look at it, so a click still
  // moves the selection.
  if (IsSelectedLine(line) && showSelection_)
    HighlightLine(line, kShopHighlight[0], kShopHighlight[1], kShopHighlight[2], kShopHighlight[3]);
  if (const IGS_BuyList* row = CursorRow()) RowText(x_ + 3, LinePosY(line), row->text, 0, 1);
  KitDraw().DisableAlphaBlend();
  return 1;
}

int CUIBuyingListBox::HandleRowMouse(int line) {
  ClickRowUnlessSelected(line);
  return 1;
}

// ---- Storage list ------------------------------------------------------------

CUIInGameShopListBox::CUIInGameShopListBox() {
  visibleLines_ = 9;
  SetPosition(490, 360);
  SetSize(146, 115);
  keyboardSelect_ = 1;
  thumbOnlyScrollBar_ = 1;
  keepLastLineOnResize_ = 1;
}

void CUIInGameShopListBox::AddText(const IGS_StorageItem* item) {
  if (item == nullptr) return;
  IGS_StorageItem row = *item;
  // The struct copy brings keys, amounts and entryKind along, but also the caller's selected flag,
  // which a new row must not inherit.
  row.selected = 0;
  CopyText(row.itemName, item->itemName);
  CopyText(row.quantityText, item->quantityText);
  CopyText(row.periodText, item->periodText);
  CopyText(row.giftSender, item->giftSender);
  CopyText(row.giftMessage, item->giftMessage);
  AppendShowTop(row);
}

void CUIInGameShopListBox::RenderBoxFrame() {
  // The bar is left alone during a thumb drag, so the update does not work against the player's
  // hand.
  if (state_ != kListStateThumbDrag) UpdateScrollBar();
}

int CUIInGameShopListBox::RenderRow(int line) {
  KitDraw().EnableAlphaTest(true);
  if (IsSelectedLine(line))
    HighlightLine(line, kShopHighlight[0], kShopHighlight[1], kShopHighlight[2], kShopHighlight[3], 3.0f);
  if (const IGS_StorageItem* row = CursorRow()) {
    const int y = LinePosY(line);
    if (row->quantity > 1) {
      // Room for the longest case: 254 name characters, two brackets, ten digits and the
      // terminator make 267.
      char name[300];
      std::snprintf(name, sizeof(name), "%s(%d)", row->itemName, row->quantity);
      RowText(x_, y, name, 98, 1);
    } else {
      RowText(x_, y, row->itemName, 98, 1);
    }
    RowText(x_ + 102, y, row->periodText, 33, 4);
  }
  KitDraw().DisableAlphaBlend();
  return 1;
}

int CUIInGameShopListBox::HandleRowMouse(int line) {
  ClickRowUnlessSelected(line);
  return 1;
}

// ---- Package-check list ------------------------------------------------------

CUIPackCheckBuyingListBox::CUIPackCheckBuyingListBox() {
  visibleLines_ = 3;
  SetSize(180, 100);
  keyboardSelect_ = 1;
  thumbOnlyScrollBar_ = 1;
}

// Numbering starts over at 1 for the next list. The counter is shared by all package-check lists.
CUIPackCheckBuyingListBox::~CUIPackCheckBuyingListBox() { CheckBoxSequence = 0; }

void CUIPackCheckBuyingListBox::AddText(const IGS_SelectBuyItem* item) {
  if (item == nullptr) return;
  IGS_SelectBuyItem row;
  row.packageCode = item->packageCode;
  row.productCode = item->productCode;
  row.priceCode = item->priceCode;
  row.scriptValue = item->scriptValue;
  row.productValue = item->productValue;
  CopyText(row.itemName, item->itemName);
  CopyText(row.priceText, item->priceText);
  CopyText(row.periodText, item->periodText);
  CopyText(row.summaryText, item->summaryText);
  // The caller's check box is ignored: a row starts with a fresh one and the next id.
  row.checkBox = IGS_CheckBox{};
  row.checkBox.id = ++CheckBoxSequence;
  AppendShowTop(row);
}

int CUIPackCheckBuyingListBox::LinePosY(int line) { return (y_ - height_) + 33 * (ShownLines() - 1 - line) + 3; }

int CUIPackCheckBuyingListBox::CheckSelectionChanged() {
  const int line = GetSelectedLine();
  if (line == lastSelectedLine) return 0;
  lastSelectedLine = line;
  return 1;
}

void CUIPackCheckBuyingListBox::RenderBoxFrame() {
  KitDraw().EnableAlphaTest(true);
  if (DrawThumbOnlyScrollBar()) KitDraw().DisableAlphaBlend();
}

int CUIPackCheckBuyingListBox::RenderRow(int line) {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  const int ry = LinePosY(line);
  const bool selected = IsSelectedLine(line);
  if (selected)
    RenderListHighlightBar(static_cast<float>(x_ + 3), static_cast<float>(ry + 1),
                           static_cast<float>(width_) - thumbWidth_ + 1.0f, 27, 0.07f, 0.31f, 0.31f, 0.5f);
  IGS_SelectBuyItem* row = CursorRow();
  if (row != nullptr) {
    IGS_CheckBox& box = row->checkBox;
    // Only the selected row is checked, so the boxes act as a single choice. The rectangle is
    // valid for the row's position in this draw: a row at 303 puts the box top at 309 and its
    // bottom at 323.
    box.checked = selected ? 1 : 0;
    box.drawState = selected ? 1 : 0;
    box.left = x_ + 4;
    box.top = static_cast<int>(static_cast<float>(ry) + 6.6f);
    box.right = box.left + 14;
    box.bottom = static_cast<int>(static_cast<float>(ry) + 6.6f + 14.0f);

    const int32_t texture = GetListBoxTextures().packCheck;
    // The checked picture lies 15 texels below the unchecked one.
    const float cellRow = box.drawState == 1 && box.checked != 0 ? 15.0f : 0.0f;
    // A size of 1 keeps the divisions below valid when the texture is absent or has no size.
    float texW = 1.0f;
    float texH = 1.0f;
    if (texture >= 0) {
      const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().GetTexture(texture);
      if (entry != nullptr && entry->Width > 0 && entry->Height > 0) {
        texW = entry->Width;
        texH = entry->Height;
      }
    }
    draw.Bitmap(texture, static_cast<float>(box.left), static_cast<float>(box.top), 14, 14, 0.1f / texW,
                (cellRow + 0.1f) / texH, 13.8f / texW, 13.8f / texH, true, true, 0);

    IKitTextRenderer& renderer = KitText();
    renderer.SetFont(kKitFontBold);
    RowText(x_ + 23, ry + 5, row->itemName, 0, 1);
    // The font stays set in the renderer, so normal is restored for the summary and whatever is
    // drawn next.
    renderer.SetFont(kKitFontNormal);
    RowText(x_ + 23, ry + 17, row->summaryText, 0, 1);
  }
  draw.DisableAlphaBlend();
  return 1;
}

int CUIPackCheckBuyingListBox::HandleRowMouse(int line) {
  // The mouse test needs the same 33-unit row height that LinePosY uses.
  ClickRowUnlessSelected(line, 33);
  return 1;
}

}  // namespace qx::ui
