/*
 * Handles the answers of the friend list, the letter box and chat room invitations. Each handler
 * checks its byte range, takes fixed-width names and codes from the frame and hands the outcome to
 * FriendLetterServices(), or writes a system line to the chat log. The friend list answer also
 * stores the letter limit that ReceiveLetter compares against, so the full-box line can appear
 * only after a list has arrived.
 */
#include "answers/FriendLetterAnswers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioService.h"
#include "answers/AnswerReader.h"
#include "answers/ChatAnswerServices.h"
#include "answers/FriendLetterServices.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {

// Zero until a friend list brings the limit, and ReceiveLetter takes zero as no limit known.
int32_t g_iMaxLetterCount = 0;

namespace {

constexpr uint8_t kAllFriendsOff = 252;
constexpr int kNewLetterSound = 41;
constexpr int kFriendRequestSound = 42;

std::string FriendLetterName(const AnswerReader& fields, int offset) {
  // A name fills up to 10 bytes and may come without a terminator. The eleventh byte stays zero,
  // so the string still ends.
  char name[11] = {};
  fields.Bytes(offset, name, 10);
  return name;
}

std::string LetterFixedText(const AnswerReader& fields, int offset, int width) {
  // A field that does not fit in the frame becomes an empty string instead of failing the whole
  // letter.
  return fields.Has(offset, width) ? fields.Text(offset, width) : std::string();
}

void FriendLetterLogLine(const std::string& text) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
}

std::string SocialText(int number) { return text::GetGlobalText(number); }

struct LetterResultText {
  int result;
  int text;
};
// Pairs of result code and text number. Code 1 is success and is handled before the table is
// searched; a code with no row, such as 5, ends without a message.
constexpr LetterResultText kLetterFailures[] = {{0, 1053}, {2, 1061}, {3, 1064}, {4, 1065}, {6, 1068}, {7, 423}};

}  // namespace

int ReceiveFriendList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveFriendList");
  IFriendLetterServices& friends = FriendLetterServices();
  // With no friend window the whole frame is passed over, and the letter limit keeps its earlier
  // value.
  if (!fields.Has(4, 3) || !friends.FriendWindowExists()) return 1;
  const CountedList list = fields.List(fields.U8(6), 7, kFriendRecordSize);
  std::vector<FriendEntry> entries;
  for (int i = 0; i < list.count; ++i) {
    // A record is a 10-byte name followed by its state byte at offset 10.
    const int at = list.RecordOffset(i);
    entries.push_back({FriendLetterName(fields, at), fields.U8(at + 10)});
  }
  // The list is replaced as a whole, so a frame with no records empties it.
  friends.ReplaceFriendList(entries);
  g_iMaxLetterCount = fields.U8(5);
  if (fields.U8(4) != 0) {
    ChatAnswerServices().CreateNotice(text::FormatTextArgs(SocialText(1072), {static_cast<int>(fields.U8(4)), static_cast<int>(fields.U8(5))}), 0);
  }
  return 1;
}

int ReceiveFriendAddResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveFriendAddResult");
  if (!fields.Has(3, 11)) return 1;
  const std::string name = FriendLetterName(fields, 4);
  IFriendLetterServices& friends = FriendLetterServices();
  // Codes 0 and 4 put the name in front of their text, the other messages stand alone. Code 2 has
  // no case and does nothing.
  switch (fields.U8(3)) {
    case 0: friends.ShowMessageWindow(name + SocialText(1047)); break;
    case 1:
      FriendLetterLogLine(SocialText(1075));
      friends.AddFriend({name, fields.U8(14)});
      break;
    case 3: friends.ShowMessageWindow(SocialText(1048)); break;
    case 4: friends.ShowMessageWindow(name + SocialText(1049)); break;
    case 5: friends.ShowMessageWindow(SocialText(1050)); break;
    case 6: friends.ShowMessageWindow(SocialText(1068)); break;
    default: break;
  }
  return 1;
}

int ReceiveFriendRequest(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveFriendRequest");
  // This frame has no result byte: the name starts at 3 and runs to 12.
  if (!fields.Has(3, 10)) return 1;
  const std::string name = FriendLetterName(fields, 3);
  FriendLetterServices().AskFriendRequest(name, name + SocialText(1051));
  audio::PlaySoundEffect(kFriendRequestSound);
  return 1;
}

int ReceiveFriendDeleteResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveFriendDeleteResult");
  if (!fields.Has(3, 11)) return 1;
  if (fields.U8(3) == 0) FriendLetterServices().ShowMessageWindow(SocialText(1052));
  // The friend leaves the list once the server confirms with 1, not when the player asks.
  if (fields.U8(3) == 1) FriendLetterServices().RemoveFriend(FriendLetterName(fields, 4));
  return 1;
}

int ReceiveFriendState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveFriendState");
  if (!fields.Has(3, 11)) return 1;
  const uint8_t state = fields.U8(13);
  // State 252 applies to all friends at once, and the name in the frame is then not read.
  if (state == kAllFriendsOff) {
    FriendLetterServices().SetAllFriendStates(state);
  } else {
    FriendLetterServices().SetFriendState(FriendLetterName(fields, 3), state);
  }
  return 1;
}

int ReceiveLetterSendResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveLetterSendResult");
  if (!fields.Has(3, 5)) return 1;
  const int result = fields.U8(3);
  const uint32_t windowId = fields.U32LE(4);
  IFriendLetterServices& letters = FriendLetterServices();
  if (result == 1) {
    // Window id 0 means there is no write window to finish, but the player still gets the line.
    if (windowId != 0) letters.FinishLetterWrite(windowId, true);
    FriendLetterLogLine(text::FormatTextArgs(SocialText(1046), {1000}));
    return 1;
  }
  for (const LetterResultText& row : kLetterFailures) {
    // Each code appears once in the table, so at most one message is shown although the search
    // runs to the end.
    if (row.result != result) continue;
    if (windowId != 0) letters.FinishLetterWrite(windowId, false);
    letters.ShowMessageWindow(SocialText(row.text));
  }
  return 1;
}

int ReceiveLetter(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveLetter");
  if (!fields.Covers(107)) return 1;
  const int kind = fields.U8(106);
  IFriendLetterServices& letters = FriendLetterServices();
  // Kinds 0 and 1 are stored quietly under their own number. Kind 2 is a letter that has just
  // arrived: it is stored as 0, with a sound, a chat line and a notification. Higher kinds are not
  // stored.
  if (kind <= 2) {
    LetterHeader header{fields.U16LE(4), FriendLetterName(fields, 6), LetterFixedText(fields, 16, 10), LetterFixedText(fields, 27, 8),
                        LetterFixedText(fields, 46, 32), static_cast<uint8_t>(kind == 2 ? 0 : kind)};
    if (kind == 2) {
      audio::PlaySoundEffect(kNewLetterSound);
      FriendLetterLogLine(SocialText(1062));
    }
    letters.StoreLetter(header, kind == 2);
    if (kind == 2) letters.PostLetterNotification(header.sender.substr(0, 10), header.subject.substr(0, 32));
  }
  // Checked after storing, so the count includes this letter: with a limit of 50, the fiftieth
  // already brings the line.
  if (g_iMaxLetterCount > 0 && letters.LetterCount() >= g_iMaxLetterCount) FriendLetterLogLine(SocialText(1073));
  return 1;
}

int ReceiveLetterText(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveLetterText");
  if (!fields.Has(4, kLetterTextOffset - 4)) return 1;
  const int declared = std::min<int>(fields.U16LE(6), kMaxLetterTextBytes);
  // The text is cut to the declared length, the fixed maximum and the bytes really present,
  // whichever is least. With 120 bytes behind the offset and 500 declared, at most 120 are used.
  // The range check above keeps the difference from going negative.
  const int length = std::min(declared, size - kLetterTextOffset);
  LetterText letter;
  letter.id = fields.U16LE(4);
  letter.packet.assign(packet, packet + size);
  // The stored copy carries the length it holds; the frame itself is left as it came.
  letter.packet[6] = static_cast<uint8_t>(length);
  // Low byte first, as U16LE(6) reads it: a length of 300 is stored as 0x2C, 0x01.
  letter.packet[7] = static_cast<uint8_t>(length >> 8);
  letter.text = length > 0 ? fields.Text(kLetterTextOffset, length) : std::string();
  letter.pose = fields.U8(60);
  letter.action = fields.U8(61);
  FriendLetterServices().CacheLetterText(letter);
  return 1;
}

int ReceiveLetterDeleteResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveLetterDeleteResult");
  if (!fields.Has(3, 3)) return 1;
  if (fields.U8(3) == 0) FriendLetterServices().ShowMessageWindow(SocialText(1055));
  // The id tells which letter to drop, and as with friends it goes only on code 1.
  if (fields.U8(3) == 1) FriendLetterServices().RemoveLetter(fields.U16LE(4));
  return 1;
}

int ReceiveChatRoomInviteResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveChatRoomInviteResult");
  if (!fields.Has(3, 5)) return 1;
  const uint32_t windowId = fields.U32LE(4);
  if (fields.U8(3) == 0) FriendLetterServices().AddRoomSystemLine(windowId, SocialText(1056));
  if (fields.U8(3) == 1) {
    const std::string member = FriendLetterServices().FirstRoomMember(windowId);
    // The line names the room's first member, so a room with none gets no line.
    if (!member.empty()) FriendLetterServices().AddRoomSystemLine(windowId, member + SocialText(1057));
  }
  if (fields.U8(3) == 3) FriendLetterServices().AddRoomSystemLine(windowId, SocialText(1074));
  return 1;
}

namespace {

// Listed under any code because byte 3 is already data here, a result or the first letter of a
// name, and not a sub code to route by.
constexpr AnswerRoute kFriendLetterRoutes[] = {
    {0xC0, kAnyCode, 3, ReceiveFriendList},         {0xC1, kAnyCode, 3, ReceiveFriendAddResult},
    {0xC2, kAnyCode, 3, ReceiveFriendRequest},      {0xC3, kAnyCode, 3, ReceiveFriendDeleteResult},
    {0xC4, kAnyCode, 3, ReceiveFriendState},        {0xC5, kAnyCode, 3, ReceiveLetterSendResult},
    {0xC6, kAnyCode, 3, ReceiveLetter},             {0xC7, kAnyCode, 3, ReceiveLetterText},
    {0xC8, kAnyCode, 3, ReceiveLetterDeleteResult}, {0xCB, kAnyCode, 3, ReceiveChatRoomInviteResult},
};

}  // namespace

std::span<const AnswerRoute> FriendLetterAnswerRoutes() { return kFriendLetterRoutes; }

}  // namespace qx::network
