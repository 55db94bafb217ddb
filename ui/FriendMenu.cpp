#include "ui/FriendMenu.h"

#include <algorithm>
#include <cstring>

#include "audio/AudioService.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "text/GlobalText.h"
#include "ui/social/FriendList.h"
#include "ui/social/SocialWindowSet.h"
#include "world/CharacterPool.h"

namespace qx::ui {

namespace {

constexpr int kRoomNewsSound = 40;
constexpr int kRoomLinkLostText = 402;

bool IsHeroName(const std::string& name) {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  return social::SameFriendName(name, std::string(hero->Name, strnlen(hero->Name, sizeof(hero->Name))));
}

}  // namespace

void CUIFriendMenu::RequestRoomWith(const std::string& friendName) {
  if (friendName.empty()) return;
  pendingRooms_.push_back(friendName.substr(0, social::kFriendNameLength));
  network::SendRequestChatRoomOpen(friendName.c_str());
}

void CUIFriendMenu::RemovePendingRoom(const std::string& friendName) {
  const auto found = std::find_if(pendingRooms_.begin(), pendingRooms_.end(),
                                  [&](const std::string& name) { return social::SameFriendName(name, friendName); });
  if (found != pendingRooms_.end()) pendingRooms_.erase(found);
}

int CUIFriendMenu::FindRoomWindowByName(const std::string& name) const {
  for (social::CUIChatWindow* window : social::GetSocialWindows().ChatWindows()) {
    const auto& members = window->Members();
    if (members.size() > 2) continue;
    for (const social::ChatRoomMember& member : members) {
      if (IsHeroName(member.name)) continue;
      if (member.name.empty()) return kRoomWindowWithoutPartner;
      if (social::SameFriendName(member.name, name)) return window->Id();
    }
  }
  return kNoRoomWindow;
}

void CUIFriendMenu::MarkAllRoomsOffline() {
  for (social::CUIChatWindow* window : social::GetSocialWindows().ChatWindows()) {
    window->AddChatLine(social::kRoomSystemSlot, text::GetGlobalText(kRoomLinkLostText), 1);
    window->SetPartnerOffline(true);
  }
}

void CUIFriendMenu::MarkRoomActivity(int chatWindowId) {
  audio::PlaySoundEffect(kRoomNewsSound);
  if (std::find(roomsWithNews_.begin(), roomsWithNews_.end(), chatWindowId) == roomsWithNews_.end())
    roomsWithNews_.push_back(chatWindowId);
}

void CUIFriendMenu::Reset() {
  pendingRooms_.clear();
  roomsWithNews_.clear();
  newLetter_ = false;
}

CUIFriendMenu& GetFriendMenu() {
  static CUIFriendMenu menu;
  return menu;
}

}  // namespace qx::ui
