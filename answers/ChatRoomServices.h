// What the chat-room answers ask of the classic chat windows and the friend
// menu. Until they land the null service does the least: a room window is
// made with the next id, and its lines, members and boxes go nowhere.
#pragma once

#include <string>

namespace qx::network {

class IChatRoomServices {
 public:
  virtual ~IChatRoomServices() = default;
  // A chat window (kind 1 in front, kind 2 in the background) for a room
  // with the friend; its id.
  virtual int CreateRoomWindow(int /*kind*/, const std::string& /*friendName*/) { return ++nextWindowId_; }
  virtual bool RoomWindowExists(int /*windowId*/) { return true; }
  // A line of the room window: the sender's index (255 the system), the text.
  virtual void AddRoomLine(int /*windowId*/, int /*senderIndex*/, const std::string& /*text*/) {}
  virtual void AddRoomMember(int /*windowId*/, const std::string& /*name*/, int /*index*/) {}
  virtual void RemoveRoomMember(int /*windowId*/, const std::string& /*name*/) {}
  virtual int RoomMemberCount(int /*windowId*/) { return 0; }
  // A message window with one OK button.
  virtual void ShowMessageWindow(const std::string& /*text*/) {}
  // The friend menu forgets the pending room request of the friend.
  virtual void RemovePendingRoom(const std::string& /*friendName*/) {}
  // The open one-to-one room window with the friend: 0 when none, 0xFFFF
  // when its partner's entry is empty.
  virtual int FindRoomWindowByFriend(const std::string& /*friendName*/) { return 0; }
  // The room the window talks in (stored before its link opens); -1 none.
  virtual void SetRoomWindowRoom(int /*windowId*/, int /*room*/) {}
  virtual int RoomWindowRoom(int /*windowId*/) { return -1; }
  // A message arrived for the window: a hidden one comes back minimised
  // with the news line, one not in front is marked.
  virtual void NoteRoomMessage(int /*windowId*/) {}

 private:
  int nextWindowId_ = 0;
};

IChatRoomServices& ChatRoomServices();
void SetChatRoomServices(IChatRoomServices* services);
bool ChatRoomServicesRegistered();

}  // namespace qx::network
