// The friend, letter and chat-room answers' neighbours in the game: the
// classic social windows' friend list, letter box, friend menu and chat
// room windows keep what the answers give; refusals and friend requests
// show as message boxes.
#pragma once

#include "answers/ChatRoomServices.h"
#include "answers/FriendLetterServices.h"

namespace qx::game {

class SocialFriendLetterService final : public network::IFriendLetterServices {
 public:
  bool FriendWindowExists() override { return true; }
  void ReplaceFriendList(const std::vector<network::FriendEntry>& friends) override;
  void AddFriend(const network::FriendEntry& entry) override;
  void RemoveFriend(const std::string& name) override;
  void SetFriendState(const std::string& name, uint8_t state) override;
  void SetAllFriendStates(uint8_t state) override;
  // A Yes/No box; its answer goes back to the server with the asking name.
  void AskFriendRequest(const std::string& name, const std::string& text) override;
  void ShowMessageWindow(const std::string& text) override;
  // A sent letter's write window closes; a failed one may send again.
  void FinishLetterWrite(uint32_t windowId, bool sent) override;
  void StoreLetter(const network::LetterHeader& header, bool newLetter) override;
  int LetterCount() override;
  void PostLetterNotification(const std::string& sender, const std::string& subject) override;
  // Keeps the frame, marks the letter read and opens its read window.
  void CacheLetterText(const network::LetterText& text) override;
  void RemoveLetter(uint16_t id) override;
  bool AddRoomSystemLine(uint32_t windowId, const std::string& text) override;
  std::string FirstRoomMember(uint32_t windowId) override;
};

class SocialChatRoomService final : public network::IChatRoomServices {
 public:
  // Kind 2 opens hidden until its first message.
  int CreateRoomWindow(int kind, const std::string& friendName) override;
  bool RoomWindowExists(int windowId) override;
  void AddRoomLine(int windowId, int senderIndex, const std::string& text) override;
  void AddRoomMember(int windowId, const std::string& name, int index) override;
  void RemoveRoomMember(int windowId, const std::string& name) override;
  int RoomMemberCount(int windowId) override;
  void ShowMessageWindow(const std::string& text) override;
  void RemovePendingRoom(const std::string& friendName) override;
  int FindRoomWindowByFriend(const std::string& friendName) override;
  void SetRoomWindowRoom(int windowId, int room) override;
  int RoomWindowRoom(int windowId) override;
  void NoteRoomMessage(int windowId) override;
};

// The letter windows show a kept letter text again through the letter answer.
void RegisterLetterTextReplay();
// A room whose link the chat server closed shows text 402 in its window.
void RegisterRoomLinkClosedLine();
// The arena's look, applied in a Razoz Udezov world, closes the conversation
// window in front (the manager's close message). The classic window of kind
// 1 it also closes when open never reads open: that kind keeps no flag.
void RegisterArenaConversationCloser();

}  // namespace qx::game
