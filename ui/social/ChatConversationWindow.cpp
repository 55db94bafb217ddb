/*
 * Mirrors a chat room record into list boxes and feeds the typed line back to it. Each action pass
 * pulls title, lines and members through SyncWithRoom and compares them with what is already
 * shown. The record is looked up by window id at every use and may be null, so no pointer to it is
 * kept. Layout mode and member count together decide the columns; TogglePanel and SyncWithRoom set
 * the message list's width to match, then call Relayout. Init creates the input box, and the
 * methods that use it before then skip it.
 */
#include "ui/social/ChatConversationWindow.h"

#include <algorithm>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/TextInputBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/social/ChatRoomWindow.h"
#include "ui/social/FriendList.h"
#include "ui/social/SocialWindowSet.h"

namespace qx::ui::social {

namespace {

constexpr int kConversationPanelText = 993;
constexpr int kConversationPanelOpenText = 996;
constexpr int kConversationNativeLimit = 50;
constexpr int kConversationRelayoutMessage = 14;
constexpr int kConversationPanelWidth = 80;
constexpr int kConversationMaxWidth = 540;
constexpr uint8_t kConversationHiddenFriendState = 253;
constexpr int kConversationReadChars = 256;

int ConversationUtf8Bytes() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  // A missing language service and a size of zero or less both fall back to the default, because
  // Init divides by this result.
  const int bytes = language != nullptr ? language->GetUtf8Bytes() : text::kDefaultUtf8Bytes;
  return bytes > 0 ? bytes : text::kDefaultUtf8Bytes;
}

// TogglePanel divides by this value, so a scale that is not yet positive counts as 1.
float ConversationUiScale() { return KitScaleX() > 0.0f ? KitScaleX() : 1.0f; }

// The length is bounded by the array, since a name that fills it has no terminator.
std::string ConversationRowName(const GUILDLIST_TEXT& row) { return std::string(row.name, strnlen(row.name, sizeof(row.name))); }

}  // namespace

CUIChatConversationWindow::CUIChatConversationWindow(int kind) : kind_(kind), focusOnLayout_(kind == 1) {
  hasTextInput_ = true;
}

CUIChatConversationWindow::~CUIChatConversationWindow() { GetSocialWindows().CloseChatWindow(static_cast<int>(id_)); }

CUIChatWindow* CUIChatConversationWindow::Room() const { return GetSocialWindows().FindChatWindow(static_cast<int>(id_)); }

int CUIChatConversationWindow::MemberCount() const {
  const CUIChatWindow* room = Room();
  return room != nullptr ? static_cast<int>(room->Members().size()) : 0;
}

void CUIChatConversationWindow::Init(const char* title, uint32_t parentId) {
  CUIBaseWindow::Init(title, parentId);
  SetOptionFlags(kWindowAllOptions);
  SetPosition(50, 50);
  SetSize(250, 170);
  SetLimitSize(250, 150, 0, 0);
  GetSocialWindows().AdoptChatWindow(kind_, static_cast<int>(id_));
  // Converts the room's byte limit into characters. With 3 bytes a character, 150 / 3 gives 50 and
  // the box is given a limit of 49.
  const int limit = kRoomMessageBytes / ConversationUtf8Bytes();
  input_ = std::make_unique<CUITextInputBox>();
  input_->InitOnMainWindow(238, 14, kConversationNativeLimit, 0);
  input_->SetSize(180, 14);
  input_->SetFont(client::UiFontNormal);
  input_->SetTextColor(255, 255, 230, 210);
  input_->SetBackColor(0, 0, 0, 0);
  input_->SetTextLimit(limit - 1);
  input_->SetState(kTextBoxStateNormal);
  messages_.SetParentID(id_);
  messages_.SetArrangeType(2, 0, 16);
  messages_.SetResizeType(3, 0, -16);
  for (CUIChatPalListBox* list : {&members_, &friends_}) {
    list->SetParentID(id_);
    list->SetArrangeType(3, 75, 16);
    list->SetResizeType(2, 75, -16);
  }
  panelButton_.SetInfo(kChatPanelButton, text::GetGlobalText(kConversationPanelText).c_str());
  panelButton_.SetParentID(id_);
  panelButton_.SetSize(53, 13);
  panelButton_.SetArrangeType(3, 54, 14);
  inviteButton_.SetInfo(kChatInviteButton, text::GetGlobalText(kConversationPanelText).c_str());
  inviteButton_.SetParentID(id_);
  inviteButton_.SetSize(73, 13);
  inviteButton_.SetArrangeType(3, 74, 14);
  // Zero marks the width as not yet seen, so the first DoActionSub keeps the input size set above
  // and just records the window width.
  lastWidth_ = 0;
}

// The input box is not among the controls that get arrange messages, so its position is worked out
// here, 14 pixels above the client bottom. Layout, action and render all call this to keep it with
// the window.
void CUIChatConversationWindow::PlaceInput() {
  if (input_ != nullptr) input_->SetPosition(GetClientLeft(2), GetClientTop(GetClientHeight() - 14));
}

void CUIChatConversationWindow::Relayout() {
  for (CUIControl* control : std::initializer_list<CUIControl*>{&messages_, &members_, &friends_, &panelButton_, &inviteButton_})
    control->SendUIMessageDirect(kUIMessageArrange, 0, 0);
  for (int pass = 0; pass < 2; ++pass) {
    for (CUIControl* control : std::initializer_list<CUIControl*>{&messages_, &members_, &friends_})
      control->SendUIMessageDirect(kUIMessageResize, 0, 0);
  }
  for (CUIControl* control : std::initializer_list<CUIControl*>{&messages_, &members_, &friends_})
    control->SendUIMessageDirect(kConversationRelayoutMessage, 0, 0);
  PlaceInput();
  // A room the hero opened takes the keys; an invitation waits hidden.
  if (input_ != nullptr && focusOnLayout_ && GetState() == kWindowStateNormal) {
    // Cleared before the focus is given, so later layouts, such as a member joining or the panel
    // opening, do not take the keys again. A layout in another window state leaves the request
    // pending.
    focusOnLayout_ = false;
    input_->GiveFocus(false);
  }
}

void CUIChatConversationWindow::SyncWithRoom() {
  CUIChatWindow* room = Room();
  if (room == nullptr) return;
  SetTitle(room->Title().c_str());
  // While the partner is offline, Enter stays in the input line: nothing is sent.
  if (input_ != nullptr) input_->SetSubmitBlocked(room->PartnerOffline() ? 1 : 0);
  const std::vector<ChatRoomLine>& lines = room->Lines();
  // A record with fewer lines than were shown is read again from its first line.
  if (lines.size() < shownLines_) shownLines_ = 0;
  // Just the tail is added: with 5 lines shown and 7 in the record, indexes 5 and 6 are appended.
  if (lines.size() > shownLines_) {
    for (size_t i = shownLines_; i < lines.size(); ++i)
      messages_.AddText(lines[i].speaker.c_str(), lines[i].text.c_str(), lines[i].type, 0);
    shownLines_ = lines.size();
    ClientLogWrite("[FRIEND] room window %u shows %d lines\r\n", static_cast<unsigned>(id_), static_cast<int>(shownLines_));
  }
  std::vector<std::string> names;
  // Name and slot together form the comparison key, so a member who comes back under another slot
  // also refreshes the list.
  for (const ChatRoomMember& member : room->Members()) names.push_back(member.name + "/" + std::to_string(member.slot));
  if (names == shownMembers_) return;
  // Must be taken before shownMembers_ is replaced, as it tells whether the step between two and
  // three members was crossed.
  const bool wasCrowded = shownMembers_.size() > 2;
  shownMembers_ = names;
  members_.Clear();
  for (const ChatRoomMember& member : room->Members())
    members_.AddText(member.name.c_str(), static_cast<uint8_t>(member.slot), static_cast<uint8_t>(member.value));
  const bool crowded = names.size() > 2;
  if (crowded != wasCrowded) {
    // With one panel, going from 2 to 3 members narrows the messages by 80 for the member column,
    // and going back to 2 restores the full width. With two panels both columns are shown whatever
    // the count, so the width stays 160 narrower.
    const int narrowed = layout_ == kChatTwoPanels ? -2 * kConversationPanelWidth : (crowded ? -kConversationPanelWidth : 0);
    messages_.SetResizeType(3, narrowed, -16);
  }
  // The friends panel leaves out people already in the room, so a change of members changes its
  // rows too.
  if (layout_ == kChatTwoPanels) RefreshFriendPanel();
  Relayout();
}

void CUIChatConversationWindow::DoActionSub(int messageOnly) {
  SyncWithRoom();
  // The input line is resized when the window width has changed since the last pass, not on each
  // pass.
  if (lastWidth_ != 0 && lastWidth_ != width_ && input_ != nullptr) {
    // Each visible column costs its own width plus a 7 pixel gap. For a client width of 330 and
    // two columns of 75, the line gets 330 - 82 - 82 = 166.
    int inputWidth = GetClientWidth() - members_.GetWidth() - 7;
    if (layout_ == kChatTwoPanels) inputWidth -= friends_.GetWidth() + 7;
    input_->SetSize(std::max(inputWidth, 1), 14);
  }
  lastWidth_ = width_;
  panelButton_.DoAction(messageOnly);
  messages_.DoAction(messageOnly);
  members_.DoAction(messageOnly);
  friends_.DoAction(messageOnly);
  inviteButton_.DoAction(messageOnly);
  // A message-only pass ends here: the controls above have had their turn, but mouse and Enter are
  // left alone.
  if (messageOnly == 1 || input_ == nullptr) return;
  PlaceInput();
  input_->DoMouseAction();
  if (input_->HaveFocus() && input_->IsSubmitBlocked() == 0 && IsKeyPress(client::platform::VK_RETURN)) {
    SubmitTyped();
    // The Enter that sent the line does not open the chat input as well.
    GetKeyStateTable()[client::platform::VK_RETURN] = kKeyNone;
  }
}

bool CUIChatConversationWindow::TextInputHasFocus() const { return input_ != nullptr && input_->HaveFocus(); }

void CUIChatConversationWindow::SetTypedText(const std::string& text) {
  if (input_ != nullptr) input_->SetText(text.c_str());
}

std::string CUIChatConversationWindow::TypedText() const {
  if (input_ == nullptr) return {};
  // Zero-filled, so the string view below ends at once if nothing is written.
  char16_t wide[kConversationReadChars] = {};
  input_->GetTextW(wide, kConversationReadChars);
  std::string utf8;
  text::CLanguageService::ToMultiByte(utf8, std::u16string_view(wide), text::kDefaultCodePage);
  return utf8;
}

void CUIChatConversationWindow::SubmitTyped() {
  const std::string typed = TypedText();
  // The text is taken and the line emptied before the room is looked up, so the line also empties
  // when the record is gone.
  if (input_ != nullptr) input_->SetText("");
  CUIChatWindow* room = Room();
  if (room == nullptr) return;
  room->SubmitInput(typed);
  // SubmitInput can set the offline mark; syncing now brings it to the title and blocks the input
  // line without waiting for the next pass.
  SyncWithRoom();
}

// Rebuilds the rows from the friend list, then drops those whose server value is 253 or more and
// those already in the room. Without a room record just the first test applies.
void CUIChatConversationWindow::RefreshFriendPanel() {
  auto& rows = friends_.MutableRows();
  GetFriendList().CopyToListBox(rows, nullptr);
  const CUIChatWindow* room = Room();
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](const GUILDLIST_TEXT& row) {
                              if (row.server >= kConversationHiddenFriendState) return true;
                              if (room == nullptr) return false;
                              const std::string name = ConversationRowName(row);
                              return std::any_of(room->Members().begin(), room->Members().end(),
                                                 [&](const ChatRoomMember& m) { return SameFriendName(m.name, name); });
                            }),
             rows.end());
  // The old selection and scroll position referred to rows that may have moved or gone, so both
  // start again at the top.
  friends_.SetSelectedLine(0);
  friends_.Scroll(0);
}

void CUIChatConversationWindow::TogglePanel() {
  const float scale = ConversationUiScale();
  // The limit is divided by the UI scale: at 1.5, 540 becomes 360, and the two-panel layout adds
  // 80 to that.
  const int maxWidth = static_cast<int>(static_cast<float>(kConversationMaxWidth) / scale);
  if (layout_ == kChatOnePanel) {
    layout_ = kChatTwoPanels;
    // The window grows by exactly one column, so one at the 250 minimum becomes 330, which is the
    // new minimum. The other branch takes the same 80 off again.
    SetSize(width_ + kConversationPanelWidth, height_);
    SetLimitSize(330, 150, maxWidth + kConversationPanelWidth, 0);
    messages_.SetResizeType(3, -2 * kConversationPanelWidth, -16);
    members_.SetArrangeType(3, 155, 16);
    panelButton_.SetArrangeType(3, 134, 14);
    panelButton_.SetName(text::GetGlobalText(kConversationPanelOpenText).c_str());
    RefreshFriendPanel();
    const int screenWidth = static_cast<int>(client::GetScreenWidth());
    // Growing to the right can push the window past the screen edge. On a screen 640 wide, a
    // window at 400 with width 330 moves to 310; the left edge does not go below 0.
    if (x_ + width_ > screenWidth) SetPosition(std::max(screenWidth - width_, 0), y_);
  } else {
    layout_ = kChatOnePanel;
    SetSize(width_ - kConversationPanelWidth, height_);
    SetLimitSize(250, 150, maxWidth, 0);
    // The member column stays after the friends panel closes if the room has three or more people,
    // the same threshold as in SyncWithRoom and RenderSub.
    messages_.SetResizeType(3, MemberCount() >= 3 ? -kConversationPanelWidth : 0, -16);
    members_.SetArrangeType(3, 75, 16);
    panelButton_.SetArrangeType(3, 54, 14);
    panelButton_.SetName(text::GetGlobalText(kConversationPanelText).c_str());
  }
  Relayout();
}

// Passes the selected name on; whether the room can take another member is decided in
// InviteFriend.
void CUIChatConversationWindow::InviteSelected() {
  CUIChatWindow* room = Room();
  const GUILDLIST_TEXT* row = friends_.GetSelectedRow();
  if (room == nullptr || row == nullptr) return;
  room->InviteFriend(ConversationRowName(*row));
}

int CUIChatConversationWindow::HandleMessage() {
  switch (current_.id) {
    case kUIMessageRowDoubleClick:
      // With the friends panel closed there is nobody to invite, so the double click is taken
      // without effect.
      if (layout_ != kChatTwoPanels) return 1;
      audio::PlaySoundEffect(kWindowSound);
      InviteSelected();
      return 1;
    case kWindowMessageFocus:
      if (input_ != nullptr) input_->GiveFocus(false);
      ClientLogWrite("[FRIEND] room window %u in front at %d,%d size %d,%d\r\n", static_cast<unsigned>(id_), x_, y_, width_,
                     height_);
      return 1;
    case kUIMessageEnter: SubmitTyped(); return 1;
    case kUIMessageButtonClick:
      // While a social modal window is open, clicks on either button are consumed and do nothing.
      if (SocialModalWindowId != 0) return 1;
      if (current_.param1 == kChatPanelButton) TogglePanel();
      if (current_.param1 == kChatInviteButton && layout_ == kChatTwoPanels) InviteSelected();
      return 1;
    default: return 0;
  }
}

void CUIChatConversationWindow::RenderSub() {
  // During a drag the controls follow the window frame by frame here, without a full Relayout.
  // Resize messages go out just when the size itself is changing.
  if (state_ == kWindowStateMoving || state_ == kWindowStateResizing) {
    for (CUIControl* control : std::initializer_list<CUIControl*>{&messages_, &members_, &friends_, &panelButton_, &inviteButton_})
      control->SendUIMessageDirect(kUIMessageArrange, 0, 0);
    if (state_ == kWindowStateResizing) {
      for (CUIControl* control : std::initializer_list<CUIControl*>{&messages_, &members_, &friends_})
        control->SendUIMessageDirect(kUIMessageResize, 0, 0);
    }
  }
  // Counted from the room record rather than from shownMembers_, so the column follows the record
  // itself.
  const bool crowded = MemberCount() > 2;
  const float left = static_cast<float>(GetClientLeft(0));
  const float top = static_cast<float>(GetClientTop(0));
  const float width = static_cast<float>(GetClientWidth());
  const float height = static_cast<float>(GetClientHeight());
  messages_.Render();
  if (crowded || layout_ == kChatTwoPanels) members_.Render();
  if (layout_ == kChatTwoPanels) {
    friends_.Render();
    // The dividers stand one column apart, 160 and 80 pixels from the right edge, matching the
    // amounts taken off the message list.
    RenderFilledBox(left + width - 160, top, 1, height - 16, 106, 123, 136, 255);
  }
  if (crowded || layout_ == kChatTwoPanels) RenderFilledBox(left + width - 80, top, 1, height - 16, 106, 123, 136, 255);
  RenderFilledBox(left, top + height - 16, width, 1, 106, 123, 136, 255);
  // The strip must be filled before the button and the input line, which are drawn on top of it.
  RenderFilledBox(left, top + height - 15, width, 15, 8, 16, 26, 245);
  panelButton_.Render();
  if (input_ != nullptr) {
    PlaceInput();
    input_->Render();
  }
  if (layout_ == kChatTwoPanels) inviteButton_.Render();
}

}  // namespace qx::ui::social
