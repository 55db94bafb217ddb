// The skill and item hot keys of the game option block: what the block reads
// of the skill list and the main frame when it is saved, and what the
// option-data answer puts back into them. The option switches and the chat
// log's size keep the null windows' answers until their windows join here.
#pragma once

#include "net/requests/GameOptionRequests.h"

namespace qx::ui::hud {

class HudGameOptionWindows final : public network::IGameOptionWindows {
 public:
  int GetSkillHotKey(int key) override;
  int GetItemHotKeyType(int slot) override;
  int GetItemHotKeyLevel(int slot) override;
  void ClearSkillHotKeys() override;
  void SetSkillHotKey(int key, int position) override;
  void SetItemHotKey(int slot, int type, int level) override;
};

// Registers the HUD's hot keys as the option block's windows.
void RegisterHudGameOptionWindows();

}  // namespace qx::ui::hud
