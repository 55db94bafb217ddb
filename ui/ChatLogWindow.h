// The chat log: the lines of chat, whispers and system messages shown in the
// game. Other code adds lines through the window system's chat log window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kChatLogWindowId = 41;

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

// Window 41: the newest lines stand above its bottom edge, one 13-unit row
// each, the newest lowest; the mouse and the keys pass through it.
class CNewUIChatLogWindow : public CNewUIObj {
 public:
  CNewUIChatLogWindow() = default;
  ~CNewUIChatLogWindow() override;
  CNewUIChatLogWindow(const CNewUIChatLogWindow&) = delete;
  CNewUIChatLogWindow& operator=(const CNewUIChatLogWindow&) = delete;

  // Registers the window as id 41 with its bottom edge at (x, y) and room
  // for that many lines; false with a null manager.
  bool Create(CNewUIObjManager* manager, int x, int y, int visibleLines);
  // Leaves the window manager (teardown); the lines stay.
  void Unregister();
  int X() const { return x_; }
  int Y() const { return y_; }
  int VisibleLines() const { return visibleLines_; }

  // Adds one line; the item reference is not kept yet.
  void AddText(const std::string& name, const std::string& text, int type, int flag, const void* itemReference);
  const std::vector<ChatLogLine>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 5.1f; }
  float GetKeyEventOrder() override { return 8.0f; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int visibleLines_ = 6;
  std::vector<ChatLogLine> lines_;
};

// The colour (0xAABBGGRR) a line of the message type is drawn in.
uint32_t ChatLogLineColor(int type);

// The chat log window of the window system.
CNewUIChatLogWindow* GetChatLogWindow();

}  // namespace qx::ui
