// One chat room's conversation window of the classic social windows: its
// room number, state, title built from the members, talk lines and member
// rows, the offline mark, and the typed line and invitation it sends on
// the room's own link or the game link.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::network {
class CWsctlc;
}

namespace qx::ui::social {

inline constexpr int kChatWindowFront = 1;
inline constexpr int kChatWindowBackground = 2;
inline constexpr int kChatWindowNormal = 0;
inline constexpr int kChatWindowMinimised = 3;
inline constexpr int kChatWindowHidden = 5;
inline constexpr int kRoomSystemSlot = 255;
inline constexpr int kRoomMessageBytes = 150;
inline constexpr int kRoomMemberLimit = 30;
inline constexpr int kRoomTitleText = 994;
inline constexpr int kRoomOfflineText = 995;
inline constexpr int kRoomFullText = 1074;

struct ChatRoomLine {
  std::string speaker;
  std::string text;
  int type = 0;
};

struct ChatRoomMember {
  std::string name;
  int slot = 0;
  int value = 0;
};

class CUIChatWindow {
 public:
  // Titled text 994 until members join.
  CUIChatWindow(int id, int kind);

  int Id() const { return id_; }
  int Kind() const { return kind_; }
  int State() const { return state_; }
  void SetState(int state) { state_ = state; }
  int RoomNumber() const { return roomNumber_; }
  void SetRoomNumber(int room) { roomNumber_ = room; }
  // The room's link; null while the window has none. The registry's look-up
  // by room (CChatConnectionRegistry::FindClient) is made here.
  network::CWsctlc* GetClient() const;

  // The speaker is the member of that slot (255 or no match: no name).
  void AddChatLine(int slot, const std::string& text, int type);
  // A row of that name takes the slot and value, else a row is added; the
  // title is rebuilt and more than one member ends the offline mark.
  int AddMember(const std::string& name, int slot, int value);
  // Only a room of more than two members drops a row.
  void RemoveMember(const std::string& name);
  void SetOffline(bool offline);
  bool PartnerOffline() const { return offline_; }
  const ChatRoomMember* FirstMember() const { return members_.empty() ? nullptr : &members_.front(); }

  // Enter in the input line: the text (UTF-8) cut to 150 bytes goes out on
  // the room's link when it differs from the last one sent and is not
  // empty; a filtered word makes it text 570. Fewer than two members mark
  // the window offline.
  void SubmitInput(const std::string& text);
  // The invite button with a friend chosen: sent only in a room of more
  // than one and fewer than 30 members; at 30 or more the refusal line.
  void InviteFriend(const std::string& friendName);

  const std::string& Title() const { return title_; }
  const std::vector<ChatRoomLine>& Lines() const { return lines_; }
  const std::vector<ChatRoomMember>& Members() const { return members_; }
  const std::string& LastSentText() const { return lastSent_; }

 private:
  void RebuildTitle();

  int id_;
  int kind_;
  int state_ = kChatWindowNormal;
  int roomNumber_ = -1;
  bool offline_ = false;
  std::string title_;
  std::string lastSent_;
  std::vector<ChatRoomLine> lines_;
  std::vector<ChatRoomMember> members_;
};

}  // namespace qx::ui::social
