/*
 * Shows the hero's quests and the quest text lines in two scrolling lists. New rows go in at the
 * front of rows_. In the first list a click moves the selection and reports it through the hooks;
 * in the second the selection is cleared on each update, set again from the mouse position and
 * read after the rows to show an item tooltip.
 */
#include "ui/kit/QuestListBoxes.h"

#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr uint32_t kQuestTitleColour = 0xFFD2E6FFu;  // (255, 230, 210, 255)
constexpr int kQuestClickSound = 25;

int QuestListWidth() {
  // The constructors read this once, so a later change of look does not by itself resize an
  // existing list.
  const int look = GetHudLook();
  return look == 1 || look == 2 ? 162 : 174;
}

}  // namespace

// ---- Current quests -----------------------------------------------------------

CUICurQuestListBox::CUICurQuestListBox() {
  visibleLines_ = 8;
  SetSize(QuestListWidth(), 105);
  keyboardSelect_ = 1;
  thumbOnlyScrollBar_ = 1;
}

void CUICurQuestListBox::AddText(int questIndex, const char* title) {
  SCurQuestItem row;
  row.questIndex = questIndex;
  CopyListText(row.title, sizeof(row.title), title);
  rows_.push_front(row);
  SendUIMessageDirect(kListMessageGoToEnd, 0, 0);
  SetSelectedLine(0);
}

void CUICurQuestListBox::RemoveText(int questIndex) {
  RemoveRowByKey([](const SCurQuestItem& row) { return row.questIndex; }, questIndex);
}

void CUICurQuestListBox::RenderBoxFrame() { DrawThumbOnlyScrollBar(); }

int CUICurQuestListBox::RenderRow(int line) {
  const SCurQuestItem* row = CursorRow();
  if (row == nullptr) return 1;
  KitDraw().EnableAlphaTest(true);
  if (IsSelectedLine(line)) HighlightLine(line, 0.5f, 0.7f, 0.3f, 0.5f);
  IKitTextRenderer& renderer = KitText();
  renderer.SetTextColor(kQuestTitleColour);
  renderer.SetBgColor(0);
  renderer.RenderText(x_ + 5, LinePosY(line), row->title, 0, 0, 1);
  return 1;
}

int CUICurQuestListBox::HandleRowMouse(int line) {
  if (!MouseOnLine(line) || !listinput::LeftPress()) return 1;
  // The press is used up before the selection test, so clicking the row that is already selected
  // does not repeat the server request or leave the press for another reader.
  listinput::ClearLeftPress();
  if (IsSelectedLine(line)) return 1;
  listinput::PlaySound(kQuestClickSound);
  SetSelectedLine(LineNumber(line));
  // The clicked row's flag flips only when the selection moves to it.
  if (SCurQuestItem* clicked = CursorRow()) clicked->selected = clicked->selected == 1 ? 0 : 1;
  // Read after SetSelectedLine, so this is the new selection. If it is null, the open button is
  // disabled and no request goes out. Each hook may be unset and is tested before its call.
  const SCurQuestItem* row = GetSelectedRow();
  const ClassicListHooks& hooks = GetClassicListHooks();
  const bool byEtc = row != nullptr && hooks.isQuestByEtc && hooks.isQuestByEtc(row->questIndex);
  if (hooks.setQuestOpenButtonEnabled) hooks.setQuestOpenButtonEnabled(byEtc);
  if (hooks.setQuestGiveUpButtonEnabled) hooks.setQuestGiveUpButtonEnabled(true);
  if (hooks.refreshQuestContents) hooks.refreshQuestContents();
  if (row != nullptr && hooks.sendRequestQuestDetail) hooks.sendRequestQuestDetail(row->questIndex);
  return 1;
}

// ---- Quest text lines ---------------------------------------------------------

CUIQuestContentsListBox::CUIQuestContentsListBox() {
  visibleLines_ = 16;
  SetSize(QuestListWidth(), 208);
  keyboardSelect_ = 0;
  thumbOnlyScrollBar_ = 1;
}

void CUIQuestContentsListBox::AddRow(const SQuestContents& row) {
  rows_.push_front(row);
  SendUIMessageDirect(kListMessageGoToEnd, 0, 0);
}

void CUIQuestContentsListBox::AddText(const SRequestRewardText* line, int alignment) {
  if (line == nullptr) return;
  SQuestContents row;
  row.font = line->font;
  row.colour = line->colour;
  row.alignment = alignment;
  CopyListText(row.text, sizeof(row.text), line->text);
  row.requestFlag = line->requestFlag;
  row.kind = line->kind;
  row.index = line->index;
  // Only the pointer is copied, so the item record has to outlive this row.
  row.item = line->item;
  AddRow(row);
}

void CUIQuestContentsListBox::AddText(const void* font, uint32_t colour, int alignment, const char* text) {
  // kind stays 0 and item null, so a line added this way never shows a tooltip.
  SQuestContents row;
  row.font = font;
  row.colour = colour;
  row.alignment = alignment;
  CopyListText(row.text, sizeof(row.text), text);
  AddRow(row);
}

void CUIQuestContentsListBox::DoActionSub(int /*messageOnly*/) { SetSelectedLine(0); }

void CUIQuestContentsListBox::RenderBoxFrame() { DrawThumbOnlyScrollBar(); }

int CUIQuestContentsListBox::RenderRow(int line) {
  const SQuestContents* row = CursorRow();
  if (row == nullptr) return 1;
  KitDraw().EnableAlphaTest(true);
  IKitTextRenderer& renderer = KitText();
  renderer.SetFontHandle(row->font);
  renderer.SetTextColor(row->colour);
  renderer.SetBgColor(0);
  // Unlike the quest titles, which pass 0, these lines pass a box width for their alignment: 156
  // in a 174-wide list.
  renderer.RenderText(x_ + 5, LinePosY(line), row->text, width_ - 18, 0, row->alignment);
  return 1;
}

int CUIQuestContentsListBox::HandleRowMouse(int line) {
  // Hovering is enough here: no press is needed, and none is consumed.
  if (MouseOnLine(line)) SetSelectedLine(LineNumber(line));
  return 1;
}

void CUIQuestContentsListBox::RenderAfterRows() {
  const SQuestContents* row = GetSelectedRow();
  if (row == nullptr || row->kind != kQuestItemLine) return;
  if (const auto& tooltip = GetClassicListHooks().renderItemTooltip)
    tooltip(x_ + width_ / 2, LinePosY(GetSelectedLine()), row->item);
}

}  // namespace qx::ui
