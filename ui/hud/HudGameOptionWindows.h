// The windows the game option block reads and restores: the skill and item
// hot keys of the skill list and the main frame, the seven switches of the
// options window, and the chat log's shown line count and background alpha.
#pragma once

#include "net/requests/GameOptionRequests.h"

namespace qx::ui::hud {

class HudGameOptionWindows final : public network::IGameOptionWindows {
 public:
  int GetSkillHotKeySlot(int key) override;
  bool IsOptionSwitchOn(int index) override;
  int GetItemHotKeyType(int slot) override;
  int GetItemHotKeyLevel(int slot) override;
  // The chat log's shown message type, its shown line count and its background alpha.
  int GetChatLogCurrentType() override;
  int GetChatLogLineCount(int type) override;
  float GetChatLogAlpha() override;

  void ClearSkillHotKeys() override;
  void SetSkillHotKey(int key, int position) override;
  void SetOptionSwitch(int index, bool on) override;
  void SetItemHotKey(int slot, int type, int level) override;
  void SetChatLogLineCount(int lines) override;
  // Kept within the option block's range, 0 to 0.8.
  void SetChatLogAlpha(float alpha) override;
};

// The process-wide windows of the running client.
HudGameOptionWindows& GetHudGameOptionWindows();
// Registers them as the option block's windows.
void RegisterHudGameOptionWindows();

}  // namespace qx::ui::hud
