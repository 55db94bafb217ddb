#include "ui/social/LetterBoxTab.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ClassicButton.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/LetterActions.h"
#include "ui/social/LetterButtonHeight.h"
#include "ui/social/LetterStore.h"
#include "ui/social/LetterWriteWindow.h"

namespace qx::ui::social {

namespace {

constexpr int kLetterBoxSound = 25;
constexpr int kLetterBoxSenderText = 1028;
constexpr int kLetterBoxDateText = 1029;
constexpr int kLetterBoxSubjectText = 1030;
constexpr int kLetterBoxDeleteQuestionText = 1017;
constexpr int kLetterBoxNothingCheckedText = 1031;
constexpr int kLetterBoxSenderColumn = 78;
constexpr int kLetterBoxDateColumn = 64;
constexpr int kLetterBoxHeaderHeight = 19;
constexpr int kLetterBoxRelayoutMessage = 14;
// Packed with 230 in the lowest byte and 255 in the highest, which makes 0xFFC8DCE6.
constexpr uint32_t kLetterBoxHeaderColour = 230 | 220 << 8 | 200 << 16 | 255u << 24;
// The order is that of the command ids 1 to 4 (write, read, reply, delete), because Init gives
// button i the id i + 1. Moving a text here puts it on another command.
constexpr int kLetterBoxButtonTexts[4] = {1015, 1027, 1010, 1011};

bool LetterBoxMouseIn(int x, int y, int w, int h) { return CheckMouseInRectEx(x, y, w, h, 1) == 1; }

// Cuts the text to size - 1 bytes and ends it with a zero, so a 10-byte field keeps 9 bytes of a
// longer text. The size must be at least 1: it is unsigned, and size - 1 would wrap at 0.
void CopyLetterField(char* out, size_t size, const std::string& text) {
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// Null when there is no manager, no friend window id, or no window of that class under the id, so
// the caller has to test the result.
CUIFriendWindow* LetterBoxFriendWindow() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager == nullptr || manager->FriendWindowId() == 0) return nullptr;
  return dynamic_cast<CUIFriendWindow*>(manager->FindWindow(manager->FriendWindowId()));
}

}  // namespace

void CUILetterBoxTabWindow::Init(const char* title, uint32_t parentId) {
  CUIBaseWindow::Init(title, parentId);
  SetOptionFlags(0);
  SetSize(250, 170);
  SetLimitSize(250, 150, 0, 0);
  list_.SetParentID(id_);
  // The buttons are as high as the font's line and a margin above and below
  // it; the list ends above them.
  const int buttonHeight = LetterButtonHeight();
  // LetterButtonHeight is never below 14, so the difference only adds room. A height of 14 gives
  // offsets 22 and -39, a height of 18 gives 26 and -43; both must change together or the list and
  // the buttons would overlap or part.
  list_.SetArrangeType(2, 0, 22 + (buttonHeight - 14));
  list_.SetResizeType(3, 0, -39 - (buttonHeight - 14));
  list_.SetSenderColumnWidth(kLetterBoxSenderColumn);
  list_.SetDateColumnWidth(kLetterBoxDateColumn);
  // Each button is 50 units wide, or its caption's width and a margin where
  // the font makes the caption wider; the next one follows a unit after it.
  int left = 2;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    CUIButton& button = buttons_[i];
    const std::string caption = text::GetGlobalText(kLetterBoxButtonTexts[i]);
    button.SetInfo(static_cast<int>(i) + 1, caption.c_str());
    button.SetParentID(id_);
    button.SetArrangeType(2, left, buttonHeight + 3);
    // The extent is divided by the horizontal scale to get UI units, then rounded. A caption of 78
    // at scale 1.5 is 52 units and makes a 60 unit button, so the next one moves from 2 to 63; a
    // 30 unit caption stays at the minimum of 50.
    const float captionWidth = static_cast<float>(KitText().GetTextExtentPoint(caption.c_str()).cx) / KitScaleX();
    const int width = std::max(50, static_cast<int>(captionWidth + 0.5f) + 8);
    button.SetSize(width, buttonHeight);
    left += width + 1;
  }
  RefreshList();
}

void CUILetterBoxTabWindow::Relayout() {
  for (CUIButton& button : buttons_) button.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  list_.SendUIMessage(kUIMessageArrange, 0, 0);
  list_.SendUIMessage(kUIMessageResize, 0, 0);
  list_.SendUIMessage(kUIMessageResize, 0, 0);
  list_.SendUIMessage(kLetterBoxRelayoutMessage, 0, 0);
  list_.DoAction(1);
}

void CUILetterBoxTabWindow::DoActionSub(int messageOnly) {
  list_.DoAction(messageOnly);
  for (CUIButton& button : buttons_) button.DoAction(messageOnly);
}

int CUILetterBoxTabWindow::SenderColumnX() const { return GetClientLeft(0) + list_.FirstColumnX(); }
// Each column starts where the one before it ends, so a width set on the list moves the later
// columns too. With the widths from Init, the date starts 78 units after the sender and the
// subject 142 after it.
int CUILetterBoxTabWindow::DateColumnX() const { return SenderColumnX() + list_.SenderColumnWidth(); }
int CUILetterBoxTabWindow::SubjectColumnX() const { return DateColumnX() + list_.DateColumnWidth(); }

void CUILetterBoxTabWindow::RenderSub() {
  // The children hold their own positions, so they are placed again in each frame of a move or
  // resize, before the list's height is read below. The list's size only needs work while
  // resizing.
  if (state_ == kWindowStateMoving || state_ == kWindowStateResizing) {
    list_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
    if (state_ == kWindowStateResizing) list_.SendUIMessageDirect(kUIMessageResize, 0, 0);
    for (CUIButton& button : buttons_) button.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  }
  // From the top down: a header band of 16 units, a line of 1, the list, another line at
  // listHeight + 17, and the button area from listHeight + 18 to the bottom. A list 100 high puts
  // that second line at 117 and the button area at 118.
  const int listHeight = list_.GetHeight();
  const int below = GetClientTop(listHeight + 18);
  const float left = static_cast<float>(GetClientLeft(0));
  const float width = static_cast<float>(GetClientWidth());
  RenderFilledBox(left, static_cast<float>(below), width, static_cast<float>(GetClientTop(GetClientHeight()) - below), 8, 16,
                  26, 245);
  list_.Render();
  for (CUIButton& button : buttons_) button.Render();

  RenderFilledBox(left, static_cast<float>(GetClientTop(0)), width, 16, 25, 55, 80, 255);
  RenderFilledBox(left, static_cast<float>(GetClientTop(16)), width, 1, 106, 123, 136, 255);
  RenderFilledBox(left, static_cast<float>(GetClientTop(listHeight + 17)), width, 1, 106, 123, 136, 255);
  const int columns[3] = {SenderColumnX(), DateColumnX(), SubjectColumnX()};
  for (const int x : columns)
    RenderFilledBox(static_cast<float>(x), static_cast<float>(GetClientTop(3)), 1, 10, 106, 123, 136, 255);
  RenderCheckBox(GetClientLeft(1), GetClientTop(4), selectAll_);

  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  const int captions[3] = {kLetterBoxSenderText, kLetterBoxDateText, kLetterBoxSubjectText};
  // The subject column has no width of its own: it takes what is left up to the client area's
  // right edge, as its click zone does.
  const int widths[3] = {list_.SenderColumnWidth(), list_.DateColumnWidth(), GetClientLeft(GetClientWidth()) - columns[2]};
  for (int i = 0; i < 3; ++i) {
    const bool over = LetterBoxMouseIn(columns[i], GetClientTop(0), widths[i], kLetterBoxHeaderHeight);
    text.SetTextColor(over ? 0xFFFFFFFFu : kLetterBoxHeaderColour);
    text.RenderText(columns[i] + 4, GetClientTop(3), text::GetGlobalText(captions[i]).c_str(), 0, 0, 0);
  }
}

void CUILetterBoxTabWindow::DoMouseActionSub() {
  const int top = GetClientTop(0);
  const int left = GetClientLeft(0);
  // The header's zones: the select-all box (0), then the sort of each column.
  constexpr int kSelectAllZone = 0;
  int kind = -1, zone = -1;
  // The first match wins. The unread-first zone also starts at the left edge, so it gets only the
  // part beyond the 10 units of the select-all box.
  if (LetterBoxMouseIn(left, top, 10, kLetterBoxHeaderHeight)) zone = kSelectAllZone;
  else if (LetterBoxMouseIn(left, top, list_.FirstColumnX(), kLetterBoxHeaderHeight)) kind = kSortLettersUnreadFirst;
  else if (LetterBoxMouseIn(SenderColumnX(), top, list_.SenderColumnWidth(), kLetterBoxHeaderHeight)) kind = kSortLettersBySender;
  else if (LetterBoxMouseIn(DateColumnX(), top, list_.DateColumnWidth(), kLetterBoxHeaderHeight)) kind = kSortLettersNewestFirst;
  else if (LetterBoxMouseIn(SubjectColumnX(), top, GetClientLeft(GetClientWidth()) - SubjectColumnX(), kLetterBoxHeaderHeight))
    kind = kSortLettersBySubject;
  // Adding 1 keeps the sort zones apart from the select-all zone 0: sort kind 2 becomes zone 3.
  if (kind >= 0) zone = 1 + kind;
  // A zone clicks on the release of a press that began on it, whether the
  // two come in one frame or the button was held.
  const int clicked = headerArm_.Update(zone < 0 ? LeftClickZoneArm::kNoZone : zone);
  // Update has already run with kNoZone by now, so the arm also hears of frames with the mouse off
  // the header. The button flags are left as they are, for the list and the buttons.
  if (zone < 0) return;
  // A press or release on the header is the header's: the list under it never sees it.
  client::LeftButtonPressed = client::LeftButtonReleased = client::LeftButtonDown = 0;
  if (clicked != zone) return;
  if (zone == kSelectAllZone) {
    // The marks are not toggled while a modal window is up, because the answer to the delete
    // question gathers the rows checked at that moment.
    if (SocialModalWindowId != 0) return;
    audio::PlaySoundEffect(kLetterBoxSound);
    SelectAll(selectAll_ == 1 ? 0 : 1);
    return;
  }
  LetterStore& store = GetLetterList();
  // A second click on the column already sorted by does nothing; it does not reverse the order.
  if (kind == store.SortMode()) return;
  audio::PlaySoundEffect(kLetterBoxSound);
  store.SortLetters(kind);
  RefreshList();
}

const LETTERLIST_TEXT* CUILetterBoxTabWindow::SelectedLetter() { return list_.GetSelectedRow(); }

// The row index is turned into a line counted from 1. An id not in the list leaves 0, which clears
// the selection.
void CUILetterBoxTabWindow::SelectLetter(uint16_t letterId) {
  int line = 0;
  const CUILetterListBox::Store& rows = list_.Rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == letterId) line = static_cast<int>(i) + 1;
  list_.SetSelectedLine(line);
}

void CUILetterBoxTabWindow::SelectAll(int flag) {
  selectAll_ = flag == 1 ? 1 : 0;
  list_.SelectAll(selectAll_);
}

// Rebuilds every row, then puts back the selection by letter id, not by line, since a sort or a
// delete may have moved the letter.
void CUILetterBoxTabWindow::RefreshList() {
  const LETTERLIST_TEXT* selected = list_.GetSelectedRow();
  // The id is taken before the rows are cleared, because the pointer leads into those rows. -1
  // stands for no selection.
  const int selectedId = selected != nullptr ? selected->id : -1;
  const int start = list_.RenderStart();
  CUILetterListBox::Store& rows = list_.MutableRows();
  rows.clear();
  int line = 0;
  for (const LetterStoreHeader& header : GetLetterList().Letters()) {
    LETTERLIST_TEXT row;
    row.id = header.id;
    CopyLetterField(row.sender, sizeof(row.sender), header.sender);
    CopyLetterField(row.subject, sizeof(row.subject), header.subject);
    CopyLetterField(row.date, sizeof(row.date), header.date);
    CopyLetterField(row.time, sizeof(row.time), header.time);
    row.read = header.read;
    rows.push_back(row);
    // After push_back the size is the new row's own line number, counted from 1.
    if (header.id == selectedId) line = static_cast<int>(rows.size());
  }
  list_.SetSelectedLine(line);
  // Keeps the scroll position if the shorter list still allows it: start 12 with 15 lines and 5
  // visible becomes 10. The inner max keeps the upper bound at 0 when all lines fit, as std::clamp
  // needs an upper bound not below the lower one.
  list_.SetRenderStart(std::clamp(start, 0, std::max(list_.GetLineCount() - list_.GetVisibleLines(), 0)));
  selectAll_ = 0;
}

void CUILetterBoxTabWindow::OnCommand(int button) {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  // No command runs while a modal window is up, so a second question cannot be opened from here
  // over the first.
  if (manager == nullptr || SocialModalWindowId != 0) return;
  switch (button) {
    case kLetterBoxWriteButton: OpenLetterWriteWindow("", ""); return;
    case kLetterBoxReplyButton:
      // Reply and read take the one selected row and do nothing without it, while delete works on
      // the checked rows.
      if (const LETTERLIST_TEXT* letter = SelectedLetter())
        OpenLetterWriteWindow(std::string(letter->sender, strnlen(letter->sender, sizeof(letter->sender))),
                              std::string(letter->subject, strnlen(letter->subject, sizeof(letter->subject))));
      return;
    case kLetterBoxReadButton:
      if (const LETTERLIST_TEXT* letter = SelectedLetter()) OpenLetter(static_cast<uint16_t>(letter->id));
      return;
    case kLetterBoxDeleteButton:
      if (list_.HasSelectedRow() == 1) {
        // Passing id_ ties the question to this tab; nothing is deleted until HandleMessage gets
        // the answer.
        manager->AddWindow(kWindowKindModalQuestion, -1, -1, text::GetGlobalText(kLetterBoxDeleteQuestionText).c_str(), id_, 0);
      } else {
        manager->AddWindow(kWindowKindModalNotice, -1, -1, text::GetGlobalText(kLetterBoxNothingCheckedText).c_str(), id_, 0);
      }
      return;
    default: return;
  }
}

int CUILetterBoxTabWindow::HandleMessage() {
  switch (current_.id) {
    case kUIMessageButtonClick: OnCommand(current_.param1); return 1;
    case kUIMessageRowDoubleClick: OnCommand(kLetterBoxReadButton); return 1;
    case kWindowMessageQuestionAnswered: {
      // An answer other than 1 still counts as handled, but leaves the letters and their marks
      // alone.
      if (current_.param2 != 1) return 1;
      std::deque<LETTERLIST_TEXT*> checked;
      list_.CollectSelectedRows(checked);
      // The ids are copied out so that DeleteLetters gets no pointers into the rows, which end
      // when RefreshList clears them.
      std::vector<uint16_t> ids;
      for (const LETTERLIST_TEXT* row : checked) ids.push_back(static_cast<uint16_t>(row->id));
      DeleteLetters(ids);
      return 1;
    }
    default: return 0;
  }
}

void RefreshFriendWindowLetters() {
  if (CUIFriendWindow* window = LetterBoxFriendWindow()) window->LettersTab().RefreshList();
}

}  // namespace qx::ui::social
