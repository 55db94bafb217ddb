// The chat's per-type styles as chatting.json gives them: an object whose
// "chat_styles" array holds one entry per message type with its background
// and text colours and its font.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace qx::ui {

struct ChatStyle {
  std::array<uint8_t, 4> background{};  // R, G, B, A
  std::array<uint8_t, 4> text{};
  bool bold = false;
};

// Reads the styles of the JSON text into out (an entry replaces an earlier
// one of its type). False, with out unchanged, when the text is no JSON
// object; entries without "type" or without a "bg" of exactly four numbers
// are skipped.
bool ParseChatStyles(std::string_view json, std::unordered_map<int, ChatStyle>& out);

}  // namespace qx::ui
