/*
 * Keeps the state of one chat room and sends what the hero types or requests. The title is derived
 * data: changes to the members or the offline mark run RebuildTitle. The network link is looked up
 * by room number when needed, not stored, so it can be null at any send. Sending adds nothing to
 * the talk lines; those come in through AddChatLine.
 */
#include "ui/social/ChatRoomWindow.h"

#include <algorithm>
#include <cstring>

#include "net/ChatConnectionRegistry.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "text/CharacterBoundaryCut.h"
#include "text/GlobalText.h"
#include "ui/ChatWordFilter.h"
#include "ui/social/FriendList.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {

namespace {

constexpr int kFilteredText = 570;
constexpr int kTitleNames = 3;
constexpr size_t kTitleLimit = 127;

std::string HeroName() {
  const world::CHARACTER* hero = world::Hero;
  return hero != nullptr ? std::string(hero->Name, strnlen(hero->Name, sizeof(hero->Name))) : std::string();
}

}  // namespace

CUIChatWindow::CUIChatWindow(int id, int kind) : id_(id), kind_(kind) { RebuildTitle(); }

network::CWsctlc* CUIChatWindow::GetClient() const {
  const auto& rooms = network::CChatConnectionRegistry::Instance().Rooms();
  const auto found = rooms.find(roomNumber_);
  return found != rooms.end() ? found->second.connection : nullptr;
}

void CUIChatWindow::AddChatLine(int slot, const std::string& text, int type) {
  std::string speaker;
  if (slot != kRoomSystemSlot) {
    for (const ChatRoomMember& member : members_) {
      // The search runs to the end, so if two members share a slot the later one gives the name.
      if (member.slot == slot) speaker = member.name;
    }
  }
  lines_.push_back({speaker, text, type});
}

int CUIChatWindow::AddMember(const std::string& name, int slot, int value) {
  const auto found = std::find_if(members_.begin(), members_.end(), [&](const ChatRoomMember& m) { return SameFriendName(m.name, name); });
  if (found != members_.end()) {
    // A known member keeps the same place in the list, and with it the same place in the title.
    found->slot = slot;
    found->value = value;
  } else {
    members_.push_back({name.substr(0, kFriendNameLength), slot, value});
  }
  RebuildTitle();
  // A second member lifts the offline mark; a lone member leaves it as it was.
  if (members_.size() > 1) SetOffline(false);
  return static_cast<int>(members_.size());
}

void CUIChatWindow::RemoveMember(const std::string& name) {
  // A room of two keeps both rows, so the title goes on naming the partner.
  if (members_.size() <= 2) return;
  const auto found = std::find_if(members_.begin(), members_.end(), [&](const ChatRoomMember& m) { return SameFriendName(m.name, name); });
  if (found == members_.end()) return;
  members_.erase(found);
  RebuildTitle();
}

void CUIChatWindow::SetOffline(bool offline) {
  offline_ = offline;
  RebuildTitle();
}

// Names the latest members first and leaves out the hero. With members Hero, A, B, C, D the names
// read "D, C, B..." after the title text.
void CUIChatWindow::RebuildTitle() {
  std::string title = text::GetGlobalText(kRoomTitleText);
  const std::string hero = HeroName();
  int named = 0;
  for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
    if (!hero.empty() && SameFriendName(member->name, hero)) continue;
    // Tested before a name is added and after the hero is skipped, so the dots appear only when a
    // fourth other member exists.
    if (named == kTitleNames) {
      title += "...";
      break;
    }
    title += (named == 0 ? " " : ", ") + member->name;
    ++named;
  }
  if (offline_) title = text::GetGlobalText(kRoomOfflineText) + title;
  title_ = title.substr(0, kTitleLimit);
}

void CUIChatWindow::SubmitInput(const std::string& typed) {
  std::string text = ContainsFilteredWord(typed, false) ? text::GetGlobalText(kFilteredText) : typed;
  // 65001 is the UTF-8 code page; the cut falls between characters, so the text can end a little
  // short of 150 bytes.
  text = text::CutAtCharacterBoundaryOf(text, kRoomMessageBytes, 65001);
  if (text != lastSent_) {
    // An empty line is remembered as well, though not sent, so the same text can go out again
    // after it.
    lastSent_ = text;
    network::CWsctlc* link = GetClient();
    if (!text.empty() && link != nullptr) {
      network::SendChatRoomMessage(link, 0, static_cast<int>(text.size()), text.c_str());
    }
  }
  // The mark makes the conversation window block Enter and makes InviteFriend return without a
  // word.
  if (members_.size() < 2) SetOffline(true);
}

void CUIChatWindow::InviteFriend(const std::string& friendName) {
  if (offline_ || friendName.empty() || members_.size() <= 1) return;
  if (members_.size() >= static_cast<size_t>(kRoomMemberLimit)) {
    AddChatLine(kRoomSystemSlot, text::GetGlobalText(kRoomFullText), 1);
    return;
  }
  network::SendRequestChatRoomInvite(friendName.c_str(), static_cast<uint16_t>(roomNumber_), static_cast<uint32_t>(id_));
}

}  // namespace qx::ui::social
