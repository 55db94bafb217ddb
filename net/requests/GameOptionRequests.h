// The game option block the game server keeps for the hero: the ten skill
// hot keys, seven option switches, the four item hot keys and the chat
// window's size and background alpha, gathered from the live windows and
// sent in one request.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::network {

inline constexpr size_t kGameOptionBlockSize = 30;
using GameOptionBlock = std::array<uint8_t, kGameOptionBlockSize>;

// What the option block reads of the windows (the skill bar, the options
// window, the main frame and the chat log), which live above this floor and
// register themselves; the null windows hold nothing and have every switch off.
class IGameOptionWindows {
 public:
  virtual ~IGameOptionWindows() = default;
  // The skill-list index held by skill hot key 0..9, or -1.
  virtual int GetSkillHotKeySlot(int /*key*/) { return -1; }
  // The switches "#automatic", "#beepsound", "#helpslide", "#effect",
  // "#renderset", "#terrain" and "#objects", in that order (0..6).
  virtual bool IsOptionSwitchOn(int /*index*/) { return false; }
  // The item type of item hot key 0..3, -1 when empty.
  virtual int GetItemHotKeyType(int /*slot*/) { return -1; }
  // Its item level; 0 when empty.
  virtual int GetItemHotKeyLevel(int /*slot*/) { return 0; }
  // The message type the chat log shows.
  virtual int GetChatLogCurrentType() { return 0; }
  // The number of lines the chat log holds of a message type.
  virtual int GetChatLogLineCount(int /*type*/) { return 0; }
  // The chat log's background alpha, 0 to 0.8.
  virtual float GetChatLogAlpha() { return 0.0f; }

  // ---- What the option-data answer restores ----
  virtual void ClearSkillHotKeys() {}
  // Binds skill hot key 0..9 to a skill-list position, taking that position
  // away from any other hot key.
  virtual void SetSkillHotKey(int /*key*/, int /*position*/) {}
  virtual void SetOptionSwitch(int /*index*/, bool /*on*/) {}
  // An item type the item tables do not know leaves the hot key empty.
  virtual void SetItemHotKey(int /*slot*/, int /*type*/, int /*level*/) {}
  virtual void SetChatLogLineCount(int /*lines*/) {}
  virtual void SetChatLogAlpha(float /*alpha*/) {}
};

// Registers the windows (not owned); null restores the null windows.
void SetGameOptionWindows(IGameOptionWindows* windows);
IGameOptionWindows& GetGameOptionWindows();
// True while windows are registered.
bool GameOptionWindowsRegistered();

// The block as the windows hold it now.
GameOptionBlock BuildGameOptionBlock();
// Gathers the block and sends it; while no windows are registered nothing is
// sent (a log line tells it) and the answer is false.
bool SaveGameOptions();
// C1, 34 bytes, head 0xF3, the option-save sub-code and the block; filtered, plain path.
void SendRequestSaveOptions(const GameOptionBlock& block);

}  // namespace qx::network
