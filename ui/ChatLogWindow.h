// The chat log: the lines of chat, whispers and system messages shown in the
// game. Other code adds lines through the window system's chat log window.
#pragma once

#include <string>
#include <vector>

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

struct ChatLogLine {
  std::string name;
  std::string text;
  int type = TYPE_ALL_MESSAGE;
  int flag = 0;
};

class CNewUIChatLogWindow {
 public:
  // Adds one line; the item reference is not kept yet.
  void AddText(const std::string& name, const std::string& text, int type, int flag, const void* itemReference);
  const std::vector<ChatLogLine>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<ChatLogLine> lines_;
};

// The chat log window of the window system.
CNewUIChatLogWindow* GetChatLogWindow();

}  // namespace qx::ui
