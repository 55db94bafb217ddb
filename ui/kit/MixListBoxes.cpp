/*
 * Supplies the frame, row drawing and row mouse handling of three lists built on one list
 * template. AddText fills the rows; RenderRow then draws the template's current row at the given
 * line. The socket and window lists answer a press by messaging their parent window. The unmix
 * list instead passes a double-clicked bundle to a hook, and also gets its row names through
 * hooks, each of which may be unset.
 */
#include "ui/kit/MixListBoxes.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "text/GlobalText.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

// Red sits in the lowest byte and alpha in the highest, so 230, 220, 200, 255 packs to 0xFFC8DCE6.
constexpr uint32_t MixRgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
constexpr uint32_t kMixRowText = MixRgba(230, 220, 200, 255);
constexpr uint32_t kMixSelectedText = MixRgba(255, 235, 185, 255);
constexpr uint32_t kMixBlackText = MixRgba(0, 0, 0, 255);
constexpr int kWindowListClickMessage = 13;

// The dark box around the list, then opaque white again.
void DrawDarkListBox(int x, int y, int width, int height) {
  RenderDarkListBox(x, y, width, height);
  KitDraw().EnableAlphaTestWhite();
}

// Sets both colours on every call because the renderer is shared and may still hold those of the
// previous text.
void MixRowText(int x, int y, const char* text, uint32_t colour) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetTextColor(colour);
  renderer.SetBgColor(0);
  renderer.RenderText(x, y, text, 0, 0, 1);
}

// The socket and window lists' selection bar, brighter while the list has
// the focus; answers the colour of the row's text.
template <typename Bar>
uint32_t PlainRowSelection(bool selected, bool focused, Bar bar) {
  if (!selected) return kMixRowText;
  if (focused)
    bar(0.12f, 0.32f, 0.48f, 0.95f);
  else
    bar(0.1f, 0.25f, 0.38f, 0.9f);
  return kMixSelectedText;
}

}  // namespace

// ---- Socket list -------------------------------------------------------------

CUISocketListBox::CUISocketListBox() {
  visibleLines_ = 6;
  SetPosition(275, 360);
  SetSize(160, 65);
  keyboardSelect_ = 1;
  thumbOnlyScrollBar_ = 1;
  keepLastLineOnResize_ = 1;
}

void CUISocketListBox::AddText(int slotIndex, const char* text) {
  _SOCKETLIST_TEXT row;
  row.slotIndex = slotIndex;
  CopyListText(row.text, sizeof(row.text), text);
  AppendShowNewest(row);
}

void CUISocketListBox::RemoveText(int slotIndex) {
  // Matches the slot number given to AddText, not the row's place in the list.
  RemoveRowByKey([](const _SOCKETLIST_TEXT& row) { return row.slotIndex; }, slotIndex);
}

void CUISocketListBox::RenderBoxFrame() {
  DrawDarkListBox(x_, y_, width_, height_);
  const int look = GetHudLook();
  if (look == 1 || look == 2) {
    // y_ is the bottom edge, so the top is found by subtracting the height. With the constructor's
    // 275, 360 and 160 x 65, the frame starts at 274, 294 and measures 161 x 67.
    if (const auto& framed = GetClassicListHooks().framedBox) framed(x_ - 1, y_ - height_ - 1, width_ + 1, height_ + 2, 2);
  }
  DrawThumbOnlyScrollBarAlways();
}

int CUISocketListBox::RenderRow(int line) {
  const _SOCKETLIST_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  // Alpha testing goes on before the bar and text are drawn, and DisableAlphaBlend ends the row's
  // drawing.
  KitDraw().EnableAlphaTest(true);
  const uint32_t colour = PlainRowSelection(IsSelectedLine(line), FocusedControlId == id_,
                                            [&](float r, float g, float b, float a) { HighlightLine(line, r, g, b, a); });
  MixRowText(x_ + 8, LinePosY(line), row->text, colour);
  KitDraw().DisableAlphaBlend();
  return 1;
}

int CUISocketListBox::HandleRowMouse(int line) {
  if (!MouseOnLine(line) || !listinput::LeftPress()) return 1;
  // ClickRow runs before the message goes out, so the list has dealt with the click when the
  // parent hears of it. The message carries the list's id, not the row.
  ClickRow(line);
  CUIWindowMgr::SendToWindow(parentId_, kWindowListClickMessage, static_cast<int>(id_), 0);
  return 1;
}

// ---- Gem unmix list ----------------------------------------------------------

CUIUnmixgemList::CUIUnmixgemList() {
  visibleLines_ = 8;
  SetPosition(0, 0);
  SetSize(180, 109);
  keyboardSelect_ = 1;
}

void CUIUnmixgemList::AddText(unsigned position, int level) {
  // The unsigned compare also turns away negative positions: -1 arrives as a huge number, far
  // above 192.
  if (position > static_cast<unsigned>(kUnmixLastPosition)) return;
  const auto samePosition = [position](const _UNMIX_TEXT& row) {
    return static_cast<unsigned>(row.position) == position;
  };
  // A position already listed is left alone, and its row keeps the level it had.
  if (std::any_of(rows_.begin(), rows_.end(), samePosition)) return;
  _UNMIX_TEXT row;
  row.position = static_cast<int32_t>(position);
  row.level = static_cast<int8_t>(level);
  rows_.push_front(row);
  TrimToMaxRows();
  SetSelectedLine(0);
  const int count = GetLineCount();
  // Keeps the view filled as rows are added. With 8 visible lines, a ninth row moves the start
  // from 0 to 1, which still shows 8; a start that reached 2 would show only 7 and is set back to
  // 9 - 8 = 1.
  if (count > visibleLines_) ++renderStart_;
  if (count >= visibleLines_ && count - renderStart_ < visibleLines_) renderStart_ = count - visibleLines_;
  // Rows are stored with the highest position first. Positions 12, 40 and 7 become 40, 12, 7,
  // which read from the top as 7, 12, 40.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const _UNMIX_TEXT& a, const _UNMIX_TEXT& b) { return a.position > b.position; });
}

void CUIUnmixgemList::RenderBoxFrame() {
  DrawDarkListBox(x_, y_, width_, height_);
  DrawClassicScrollBar(true);
}

int CUIUnmixgemList::RenderRow(int line) {
  const _UNMIX_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  uint32_t colour = kMixRowText;
  if (IsSelectedLine(line)) {
    draw.SetColor(1.0f, 1.0f, 1.0f, 0.5f);
    // The bar stops at the scroll bar: a width of 180 with a thumb of 13 gives 180 - 13 + 1 = 168.
    draw.ColorRect(static_cast<float>(x_), static_cast<float>(LinePosY(line) - 3),
                   static_cast<float>(width_) - thumbWidth_ + 1.0f, 13.0f, 0.0f, 0, true);
    // Opaque white must return before the text, or the half-transparent colour would carry over to
    // later drawing.
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    colour = kMixBlackText;
  }
  std::string shown;
  const ClassicListHooks& hooks = GetClassicListHooks();
  // The row stores only a position, so the item there is looked up at each draw. A negative type,
  // or no hook, leaves the text empty.
  const int type = hooks.inventoryItemType ? hooks.inventoryItemType(row->position) : -1;
  if (type >= 0) {
    const int bundle = hooks.gemBundleIndex ? hooks.gemBundleIndex(type) : 0;
    const int nameText = hooks.jewelNameText ? hooks.jewelNameText(bundle) : 0;
    char bundleText[320];
    // A level stands for ten gems more than the one below: level 0 shows 10, level 2 shows 30.
    std::snprintf(bundleText, sizeof(bundleText), "%s,  %d", text::GetGlobalText(nameText).c_str(),
                  (row->level + 1) * 10);
    shown = bundleText;
  }
  MixRowText(x_ + 6, LinePosY(line), shown.c_str(), colour);
  draw.DisableAlphaBlend();
  return 1;
}

int CUIUnmixgemList::HandleRowMouse(int line) {
  if (!MouseOnLine(line)) return 1;
  if (listinput::LeftPress()) ClickRow(line);
  if (listinput::LeftDoubleClick()) {
    // The line under the pointer is selected first because GetSelectedRow reads the selection, not
    // the line passed in.
    SetSelectedLine(LineNumber(line));
    const _UNMIX_TEXT* row = GetSelectedRow();
    if (row != nullptr && row->level != -1 && row->position >= 1 && row->position <= 191) {
      if (const auto& select = GetClassicListHooks().selectGemBundleForUnmix) select(row->position, row->level);
    }
    // Cleared even when the row did not qualify, so the same double click is not acted on again.
    listinput::ClearLeftDoubleClick();
  }
  return 1;
}

CUIUnmixgemList& GetUnmixGemList() {
  // Built on the first call and kept until the process ends, so its rows outlast any window that
  // shows them.
  static CUIUnmixgemList list;
  return list;
}

// ---- Window list -------------------------------------------------------------

CUIWindowListBox::CUIWindowListBox() {
  // Unlike the two lists above, this one sets no position or size here.
  visibleLines_ = 6;
  keyboardSelect_ = 1;
}

void CUIWindowListBox::AddText(int windowId, const char* title, int value) {
  WINDOWLIST_TEXT row;
  row.windowId = windowId;
  CopyListText(row.title, sizeof(row.title), title);
  row.value = value;
  AppendShowNewest(row);
}

void CUIWindowListBox::RemoveText(int windowId) {
  // Matches on the window id, so equal titles do not matter.
  RemoveRowByKey([](const WINDOWLIST_TEXT& row) { return row.windowId; }, windowId);
}

void CUIWindowListBox::RenderBoxFrame() { DrawClassicScrollBar(); }

int CUIWindowListBox::RenderRow(int line) {
  const WINDOWLIST_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  KitDraw().EnableAlphaTest(true);
  const uint32_t colour = PlainRowSelection(IsSelectedLine(line), FocusedControlId == id_,
                                            [&](float r, float g, float b, float a) { HighlightLine(line, r, g, b, a); });
  MixRowText(x_ + 8, LinePosY(line), row->title, colour);
  KitDraw().DisableAlphaBlend();
  return 1;
}

int CUIWindowListBox::HandleRowMouse(int line) {
  if (!MouseOnLine(line) || !listinput::LeftPress()) return 1;
  ClickRow(line);
  // The parent learns which list was pressed from the id and has to ask that list for the row.
  CUIWindowMgr::SendToWindow(parentId_, kWindowListClickMessage, static_cast<int>(id_), 0);
  return 1;
}

}  // namespace qx::ui
