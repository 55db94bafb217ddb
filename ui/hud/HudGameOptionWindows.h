// The windows the game option block reads and restores: the skill and item
// hot keys of the skill list and the main frame, the seven switches of the
// options window, and the chat log's line count and background alpha. The
// chat log window holds neither of the last two yet, so they stay here as
// the server last gave them (the chat log's defaults until then) and go back
// unchanged with the next save.
#pragma once

#include "net/requests/GameOptionRequests.h"

namespace qx::ui::hud {

class HudGameOptionWindows final : public network::IGameOptionWindows {
 public:
  int GetSkillHotKey(int key) override;
  bool IsOptionSwitchOn(int index) override;
  int GetItemHotKeyType(int slot) override;
  int GetItemHotKeyLevel(int slot) override;
  int GetChatLogCurrentType() override { return 0; }
  int GetChatLogLineCount(int /*type*/) override { return chatLogLines_; }
  float GetChatLogAlpha() override { return chatLogAlpha_; }

  void ClearSkillHotKeys() override;
  void SetSkillHotKey(int key, int position) override;
  void SetOptionSwitch(int index, bool on) override;
  void SetItemHotKey(int slot, int type, int level) override;
  void SetChatLogLineCount(int lines) override { chatLogLines_ = lines; }
  // Kept within the chat log's range, 0 to 0.8.
  void SetChatLogAlpha(float alpha) override;

 private:
  int chatLogLines_ = 6;
  float chatLogAlpha_ = 0.6f;
};

// The process-wide windows of the running client.
HudGameOptionWindows& GetHudGameOptionWindows();
// Registers them as the option block's windows.
void RegisterHudGameOptionWindows();

}  // namespace qx::ui::hud
