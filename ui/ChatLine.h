// The chat's message types, their names and one stored line of the chat log.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx::ui {

enum ChatMessageType : int {
  TYPE_ALL_MESSAGE = 0,
  TYPE_CHAT_MESSAGE = 1,
  TYPE_WHISPER_MESSAGE = 2,
  TYPE_SYSTEM_MESSAGE = 3,
  TYPE_ERROR_MESSAGE = 4,
  TYPE_PARTY_MESSAGE = 5,
  TYPE_GUILD_MESSAGE = 6,
  TYPE_UNION_MESSAGE = 7,
  TYPE_GM_MESSAGE = 8,
  TYPE_GENS_MESSAGE = 9,
  TYPE_POST_MESSAGE = 10,
};

inline constexpr int kChatMessageTypeCount = 11;
inline constexpr size_t kChatItemLinkSize = 12;

inline bool IsChatMessageType(int type) { return type >= 0 && type < kChatMessageTypeCount; }

// "TYPE_ALL_MESSAGE" … "TYPE_POST_MESSAGE"; empty for a value outside 0..10.
std::string_view ChatMessageTypeName(int type);
// The type of a type name; an unknown name is TYPE_CHAT_MESSAGE.
int GetMessageTypeByName(std::string_view name);

// One stored line: every list that holds a line holds its own record.
struct ChatLine {
  std::string name;
  std::string text;
  int type = -1;
  uint32_t id = 0;
  uint32_t created = 0;
  uint8_t continuation = 0;
  std::array<uint8_t, kChatItemLinkSize> itemLink{};
  uint8_t hasItemLink = 0;
};

// The name tests and older callers know the record by.
using ChatLogLine = ChatLine;

}  // namespace qx::ui
