/*
 * Remembers which friends were asked for a chat room and which chat windows blink, and draws the
 * social button from that state. A name is stored before its room request is sent and stays until
 * RemovePendingRoom takes it out. RenderHudButton also moves the frame counter that times the
 * blinking and ends the new-letter mark after its last blink.
 */
#include "ui/FriendMenu.h"

#include <algorithm>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "audio/AudioService.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "text/GlobalText.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/social/FriendList.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/LetterStore.h"
#include "ui/social/SocialWindowSet.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int32_t kFriendMenuLetterTexture = 31225;
constexpr int32_t kFriendMenuBlinkTexture = 31226;
constexpr int32_t kFriendMenuButtonTexture = 31227;
constexpr int kRoomLinkLostText = 402;

// The length is bounded by the array, so a name that fills it without a terminator is still read
// correctly. Without a hero no name matches.
bool IsHeroName(const std::string& name) {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  return social::SameFriendName(name, std::string(hero->Name, strnlen(hero->Name, sizeof(hero->Name))));
}

}  // namespace

void CUIFriendMenu::Init() {
  const int screenWidth = static_cast<int>(client::GetScreenWidth());
  const int screenHeight = static_cast<int>(client::GetScreenHeight());
  SetOptionFlags(0);
  buttonHeight_ = 18;
  buttonLineY_ = screenHeight - 45;
  SetPosition((screenWidth - 640) / 2 + 582, buttonLineY_);
  SetSize(52, 0);
  SetState(kWindowStateMinimised);
  newLetter_ = false;
  letterBlinkCount_ = 0;
}

// The same timer's keep-alive of the open chat rooms goes out from the
// network pump's own 15-second tick (CChatConnectionRegistry::TickKeepAlive),
// which walks the room links themselves.
void CUIFriendMenu::OnRefreshTimer() { social::RefreshFriendWindowList(); }

// A name already waiting is added again, so two requests to one friend leave two entries.
bool CUIFriendMenu::AddPendingRequest(const std::string& friendName) {
  if (friendName.empty() || friendName.size() > static_cast<size_t>(social::kFriendNameLength)) return false;
  pendingRooms_.push_back(friendName);
  return true;
}

bool CUIFriendMenu::HasPendingRequest(const std::string& friendName) const {
  return std::any_of(pendingRooms_.begin(), pendingRooms_.end(),
                     [&](const std::string& name) { return social::SameFriendName(name, friendName); });
}

// A refused name sends nothing.
void CUIFriendMenu::RequestRoomWith(const std::string& friendName) {
  if (!AddPendingRequest(friendName)) return;
  network::SendRequestChatRoomOpen(friendName.c_str());
}

// Takes out the first match only; a friend asked for twice remains pending once.
void CUIFriendMenu::RemovePendingRoom(const std::string& friendName) {
  const auto found = std::find_if(pendingRooms_.begin(), pendingRooms_.end(),
                                  [&](const std::string& name) { return social::SameFriendName(name, friendName); });
  if (found != pendingRooms_.end()) pendingRooms_.erase(found);
}

int CUIFriendMenu::FindChatWithFriend(const std::string& name) const {
  for (social::CUIChatWindow* window : social::GetSocialWindows().ChatWindows()) {
    const auto& members = window->Members();
    if (members.size() > 2) continue;
    for (const social::ChatRoomMember& member : members) {
      if (IsHeroName(member.name)) continue;
      // A partner without a name ends the search at once, even if a later window would match.
      if (member.name.empty()) return kRoomWindowWithoutPartner;
      if (social::SameFriendName(member.name, name)) return window->Id();
    }
  }
  return kNoRoomWindow;
}

void CUIFriendMenu::MarkAllChatsOffline() {
  for (social::CUIChatWindow* window : social::GetSocialWindows().ChatWindows()) {
    window->AddChatLine(social::kRoomSystemSlot, text::GetGlobalText(kRoomLinkLostText), 1);
    window->SetOffline(true);
  }
}

void CUIFriendMenu::Blink(int windowId) {
  audio::PlaySoundEffect(kFriendMenuBlinkSound);
  // The sound plays on each call, but the id is stored once, so a single Unblink is enough to stop
  // the window.
  if (std::find(blinking_.begin(), blinking_.end(), windowId) == blinking_.end()) blinking_.push_back(windowId);
}

void CUIFriendMenu::Unblink(int windowId) {
  const auto found = std::find(blinking_.begin(), blinking_.end(), windowId);
  if (found != blinking_.end()) blinking_.erase(found);
}

void CUIFriendMenu::TickLetterBlink() {
  // Calls one to five only count; the sixth clears the count and the mark.
  if (++letterBlinkCount_ <= 5) return;
  letterBlinkCount_ = 0;
  newLetter_ = false;
}

void CUIFriendMenu::RenderHudButton() {
  const CUIWindowMgr* windows = CUIWindowMgr::GetInstance();
  const bool open = windows != nullptr && windows->FriendWindowId() != 0;
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(buttonLineY_);
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  if (open) draw.Bitmap(kFriendMenuButtonTexture, x, y, 52, 18, 0, 0, 52.0f / 64.0f, 18.0f / 32.0f, true, true, 0);
  // Visible for phases 0 to 11 and hidden for 12 to 23. The remainder is needed because the
  // increment at the end of this method does not wrap.
  const bool shown = frameCount_ % 24 <= 11;
  if (HasBlinkingWindows() && shown) {
    if (open) {
      // The image for the pressed button starts at v 0.4375, right below the one for the closed
      // state.
      draw.Bitmap(kFriendMenuBlinkTexture, x + 7, y + 3, 25, 14, 0, 0.4375f, 0.78125f, 0.4375f, true, true, 0);
    } else {
      draw.Bitmap(kFriendMenuBlinkTexture, x + 4, y + 2, 25, 14, 0, 0, 0.78125f, 0.4375f, true, true, 0);
    }
  }
  const bool unread = social::GetLetterList().HasUnreadLetter();
  if (!unread) newLetter_ = false;
  // An unread letter without the new-letter mark is drawn steadily.
  if (unread && (!newLetter_ || shown)) {
    draw.Bitmap(kFriendMenuLetterTexture, open ? x + 36 : x + 33, open ? y + 7 : y + 5, 15, 9, 0, 0, 0.9375f, 0.5625f,
                true, true, 0);
  }
  // Phase 11 is the last visible one, so a blink is counted as it ends.
  if (newLetter_ && frameCount_ % 24 == 11) TickLetterBlink();
  ++frameCount_;
}

// The letter mark and the button's place are left as they are.
void CUIFriendMenu::Reset() {
  pendingRooms_.clear();
  blinking_.clear();
}

// The first call builds the menu and so runs Init with the screen size of that moment; a later
// change of size needs Init again.
CUIFriendMenu& GetFriendMenu() {
  static CUIFriendMenu menu;
  return menu;
}

}  // namespace qx::ui
