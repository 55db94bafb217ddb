/*
 * Draws the friend window and turns clicks on its tab strip, column headers and buttons into list
 * changes, requests to the server or further windows. The outer window holds all three tabs for
 * its whole life, but passes actions and drawing to the current one. The friends tab shows a copy
 * of the shared friend list, so RefreshList must run after that list changes. Questions and text
 * inputs are opened with the asking window's id as parent, and their answers are handled later in
 * HandleMessage, not where the window was opened.
 */
#include "ui/social/FriendWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/InputState.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/FriendMenu.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/social/FriendList.h"
#include "ui/social/LetterWriteWindow.h"

namespace qx::ui::social {

namespace {

constexpr int kFriendWindowSound = 25;
constexpr int kFriendWinNameHeaderText = 1021;
constexpr int kFriendWinStateHeaderText = 1022;
constexpr int kFriendWinAddFriendCaptionText = 1023;
constexpr int kFriendWinRemoveFriendQuestionText = 1024;
constexpr int kFriendWinLetterButtonText = 1015;
constexpr int kFriendWinRefuseChatQuestionText = 1036;
constexpr int kFriendWinTabCellWidth = 80;
constexpr int kFriendWinTabCellHeight = 19;
constexpr int kFriendWinListRelayoutMessage = 14;
// The highest state byte a friend may have for the chat button to work: 252 passes, 253 to 255 do
// nothing.
constexpr uint8_t kFriendWinHighestChatState = 252;
// Colours are packed with red in the lowest byte, then green, blue and alpha, so the alpha of 255
// needs the unsigned shift into the top byte.
constexpr uint32_t kFriendWinHeaderColour = 230 | 220 << 8 | 200 << 16 | 255u << 24;
constexpr uint32_t kFriendWinCaptionColour = 241 | 237 << 8 | 228 << 16 | 255u << 24;

const char* const kFriendWinTabTitles[3] = {"Amigos", "Cartas / ofertas", "Conversas"};
const char* const kFriendWinButtonCaptions[3] = {"Adicionar", "Remover", "Conversar"};

bool FriendWindowFrameImage() {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_COLLECTIONS_UI);
  // An entry can exist without a texture behind it; that counts as not loaded, and the cells are
  // then drawn as filled boxes.
  return entry != nullptr && entry->GlTexture != 0;
}

bool FriendWindowMouseIn(int x, int y, int w, int h) { return CheckMouseInRectEx(x, y, w, h, 1) == 1; }

// A cell of the tab strip or a header band: the frame image's lit or plain
// button look when it is loaded, else a filled box.
void RenderFriendCell(int x, int y, int w, int h, bool lit) {
  if (FriendWindowFrameImage()) {
    // The tab drawn before the strip leaves its own blend state behind; the
    // face is drawn with the image's alpha whichever tab that was.
    KitDraw().EnableAlphaTest(true);
    KitDraw().SetColor(1, 1, 1, 1);
    RenderImageScaled(assets::BITMAP_COLLECTIONS_UI, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                      static_cast<float>(h), 1110, lit ? 180.0f : 260.0f, 154, 38);
  } else if (lit) {
    RenderFilledBox(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 27, 59, 87, 255);
  } else {
    RenderFilledBox(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 12, 27, 43, 255);
  }
}

// Gives null when there is no manager, when the manager holds no friend window id, or when that id
// belongs to a window of another type, so callers must test the result.
CUIFriendWindow* OpenFriendWindow() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager == nullptr || manager->FriendWindowId() == 0) return nullptr;
  return dynamic_cast<CUIFriendWindow*>(manager->FindWindow(manager->FriendWindowId()));
}

}  // namespace

// ---- The friends tab ----------------------------------------------------------

void CUIFriendListTabWindow::Init(const char* title, uint32_t parentId) {
  CUIBaseWindow::Init(title, parentId);
  SetOptionFlags(0);
  SetSize(250, 170);
  SetLimitSize(250, 150, 0, 0);
  list_.SetParentID(id_);
  list_.SetShowStatusColumn(1);
  list_.SetArrangeType(2, 0, 22);
  list_.SetResizeType(3, 0, -39);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    CUIButton& button = buttons_[i];
    const std::string caption = i < 3 ? kFriendWinButtonCaptions[i] : text::GetGlobalText(kFriendWinLetterButtonText);
    // The button ids run from 1 to 4 in array order and must match the kFriend...Button constants,
    // because HandleMessage hands the clicked id straight to OnButton.
    button.SetInfo(static_cast<int>(i) + 1, caption.c_str());
    button.SetParentID(id_);
    button.SetArrangeType(2, 2 + 51 * static_cast<int>(i), 17);
    button.SetSize(50, 14);
  }
  RefreshList();
}

void CUIFriendListTabWindow::Relayout() {
  const float scale = KitScaleX() > 0.0f ? KitScaleX() : 1.0f;
  const std::string header = text::GetGlobalText(kFriendWinNameHeaderText);
  // The text extent is divided by the screen scale to get layout units and rounded up, so the
  // column is never a fraction narrower than its header. A scale of zero or less is taken as 1 to
  // keep the division valid.
  const int headerWidth = static_cast<int>(std::ceil(static_cast<float>(KitText().GetTextExtentPoint(header.c_str()).cx) / scale));
  nameColumn_ = std::max(headerWidth + 12, 120);
  // The state column takes what the name column leaves, less 12, but at least 60: a client width
  // of 250 with a name column of 120 gives 118.
  stateColumn_ = std::max(GetClientWidth() - nameColumn_ - 12, 60);
  list_.SetNameColumnWidth(nameColumn_);
  list_.SetStatusColumnWidth(stateColumn_);
  // Four equal steps share the width less a margin of 4. A client width of 250 gives a step of 61,
  // so the buttons start at 2, 63, 124 and 185 and are 58 wide, with gaps of 3. These values
  // replace the ones set in Init.
  const int step = (GetClientWidth() - 4) / 4;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i].SetArrangeType(2, 2 + static_cast<int>(i) * step, 18);
    buttons_[i].SetSize(step - 3, 16);
    buttons_[i].SendUIMessageDirect(kUIMessageArrange, 0, 0);
  }
  // The list's far-end message would also select its last line: the friend
  // the player picked stays selected through a layout (a tab switch, a move).
  const int selectedLine = list_.GetSelectedLine();
  list_.SendUIMessage(kUIMessageArrange, 0, 0);
  list_.SendUIMessage(kUIMessageResize, 0, 0);
  list_.SendUIMessage(kUIMessageResize, 0, 0);
  list_.SendUIMessage(kFriendWinListRelayoutMessage, 0, 0);
  // The list works through its messages here, before the selection is put back. Restoring the line
  // any earlier would let the far-end message overwrite it.
  list_.DoAction(1);
  list_.SetSelectedLine(selectedLine);
}

void CUIFriendListTabWindow::RenderSub() {
  // While the window is dragged or resized, the list and buttons are placed again each frame
  // before anything is drawn, so they don't trail behind the frame.
  if (state_ == kWindowStateMoving || state_ == kWindowStateResizing) {
    list_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
    if (state_ == kWindowStateResizing) list_.SendUIMessageDirect(kUIMessageResize, 0, 0);
    for (CUIButton& button : buttons_) button.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  }
  const int listHeight = list_.GetHeight();
  // The band behind the buttons starts just under the list's lower border and runs to the bottom
  // of the client area, whatever height the list has. It is drawn first so that the buttons lie on
  // top of it.
  const int below = GetClientTop(listHeight + 18);
  RenderFilledBox(static_cast<float>(GetClientLeft(0)), static_cast<float>(below), static_cast<float>(GetClientWidth()),
                  static_cast<float>(GetClientTop(GetClientHeight()) - below), 8, 16, 26, 245);
  list_.Render();
  for (CUIButton& button : buttons_) button.Render();

  const float left = static_cast<float>(GetClientLeft(0));
  const float width = static_cast<float>(GetClientWidth());
  RenderFilledBox(left, static_cast<float>(GetClientTop(0)), width, 16, 25, 55, 80, 255);
  RenderFilledBox(left, static_cast<float>(GetClientTop(16)), width, 1, 106, 123, 136, 255);
  RenderFilledBox(left, static_cast<float>(GetClientTop(listHeight + 17)), width, 1, 106, 123, 136, 255);
  const float split = left + static_cast<float>(nameColumn_);
  // The column divider leaves out 17 units of header at the top and 22 of button row at the
  // bottom, hence the 39. With a client height of 170 it is 131 long and ends at 148. The maximum
  // with 0 stops a very small window from giving a negative height.
  RenderFilledBox(split, static_cast<float>(GetClientTop(17)), 1, static_cast<float>(std::max(GetClientHeight() - 39, 0)), 106,
                  123, 136, 255);
  RenderFilledBox(split, static_cast<float>(GetClientTop(3)), 1, 10, 106, 123, 136, 255);

  IKitTextRenderer& text = KitText();
  const FriendList& friends = GetFriendList();
  const bool overName = FriendWindowMouseIn(GetClientLeft(0), GetClientTop(0), nameColumn_, 19);
  const bool overState = FriendWindowMouseIn(GetClientLeft(0) + nameColumn_, GetClientTop(0), stateColumn_, 19);
  text.SetBgColor(0);
  text.SetTextColor(overName || friends.SortMode() == kSortFriendsByName ? 0xFFFFFFFFu : kFriendWinHeaderColour);
  text.RenderText(GetClientLeft(4), GetClientTop(3), text::GetGlobalText(kFriendWinNameHeaderText).c_str(), 0, 0, 0);
  text.SetTextColor(overState || friends.SortMode() == kSortFriendsByState ? 0xFFFFFFFFu : kFriendWinHeaderColour);
  text.RenderText(GetClientLeft(4) + nameColumn_, GetClientTop(3), text::GetGlobalText(kFriendWinStateHeaderText).c_str(), 0, 0, 0);
}

void CUIFriendListTabWindow::DoActionSub(int messageOnly) {
  list_.DoAction(messageOnly);
  for (CUIButton& button : buttons_) button.DoAction(messageOnly);
}

void CUIFriendListTabWindow::DoMouseActionSub() {
  // The headers sort on the release of a press that began on the same header.
  constexpr int kNameHeader = 0, kStateHeader = 1;
  int zone = LeftClickZoneArm::kNoZone;
  if (FriendWindowMouseIn(GetClientLeft(0), GetClientTop(0), nameColumn_, 19))
    zone = kNameHeader;
  else if (FriendWindowMouseIn(GetClientLeft(0) + nameColumn_, GetClientTop(0), stateColumn_, 19))
    zone = kStateHeader;
  // The arm is updated before the early return, so it also sees the frames in which the mouse is
  // off both headers.
  const int clicked = headerArm_.Update(zone);
  if (zone == LeftClickZoneArm::kNoZone) return;
  // A press or release on a header is the header's: the list under it never sees it.
  client::LeftButtonPressed = client::LeftButtonReleased = client::LeftButtonDown = 0;
  FriendList& friends = GetFriendList();
  if (clicked == kNameHeader && friends.SortMode() != kSortFriendsByName) {
    audio::PlaySoundEffect(kFriendWindowSound);
    friends.Sort(kSortFriendsByName);
    RefreshList();
  } else if (clicked == kStateHeader && friends.SortMode() != kSortFriendsByState) {
    audio::PlaySoundEffect(kFriendWindowSound);
    // Sorting by name first gives the stable state sort an ordered list to work on, so friends
    // with the same state stay in name order. The second call also leaves state as the current
    // mode.
    friends.Sort(kSortFriendsByName);
    friends.Sort(kSortFriendsByState);
    RefreshList();
  }
}

std::string CUIFriendListTabWindow::SelectedName() {
  const GUILDLIST_TEXT* row = list_.GetSelectedRow();
  // The length is bounded by the array, so a name that fills it without a terminator is not read
  // past its end.
  return row != nullptr ? std::string(row->name, strnlen(row->name, sizeof(row->name))) : std::string();
}

void CUIFriendListTabWindow::RefreshList() {
  // The name must be taken before the copy, which clears the rows. It is looked up again in the
  // new rows, so the selection follows the friend to a new position after a sort; if the friend is
  // gone, the position is 0.
  const std::string selected = SelectedName();
  const int position = GetFriendList().CopyToListBox(list_.MutableRows(), selected.empty() ? nullptr : selected.c_str());
  list_.SetSelectedLine(position);
  list_.Scroll(0);
}

void CUIFriendListTabWindow::ArrangeOpened(uint32_t windowId) {
  CUIWindowMgr::SendToWindow(windowId, kUIMessageArrange, 0, 0);
  CUIWindowMgr::SendToWindow(windowId, kUIMessageResize, 0, 0);
}

void CUIFriendListTabWindow::OnButton(int button) {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  // While a modal social window is open, the buttons and the double click do nothing, so a second
  // question cannot be stacked on the first.
  if (manager == nullptr || SocialModalWindowId != 0) return;
  const std::string name = SelectedName();
  switch (button) {
    case kFriendAddButton: {
      const uint32_t opened =
          manager->AddWindow(kWindowKindTextInput, -1, -1, text::GetGlobalText(kFriendWinAddFriendCaptionText).c_str(), id_, 0);
      if (opened == 0) return;
      // The manager is told which input window asks for a friend's name. The name itself comes
      // back later as a text-entered message.
      manager->SetAddFriendInputId(opened);
      ArrangeOpened(opened);
      if (const CUIBaseWindow* asked = manager->FindWindow(opened))
        ClientLogWrite("[FRIEND] add-friend name asked at %d,%d\r\n", asked->GetX(), asked->GetY());
      return;
    }
    case kFriendRemoveButton: {
      if (name.empty()) return;
      const std::string question = name + text::GetGlobalText(kFriendWinRemoveFriendQuestionText);
      const uint32_t opened = manager->AddWindow(kWindowKindModalQuestion, -1, -1, question.c_str(), id_, 0);
      if (opened != 0) ArrangeOpened(opened);
      return;
    }
    case kFriendChatButton: {
      const FriendListEntry* entry = name.empty() ? nullptr : GetFriendList().Find(name);
      if (entry == nullptr || entry->state > kFriendWinHighestChatState) return;
      const int window = GetFriendMenu().FindChatWithFriend(name);
      // A room window reported without a partner ends the action: no new room is asked for and no
      // window is brought up.
      if (window == kRoomWindowWithoutPartner) return;
      if (window == kNoRoomWindow) {
        // No room is asked for while the player refuses chat, nor while an earlier request to the
        // same friend is pending, so repeated clicks send one request.
        if (manager->RefuseChat() == 0 && !GetFriendMenu().HasPendingRequest(name)) {
          GetFriendMenu().RequestRoomWith(name);
          ClientLogWrite("[FRIEND] room with %s asked\r\n", name.c_str());
        }
        return;
      }
      if (CUIBaseWindow* room = manager->FindWindow(static_cast<uint32_t>(window))) room->SetState(kWindowStateMinimised);
      manager->SendUIMessage(kManagerMessageActivate, window, 0);
      ClientLogWrite("[FRIEND] room window %d with %s brought up\r\n", window, name.c_str());
      return;
    }
    // Unlike removing and chatting, a letter needs no selected friend: with none, the write window
    // opens with an empty name.
    case kFriendLetterButton: OpenLetterWriteWindow(name, ""); return;
    default: return;
  }
}

int CUIFriendListTabWindow::HandleMessage() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  switch (current_.id) {
    case kUIMessageRowDoubleClick:
      audio::PlaySoundEffect(kFriendWindowSound);
      OnButton(kFriendChatButton);
      return 1;
    case kUIMessageButtonClick: OnButton(current_.param1); return 1;
    case kWindowMessageTextEntered: {
      // The entered text is fetched by the id of the input window, carried in param1. Empty text
      // sends nothing, and longer names are cut to 10 characters. The friend list is not touched
      // here.
      const std::string name = manager != nullptr ? manager->TakeEnteredText(static_cast<uint32_t>(current_.param1)) : "";
      if (!name.empty()) network::SendRequestAddFriend(name.substr(0, kFriendNameLength).c_str());
      return 1;
    }
    case kWindowMessageQuestionAnswered: {
      const std::string name = SelectedName();
      if (current_.param2 == 1 && !name.empty()) network::SendRequestDeleteFriend(name.c_str());
      return 1;
    }
    default: return 0;
  }
}

// ---- The friend window --------------------------------------------------------

CUIFriendWindow::CUIFriendWindow() = default;

CUIFriendWindow::~CUIFriendWindow() {
  // The tabs go with the window: their ids must find nothing afterwards.
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) {
    manager->ForgetTabWindow(friends_.GetID());
    manager->ForgetTabWindow(letters_.GetID());
    manager->ForgetTabWindow(conversations_.GetID());
  }
}

void CUIFriendWindow::Init(const char* title, uint32_t parentId) {
  CUIBaseWindow::Init(title, parentId);
  SetPosition(50, 50);
  SetSize(370, 238);
  SetLimitSize(370, 238, 0, 0);
  friends_.Init(kFriendWinTabTitles[kFriendTabFriends], id_);
  letters_.Init(kFriendWinTabTitles[kFriendTabLetters], id_);
  conversations_.Init(kFriendWinTabTitles[kFriendTabConversations], id_);
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  for (CUIBaseWindow* tab : {static_cast<CUIBaseWindow*>(&friends_), static_cast<CUIBaseWindow*>(&letters_),
                             static_cast<CUIBaseWindow*>(&conversations_)}) {
    // Each tab is set 21 units down, just below the strip, whose cells start at 2 and are 19 high.
    // Registering the tabs lets the manager find them by id, and the destructor undoes it.
    tab->SetArrangeType(0, 0, 21);
    tab->SetResizeType(3, 0, -19);
    if (manager != nullptr) manager->RegisterTabWindow(tab);
  }
}

CUIBaseWindow& CUIFriendWindow::Tab(int tab) {
  if (tab == kFriendTabLetters) return letters_;
  if (tab == kFriendTabConversations) return conversations_;
  return friends_;
}

uint32_t CUIFriendWindow::TabListId(int tab) {
  if (tab == kFriendTabLetters) return letters_.ListBox().GetID();
  if (tab == kFriendTabConversations) return conversations_.WindowList().GetID();
  return friends_.ListBox().GetID();
}

void CUIFriendWindow::ArrangeTabs() {
  for (int tab = 0; tab < 3; ++tab) {
    Tab(tab).SendUIMessageDirect(kUIMessageArrange, 0, 0);
    Tab(tab).SendUIMessageDirect(kUIMessageResize, 0, 0);
  }
}

void CUIFriendWindow::Relayout() {
  // The tabs get their place and size first, because the friends tab works out its columns and
  // buttons from its client width.
  ArrangeTabs();
  for (int tab = 0; tab < 3; ++tab) Tab(tab).Relayout();
  FocusedControlId = friends_.ListBox().GetID();
}

void CUIFriendWindow::SetCurrentTab(int tab) {
  // A tab number outside 0 to 2 falls back to the friends tab. The hovered tab is set along with
  // it, so the strip does not keep the old cell lit.
  if (tab < kFriendTabFriends || tab > kFriendTabConversations) tab = kFriendTabFriends;
  currentTab_ = tab;
  hoveredTab_ = tab;
}

void CUIFriendWindow::DoActionSub(int messageOnly) { Tab(currentTab_).DoAction(messageOnly); }

void CUIFriendWindow::DoMouseActionSub() {
  if (state_ == kWindowStateResizing) {
    // A press that began before or during a resize is forgotten, so letting go of the frame over
    // the strip does not switch tabs.
    stripArm_.Disarm();
    return;
  }
  // The strip's zones: the three tab cells, then the chat switch beside them.
  constexpr int kChatSwitchZone = 3;
  int zone = LeftClickZoneArm::kNoZone;
  for (int tab = 0; tab < 3; ++tab)
    if (FriendWindowMouseIn(GetClientLeft(kFriendWinTabCellWidth * tab), GetClientTop(2), kFriendWinTabCellWidth,
                            kFriendWinTabCellHeight))
      zone = tab;
  // The three cells end at 240 and the chat switch starts at 242, so the two kinds of zone do not
  // overlap.
  if (zone == LeftClickZoneArm::kNoZone && FriendWindowMouseIn(GetClientLeft(242), GetClientTop(2), 114, 19)) zone = kChatSwitchZone;
  // A zone acts on the release of a press that began on it, whether the two
  // come in one frame or the button was held; a press dragged off it, or
  // begun elsewhere, is none.
  const int clicked = stripArm_.Update(zone);
  // Off the tab cells the hovered tab falls back to the current one, which leaves a single cell
  // lit.
  hoveredTab_ = zone != LeftClickZoneArm::kNoZone && zone != kChatSwitchZone ? zone : currentTab_;
  if (zone == LeftClickZoneArm::kNoZone) return;
  // The button flags are cleared after the arm has been updated and before any action, so what
  // lies under the strip does not react to the same click.
  client::LeftButtonPressed = client::LeftButtonReleased = client::LeftButtonDown = 0;
  if (clicked == LeftClickZoneArm::kNoZone) return;
  if (clicked != kChatSwitchZone) {
    // Clicking the tab already shown makes no sound and writes no log line, but the layout below
    // still runs.
    if (clicked != currentTab_) {
      audio::PlaySoundEffect(kFriendWindowSound);
      currentTab_ = clicked;
      hoveredTab_ = clicked;
      ClientLogWrite("[FRIEND] friend window tab %d shown\r\n", clicked);
    }
    FocusedControlId = TabListId(clicked);
    Relayout();
    return;
  }
  audio::PlaySoundEffect(kFriendWindowSound);
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager == nullptr) return;
  // Accepting chat again takes effect at once: state 1 is sent and the flag cleared. Refusing asks
  // first; state 0 is sent and the flag set in HandleMessage, once the question is answered with
  // yes.
  if (manager->RefuseChat() == 1) {
    network::SendFriendSystemState(1);
    manager->SetRefuseChat(0);
  } else {
    manager->AddWindow(kWindowKindModalQuestion, -1, -1, text::GetGlobalText(kFriendWinRefuseChatQuestionText).c_str(), id_, 0);
  }
}

int CUIFriendWindow::HandleMessage() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  switch (current_.id) {
    case kWindowMessageFocus: FocusedControlId = TabListId(currentTab_); return 1;
    case kWindowMessageQuestionAnswered:
      // The flag is tested again when the answer arrives, so a yes changes nothing if chat is
      // already refused.
      if (current_.param2 == 1 && manager != nullptr && manager->RefuseChat() == 0) {
        network::SendFriendSystemState(0);
        manager->SetRefuseChat(1);
      }
      return 1;
    default: return 0;
  }
}

void CUIFriendWindow::RenderSub() {
  if (state_ == kWindowStateMoving || state_ == kWindowStateResizing) {
    // All three tabs follow a move or resize, not just the visible one, so a hidden tab is already
    // in place when it is switched to.
    for (int tab = 0; tab < 3; ++tab) {
      Tab(tab).SendUIMessageDirect(kUIMessageArrange, 0, 0);
      if (state_ == kWindowStateResizing) Tab(tab).SendUIMessageDirect(kUIMessageResize, 0, 0);
      Tab(tab).Relayout();
    }
  }
  Tab(currentTab_).RenderSub();

  IKitTextRenderer& text = KitText();
  for (int tab = 0; tab < 3; ++tab) {
    const int x = GetClientLeft(kFriendWinTabCellWidth * tab);
    RenderFriendCell(x, GetClientTop(2), kFriendWinTabCellWidth, kFriendWinTabCellHeight, tab == currentTab_ || tab == hoveredTab_);
    text.SetBgColor(0);
    text.SetTextColor(kFriendWinCaptionColour);
    text.RenderText(x, GetClientTop(6), kFriendWinTabTitles[tab], kFriendWinTabCellWidth, 0, 3);
  }
  text.SetTextColor(kFriendWinCaptionColour);
  text.RenderText(GetClientLeft(258), GetClientTop(6), "Recusar chat", 90, 0, 1);
  const CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  RenderCheckBox(GetClientLeft(244), GetClientTop(5), manager != nullptr ? manager->RefuseChat() : 0);
}

// Does nothing while the friend window is closed; the rows are filled when the window is next
// created, since the tab's Init reloads them.
void RefreshFriendWindowList() {
  if (CUIFriendWindow* window = OpenFriendWindow()) window->FriendsTab().RefreshList();
}

}  // namespace qx::ui::social
