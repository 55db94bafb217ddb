/*
 * Friend, letter and chat-room answers are turned into changes to the shared social stores (friend
 * list, letter store, window set, friend menu) and into the windows that show them. Most changes
 * follow one path: update the store, sort it where order matters, then refresh the friend window.
 * A chat room is known by one window id, which is looked up both in the social window set and in
 * the window manager, and the code also works when there is no manager. The three Register
 * functions install callbacks through which the network and world code reach these windows.
 */
#include "game/SocialWindowServices.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "net/ChatRoomLinks.h"
#include "platform/ClientLogWrite.h"
#include "net/answers/FriendLetterAnswers.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowMgr.h"
#include "ui/FriendMenu.h"
#include "ui/hud/LetterNotification.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/social/ChatConversationWindow.h"
#include "ui/social/FriendList.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/LetterBoxTab.h"
#include "ui/social/LetterReadWindow.h"
#include "ui/social/LetterWriteWindow.h"
#include "ui/social/LetterActions.h"
#include "ui/social/LetterStore.h"
#include "ui/social/NewUIFriendWindow.h"
#include "ui/social/QuestionWindow.h"
#include "ui/social/SocialWindowSet.h"
#include "world/maps/special/RazozUdezovModule.h"

namespace qx::game {

namespace {

constexpr uint8_t kFriendShownOffline = 252;
constexpr int kLetterTitleText = 1054;
constexpr int kRoomNewsText = 1063;
constexpr int kRoomLinkLostText = 402;
constexpr int kRoomWindowX = 100;
constexpr int kRoomWindowY = 100;
constexpr int kLetterWindowText = 1000;
// The appearance block starts at this byte of the kept letter packet, so the packet needs this
// offset plus kLetterAppearanceBytes to hold a whole block.
constexpr int kPhotoBlockOffset = 8;
// An index into the appearance block, not into the packet.
constexpr int kPhotoClassByte = 40;
constexpr int kPhotoPoseOffset = 60;
constexpr int kPhotoActionBase = 120;
constexpr int kOfferPhotoAction = 122;
// Stored low byte first, each word becomes the bytes 00 00 F8 FF.
constexpr uint32_t kEmptyPhotoWord = 0xFFF80000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr const char* kHiddenPhotoSender = "halvor";
constexpr const char* kOfferLetterStart = "Oferta recebida pelo Discord.";

// Lengths are compared first because this form of std::equal takes no end for the second range and
// would read past b if a were longer. The casts to unsigned char matter as well: tolower is
// undefined for negative char values, which accented letters can give.
bool SameNameNoCase(const std::string& a, const char* b) {
  const size_t length = std::strlen(b);
  if (a.size() != length) return false;
  return std::equal(a.begin(), a.end(), b, [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// Sets up the figure shown beside the letter from the packet's appearance block and the pose and
// action values. The window's header must be filled before the call, since the sender is read from
// it. For the hidden sender only noPhoto is set and the other photo fields stay untouched.
void FillLetterPhoto(ui::social::LetterReadWindow& window, const network::LetterText& letter) {
  if (SameNameNoCase(window.header.sender.substr(0, 10), kHiddenPhotoSender)) {
    window.noPhoto = true;
    return;
  }
  const std::vector<uint8_t>& packet = letter.packet;
  // A packet too short for the whole block is not read at all, and the appearance stays as it was.
  if (packet.size() >= static_cast<size_t>(kPhotoBlockOffset + ui::social::kLetterAppearanceBytes)) {
    std::copy_n(packet.begin() + kPhotoBlockOffset, ui::social::kLetterAppearanceBytes, window.appearance.begin());
  }
  // An all-zero block means no appearance arrived, so it is filled with the empty pattern word by
  // word. This must come before the class is read from the same bytes below.
  if (std::all_of(window.appearance.begin(), window.appearance.end(), [](uint8_t b) { return b == 0; })) {
    for (size_t word = 0; word < window.appearance.size() / 4; ++word) {
      for (int b = 0; b < 4; ++b) window.appearance[word * 4 + b] = static_cast<uint8_t>(kEmptyPhotoWord >> (8 * b));
    }
  }
  // Only the low seven bits give the class; the top bit is dropped.
  window.photoClass = window.appearance[kPhotoClassByte] & 0x7F;
  // rfind with position 0 can match only at the start, so this is a plain "starts with" test that
  // does not search the rest of the text.
  const bool offer = letter.text.rfind(kOfferLetterStart, 0) == 0;
  window.action = offer ? kOfferPhotoAction : letter.action + kPhotoActionBase;
  // One pose value packs two settings: the low six bits are the angle in steps of 6 degrees and
  // the next two bits the zoom in steps of 0.1 from 0.8. A pose of 79 is 15 + 64, which gives 15 *
  // 6 = 90 degrees and a zoom of (10 + 80) / 100 = 0.9. The zoom thus runs from 0.8 to 1.1.
  window.angle = static_cast<float>((letter.pose & 0x3F) * 6);
  window.zoom = static_cast<float>(((letter.pose >> 6) & 0x03) * 10 + 80) / 100.0f;
}

// Null when the window set has no room with this id. The room may have been closed since the
// answer's request, so callers test the result.
ui::social::CUIChatWindow* RoomWindow(int windowId) { return ui::social::GetSocialWindows().FindChatWindow(windowId); }

}  // namespace

// The handler gets only an id and looks the window up when the link closes, so a window closed
// earlier is skipped instead of being reached through an old pointer.
void RegisterRoomLinkClosedLine() {
  network::ChatRoomLinks::Instance().SetLinkClosedHandler([](int chatWindowId) {
    if (ui::social::CUIChatWindow* window = ui::social::GetSocialWindows().FindChatWindow(chatWindowId))
      window->AddChatLine(ui::social::kRoomSystemSlot, text::GetGlobalText(kRoomLinkLostText), 1);
  });
}

void RegisterArenaConversationCloser() {
  world::SetChaosCastleWindowCloser([] {
    ui::CUIWindowMgr* manager = ui::CUIWindowMgr::GetInstance();
    const int current = ui::social::GetSocialWindows().CurrentWindowId();
    // The test for a positive id comes before the cast, as a negative id would turn into a large
    // unsigned one. HasWindow then covers a current id whose window the manager no longer holds.
    if (manager == nullptr || current <= 0 || !manager->HasWindow(static_cast<uint32_t>(current))) return;
    manager->SendUIMessage(ui::kManagerMessageClose, current, 0);
  });
}

// Feeds a stored packet through the same receive function as a letter text from the server. This
// is why StoreLetterText keeps the raw packet and not just the text.
void RegisterLetterTextReplay() {
  ui::social::SetLetterTextReplay([](const std::vector<uint8_t>& packet) {
    network::ReceiveLetterText(packet.data(), static_cast<int>(packet.size()), false);
  });
}

// Rebuilds the list from nothing, so friends missing from the answer disappear. The reset has to
// come first, or it would empty the list just filled. The friend service is then switched on in
// both the window set and the manager; SetAllFriendStates switches both off again.
void SocialFriendLetterService::ReplaceFriendList(const std::vector<network::FriendEntry>& friends) {
  // The old windows close with the stores, as at a logout.
  ui::social::ResetSocial();
  ui::social::FriendList& list = ui::social::GetFriendList();
  for (const network::FriendEntry& entry : friends) list.AddFriend(entry.name, 0, entry.state);
  list.Sort(ui::social::kSortFriendsByName);
  // State is sorted last, so it decides the final order. The name order made before it can only
  // show among friends of equal state.
  list.Sort(ui::social::kSortFriendsByState);
  ui::social::GetSocialWindows().SetFriendSystemMode(ui::social::kFriendSystemOn);
  if (ui::CUIWindowMgr* windows = ui::CUIWindowMgr::GetInstance()) windows->SetFriendServiceMode(1);
}

void SocialFriendLetterService::AddFriend(const network::FriendEntry& entry) {
  ui::social::GetFriendList().AddFriend(entry.name, 0, entry.state);
  // A new entry is placed by the order already in use, so a sort the player chose is kept.
  ui::social::GetFriendList().Sort(ui::social::kKeepSortMode);
  ui::social::RefreshFriendWindowList();
}

void SocialFriendLetterService::RemoveFriend(const std::string& name) {
  ui::social::GetFriendList().RemoveFriend(name);
  ui::social::RefreshFriendWindowList();
}

// Updates the list first and then a room window open with this friend, if there is one.
void SocialFriendLetterService::SetFriendState(const std::string& name, uint8_t state) {
  ui::social::GetFriendList().SetFriendState(name, 0, state);
  ui::social::GetFriendList().Sort(ui::social::kKeepSortMode);
  ui::social::RefreshFriendWindowList();
  const int windowId = ui::GetFriendMenu().FindRoomWindowByName(name);
  // Both values are markers from the friend menu and not window ids, so they must not reach the
  // window lookup.
  if (windowId == ui::kNoRoomWindow || windowId == ui::kRoomWindowWithoutPartner) return;
  if (ui::social::CUIChatWindow* window = RoomWindow(windowId)) window->SetPartnerOffline(state > kFriendShownOffline);
}

// Gives the whole list one state and takes the friend service down: the open rooms are marked
// offline in the friend menu, and both mode flags go to off. The entries stay in the list, unlike
// in ReplaceFriendList.
void SocialFriendLetterService::SetAllFriendStates(uint8_t state) {
  ui::social::GetFriendList().SetAllStates(0, state);
  ui::social::GetFriendList().Sort(ui::social::kKeepSortMode);
  ui::social::RefreshFriendWindowList();
  ui::GetFriendMenu().MarkAllRoomsOffline();
  ui::social::GetSocialWindows().SetFriendSystemMode(ui::social::kFriendSystemOff);
  if (ui::CUIWindowMgr* windows = ui::CUIWindowMgr::GetInstance()) windows->SetFriendServiceMode(0);
}

// Brings up the friend window if it is not visible, then adds the question window through the
// manager. Without a manager no question appears, though the friend window may already have been
// opened.
void SocialFriendLetterService::AskFriendRequest(const std::string& name, const std::string& text) {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system != nullptr && !system->IsVisible(ui::social::kFriendWindowId)) system->Show(ui::social::kFriendWindowId);
  ui::CUIWindowMgr* windows = ui::CUIWindowMgr::GetInstance();
  if (windows == nullptr) return;
  const uint32_t id = windows->AddWindow(ui::kWindowKindQuestion, -1, -1, text.c_str(),
                                         static_cast<uint32_t>(ui::social::kFriendRequestOwner), 0);
  // AddWindow returns only an id, so the window is fetched again and cast to its real type. The
  // name has to be set on it here because AddWindow takes just the text, and the answer needs the
  // name.
  auto* question = dynamic_cast<ui::social::CUIQuestionWindow*>(windows->FindWindow(id));
  if (question == nullptr) return;
  question->SetRequesterName(name);
  ClientLogWrite("[FRIEND] friend request of %s asked at %d,%d\r\n", question->RequesterName().c_str(), question->GetX(),
                 question->GetY());
}

void SocialFriendLetterService::ShowMessageWindow(const std::string& text) { ui::CreateCommonMessageBox(text, kWhite); }

// A letter being written may be known in two places, as a manager window and as an entry in the
// window set, and both must learn the result. After a failure the sending flag is cleared so that
// the entry no longer counts as busy.
void SocialFriendLetterService::FinishLetterWrite(uint32_t windowId, bool sent) {
  if (ui::social::CUILetterWriteWindow* window = ui::social::FindLetterWriteWindow(windowId)) window->FinishSend(sent);
  ui::social::SocialWindowSet& windows = ui::social::GetSocialWindows();
  if (sent) {
    windows.CloseLetterWriteWindow(static_cast<int>(windowId));
  } else if (ui::social::LetterWriteWindow* window = windows.FindLetterWriteWindow(static_cast<int>(windowId))) {
    window->sending = false;
  }
}

void SocialFriendLetterService::StoreLetter(const network::LetterHeader& header, bool newLetter) {
  ui::social::LetterStore& store = ui::social::GetLetterList();
  store.AddLetter({header.id, header.sender, header.subject, header.date, header.time, header.readState});
  if (newLetter) ui::GetFriendMenu().SetNewLetter(true);
  // A newly arrived letter keeps the order in use, while letters loaded from the stored list are
  // put newest first. Sorting comes after adding so that the new entry is included.
  store.SortLetters(newLetter ? ui::social::kKeepSortMode : ui::social::kSortLettersNewestFirst);
  ui::social::RefreshFriendWindowLetters();
}

int SocialFriendLetterService::LetterCount() { return ui::social::GetLetterList().Count(); }

void SocialFriendLetterService::PostLetterNotification(const std::string& sender, const std::string& subject) {
  ui::hud::PostLetterNotification(sender.c_str(), subject.c_str());
}

// The packet is stored even when no header with this id is known, but then nothing is marked read
// and no window opens. Otherwise the header is marked read before the refresh, so the letter box
// already shows the new state, and the read window is filled completely before it is shown.
void SocialFriendLetterService::StoreLetterText(const network::LetterText& letter) {
  ui::social::LetterStore& store = ui::social::GetLetterList();
  store.StoreLetterText(letter.id, letter.packet);
  ui::social::LetterStoreHeader* header = store.FindLetter(letter.id);
  if (header == nullptr) return;
  header->read = 1;
  ui::social::RefreshFriendWindowLetters();
  ui::social::LetterReadWindow& window = ui::social::GetSocialWindows().OpenLetterWindow(letter.id);
  window.header = *header;
  window.title = text::FormatTextArgs(text::GetGlobalText(kLetterTitleText), {header->subject});
  // At most 1000 bytes of the text reach the window. The stored packet is not shortened.
  window.text = letter.text.substr(0, kLetterWindowText);
  // Must follow the header assignment above, because the photo code reads the sender from
  // window.header.
  FillLetterPhoto(window, letter);
  ui::social::ShowLetterReadWindow(window);
}

void SocialFriendLetterService::RemoveLetter(uint16_t id) {
  ui::social::GetLetterList().RemoveLetter(id);
  ui::social::RefreshFriendWindowLetters();
}

// Returns false when the room window is gone, so the caller knows the line was not shown.
bool SocialFriendLetterService::AddRoomSystemLine(uint32_t windowId, const std::string& text) {
  ui::social::CUIChatWindow* window = RoomWindow(static_cast<int>(windowId));
  if (window == nullptr) return false;
  window->AddChatLine(ui::social::kRoomSystemSlot, text, 1);
  return true;
}

// An empty string stands for both a missing window and a room without members.
std::string SocialFriendLetterService::FirstRoomMember(uint32_t windowId) {
  ui::social::CUIChatWindow* window = RoomWindow(static_cast<int>(windowId));
  const ui::social::ChatRoomMember* member = window != nullptr ? window->FirstMember() : nullptr;
  return member != nullptr ? member->name : std::string();
}

// Returns the id by which all other room calls find the window. The manager's window is preferred;
// when there is no manager, or it does not hold the new id, a plain entry in the window set takes
// its place. An ordinary room also becomes the current window on either path, but an invited one
// does not, so it cannot take the front from the conversation in use.
int SocialChatRoomService::CreateRoomWindow(int kind, const std::string&) {
  const bool invited = kind == ui::social::kChatWindowBackground;
  if (ui::CUIWindowMgr* manager = ui::CUIWindowMgr::GetInstance()) {
    const uint32_t id = manager->AddWindow(invited ? ui::kWindowKindInvitedChat : ui::kWindowKindChat, kRoomWindowX, kRoomWindowY,
                                           text::GetGlobalText(ui::social::kRoomTitleText).c_str(), 0, 0);
    if (ui::CUIBaseWindow* window = manager->FindWindow(id)) {
      if (invited) {
        // An invitation waits hidden at the back, out of the window list, until its first message.
        window->SetState(ui::kWindowStateHidden);
        // The hidden state is set before the list is refreshed, so that the refreshed list already
        // leaves the window out.
        manager->SendUIMessage(ui::kManagerMessageSendToBack, static_cast<int>(id), 0);
        manager->RefreshWindowList();
      } else {
        ui::social::GetSocialWindows().SetCurrentWindowId(static_cast<int>(id));
      }
      ClientLogWrite("[FRIEND] room window %u open at %d,%d%s\r\n", static_cast<unsigned>(id), window->GetX(), window->GetY(),
                     invited ? " (hidden)" : "");
      return static_cast<int>(id);
    }
  }
  ui::social::CUIChatWindow& window = ui::social::GetSocialWindows().AddChatWindow(kind);
  if (invited) {
    window.SetState(ui::social::kChatWindowHidden);
  } else {
    ui::social::GetSocialWindows().SetCurrentWindowId(window.Id());
  }
  return window.Id();
}

bool SocialChatRoomService::RoomWindowExists(int windowId) { return RoomWindow(windowId) != nullptr; }

void SocialChatRoomService::AddRoomLine(int windowId, int senderIndex, const std::string& text) {
  if (ui::social::CUIChatWindow* window = RoomWindow(windowId)) {
    // Lines from the system slot get type 1, as in AddRoomSystemLine, and lines from members type
    // 3.
    window->AddChatLine(senderIndex, text, senderIndex == ui::social::kRoomSystemSlot ? 1 : 3);
  }
}

void SocialChatRoomService::AddRoomMember(int windowId, const std::string& name, int index) {
  if (ui::social::CUIChatWindow* window = RoomWindow(windowId)) window->AddMember(name, index, 0);
}

void SocialChatRoomService::RemoveRoomMember(int windowId, const std::string& name) {
  if (ui::social::CUIChatWindow* window = RoomWindow(windowId)) window->RemoveMember(name);
}

int SocialChatRoomService::RoomMemberCount(int windowId) {
  ui::social::CUIChatWindow* window = RoomWindow(windowId);
  return window != nullptr ? static_cast<int>(window->Members().size()) : 0;
}

void SocialChatRoomService::ShowMessageWindow(const std::string& text) { ui::CreateCommonMessageBox(text, kWhite); }

void SocialChatRoomService::RemovePendingRoom(const std::string& friendName) { ui::GetFriendMenu().RemovePendingRoom(friendName); }

int SocialChatRoomService::FindRoomWindowByFriend(const std::string& friendName) {
  return ui::GetFriendMenu().FindRoomWindowByName(friendName);
}

void SocialChatRoomService::SetRoomWindowRoom(int windowId, int room) {
  if (ui::social::CUIChatWindow* window = RoomWindow(windowId)) window->SetRoomNumber(room);
}

// -1 means that there is no such window.
int SocialChatRoomService::RoomWindowRoom(int windowId) {
  ui::social::CUIChatWindow* window = RoomWindow(windowId);
  return window != nullptr ? window->RoomNumber() : -1;
}

// Draws attention to a message the player may not see. A hidden room blinks, writes a news line to
// the chat log and becomes minimised. A minimised room, or one behind another window, only blinks,
// and the room in front does nothing.
void SocialChatRoomService::NoteRoomMessage(int windowId) {
  ui::social::SocialWindowSet& windows = ui::social::GetSocialWindows();
  ui::social::CUIChatWindow* room = windows.FindChatWindow(windowId);
  if (room == nullptr) return;
  ui::CUIWindowMgr* manager = ui::CUIWindowMgr::GetInstance();
  ui::CUIBaseWindow* shown = manager != nullptr ? manager->FindWindow(static_cast<uint32_t>(windowId)) : nullptr;
  // The manager's window has the say when it exists; the room's own state is the fallback. Both
  // are compared with the same constants below, so the two sets of state values must agree.
  const int state = shown != nullptr ? shown->GetState() : room->State();
  if (state == ui::social::kChatWindowHidden) {
    ui::GetFriendMenu().Blink(windowId);
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
      chat->AddText("", text::GetGlobalText(kRoomNewsText), ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
    // Leaving the hidden state makes the news line appear once per invitation: the next message
    // finds the room minimised and only blinks. Both the room and the manager's window have to
    // change, since either may supply the state next time.
    room->SetState(ui::social::kChatWindowMinimised);
    if (shown != nullptr) {
      shown->SetState(ui::kWindowStateMinimised);
      manager->RefreshWindowList();
    }
    return;
  }
  // Which window is in front is asked of the same source as the state: the manager if it shows the
  // room, otherwise the window set's current id.
  const int front = shown != nullptr ? static_cast<int>(manager->GetFrontWindow()) : windows.CurrentWindowId();
  if (state == ui::social::kChatWindowMinimised || front != windowId) ui::GetFriendMenu().Blink(windowId);
}

}  // namespace qx::game
