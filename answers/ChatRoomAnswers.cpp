/*
 * Opens chat-room links from the game server's address answer and applies the frames that later
 * arrive on them. ReceiveChatRoomAddress finds or creates the room window, records its room and
 * opens the link through the connection registry. ReceiveChatServerPacket then changes that
 * window's members and lines through the room services. The window id ties the two together.
 */
#include "answers/ChatRoomAnswers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/ChatConnectionRegistry.h"
#include "answers/AnswerReader.h"
#include "answers/ChatRoomServices.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {

namespace {

constexpr int kRoomAddressSize = 36;
constexpr int kRoomFrontWindow = 1;
constexpr int kRoomBackgroundWindow = 2;
constexpr int kRoomNoticeOffset = 5;
constexpr int kRoomNoticeMax = 99;
constexpr int kRoomMemberRecordSize = 11;
constexpr int kRoomWindowWithoutPartner = 0xFFFF;

std::string NameAt(const AnswerReader& fields, int offset) {
  // Ten bytes are copied at most, so the eleventh stays zero and ends a name that uses its full
  // width.
  char name[11] = {};
  fields.Bytes(offset, name, 10);
  return name;
}

// The frame's size from its header; 0 for a frame that is no plain frame.
int PlainFrameSize(const uint8_t* frame) {
  if (frame == nullptr) return 0;
  if (frame[0] == 0xC1) return frame[1];
  // The size has its high byte first: 0x01 and 0x2C make 300.
  if (frame[0] == 0xC2) return frame[1] << 8 | frame[2];
  return 0;
}

void ConnectRoomWindow(int windowId, const std::string& address, int room, uint32_t ticket) {
  // The room is stored so that a later move of this window can read it back and close the old
  // link.
  ChatRoomServices().SetRoomWindowRoom(windowId, room);
  CChatConnectionRegistry::Instance().OpenRoom(room, windowId, address, ticket);
}

}  // namespace

int ReceiveChatRoomAddress(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveChatRoomAddress");
  // Covers every fixed offset read below, the last being the result at 35.
  if (!fields.Covers(kRoomAddressSize)) return 1;
  char address[16] = {};
  fields.Bytes(3, address, 15);
  const int room = fields.U16LE(18);
  const uint32_t ticket = fields.U32LE(20);
  const int kind = fields.U8(24);
  const std::string friendName = NameAt(fields, 25);
  const int result = fields.U8(35);
  IChatRoomServices& rooms = ChatRoomServices();
  // Any refusal clears the friend's pending request whatever the kind, while on success only kind
  // 0 does.
  if (result == 0 || result == 2) {
    rooms.RemovePendingRoom(friendName);
    rooms.ShowMessageWindow(text::GetGlobalText(result == 0 ? kRoomRefusedText : kRoomUnavailableText));
    return 1;
  }
  if (result != 1 || kind > 2) return 1;
  if (kind == 0) rooms.RemovePendingRoom(friendName);
  if (kind == 1) {
    // A room for a friend who already talks with the hero moves that window.
    const int partnerWindow = rooms.FindRoomWindowByFriend(friendName);
    // The partner's entry is empty, so the answer is dropped: no window is made and no link
    // opened.
    if (partnerWindow == kRoomWindowWithoutPartner) return 1;
    if (partnerWindow != 0) {
      const int oldRoom = rooms.RoomWindowRoom(partnerWindow);
      // Room 0 is a valid room; only a negative number means that the window has no link to close.
      if (oldRoom >= 0) CChatConnectionRegistry::Instance().CloseRoom(oldRoom);
      ConnectRoomWindow(partnerWindow, address, room, ticket);
      return 1;
    }
  }
  // Kind 0 opens in front; kind 2, and kind 1 with no window to move, open in the background.
  const int windowId = rooms.CreateRoomWindow(kind == 0 ? kRoomFrontWindow : kRoomBackgroundWindow, friendName);
  ConnectRoomWindow(windowId, address, room, ticket);
  return 1;
}

void ReceiveChatServerPacket(int chatWindowId, int head, const uint8_t* frame) {
  // No length comes with the frame, so the caller must supply a buffer that holds all the bytes
  // its header states.
  const int size = PlainFrameSize(frame);
  if (size < 3) return;
  const AnswerReader fields(frame, size, "ReceiveChatServerPacket");
  IChatRoomServices& rooms = ChatRoomServices();
  switch (head) {
    case 0x00:
      if (fields.Has(3, 1) && fields.U8(3) == 0) rooms.ShowMessageWindow(text::GetGlobalText(kRoomJoinFailedText));
      return;
    case 0x01: {
      if (!rooms.RoomWindowExists(chatWindowId) || !fields.Has(5, 10)) return;
      const std::string name = NameAt(fields, 5);
      if (fields.U8(3) == 0) {
        rooms.AddRoomMember(chatWindowId, name, fields.U8(4));
        // Counted after the newcomer is added, so the join line first appears with the third
        // member.
        if (rooms.RoomMemberCount(chatWindowId) > 2)
          rooms.AddRoomLine(chatWindowId, kRoomSystemSender, name + text::GetGlobalText(1059));
      } else if (fields.U8(3) == 1) {
        // Counted before the removal: leaving a room of three is announced, leaving a room of two
        // is not.
        if (rooms.RoomMemberCount(chatWindowId) > 2)
          rooms.AddRoomLine(chatWindowId, kRoomSystemSender, name + text::GetGlobalText(1060));
        rooms.RemoveRoomMember(chatWindowId, name);
      }
      return;
    }
    case 0x02: {
      if (!rooms.RoomWindowExists(chatWindowId) || !fields.Has(6, 1)) return;
      const CountedList list = fields.List(fields.U8(6), 8, kRoomMemberRecordSize);
      for (int i = 0; i < list.count; ++i) {
        // A record is an index byte and a ten-byte name, so record 1 has its index at 19 and its
        // name from 20.
        const int at = list.RecordOffset(i);
        rooms.AddRoomMember(chatWindowId, NameAt(fields, at + 1), fields.U8(at));
      }
      return;
    }
    case 0x04: {
      if (!rooms.RoomWindowExists(chatWindowId) || !fields.Has(3, 2)) return;
      const int length = fields.U8(4);
      // A message over 100 bytes, or one longer than the frame, is dropped whole and not
      // shortened.
      if (length > kMaxRoomMessage || !fields.Has(5, length)) return;
      std::vector<uint8_t> text(static_cast<size_t>(length));
      fields.Bytes(5, text.data(), text.size());
      // Unmasking has to come before the search for the closing zero, since a zero in the masked
      // bytes does not mark the end.
      client::ApplyXorMask3(text.data(), text.size());
      // The text ends at its first zero byte or at its length, which may be 0.
      const std::string line(text.begin(), std::find(text.begin(), text.end(), uint8_t{0}));
      rooms.NoteRoomMessage(chatWindowId);
      rooms.AddRoomLine(chatWindowId, fields.U8(3), line);
      return;
    }
    case 0x0D: {
      // A notice goes to the main chat log, not to the room window, so no window check is needed.
      // A frame of 60 bytes gives 55 bytes of text.
      const int available = std::min(kRoomNoticeMax, size - kRoomNoticeOffset);
      const std::string notice = available > 0 ? fields.Text(kRoomNoticeOffset, available) : std::string();
      if (notice.empty()) return;
      if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", notice, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
      return;
    }
    default:
      return;
  }
}

namespace {

constexpr AnswerRoute kChatRoomRoutes[] = {
    {kChatRoomAddressHead, kAnyCode, 3, ReceiveChatRoomAddress},
};

}  // namespace

std::span<const AnswerRoute> ChatRoomAnswerRoutes() { return kChatRoomRoutes; }

}  // namespace qx::network
