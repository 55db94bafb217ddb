/*
 * Connects the game option block to the live windows: each call looks up its window and passes the
 * request on, so nothing is cached here. Readers of the skill list, main frame and options window
 * answer with a neutral value while that window does not exist, and their setters then do nothing.
 * RegisterHudGameOptionWindows hands the single instance to the network side.
 */
#include "ui/hud/HudGameOptionWindows.h"

#include <cmath>

#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/SkillList.h"

namespace qx::ui::hud {

namespace {

constexpr float kChatLogMaxAlpha = 0.8f;

CNewUIOptionWindow* OptionWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->GetOptionWindow() : nullptr;
}

}  // namespace

int HudGameOptionWindows::GetSkillHotKeySlot(int key) {
  const CNewUISkillList* list = GetSkillList();
  // Without a skill list the answer is -1, not 0, because 0 could be read as a real position.
  return list != nullptr ? list->GetHotKey(key) : -1;
}

bool HudGameOptionWindows::IsOptionSwitchOn(int index) {
  const CNewUIOptionWindow* window = OptionWindow();
  return window != nullptr && window->IsOptionSwitchOn(index);
}

int HudGameOptionWindows::GetItemHotKeyType(int slot) {
  const CNewUIMainFrameWindow* frame = GetMainFrame();
  return frame != nullptr ? frame->GetItemHotKeyType(slot) : -1;
}

int HudGameOptionWindows::GetItemHotKeyLevel(int slot) {
  const CNewUIMainFrameWindow* frame = GetMainFrame();
  return frame != nullptr ? frame->GetItemHotKeyLevel(slot) : 0;
}

void HudGameOptionWindows::ClearSkillHotKeys() {
  if (CNewUIMainFrameWindow* frame = GetMainFrame()) frame->ResetSkillList();
}

void HudGameOptionWindows::SetSkillHotKey(int key, int position) {
  if (CNewUISkillList* list = GetSkillList()) list->AssignHotKey(key, position);
}

void HudGameOptionWindows::SetOptionSwitch(int index, bool on) {
  if (CNewUIOptionWindow* window = OptionWindow()) window->SetOptionSwitch(index, on);
}

void HudGameOptionWindows::SetItemHotKey(int slot, int type, int level) {
  if (CNewUIMainFrameWindow* frame = GetMainFrame()) frame->SetItemHotKey(slot, type, level);
}

int HudGameOptionWindows::GetChatLogCurrentType() { return GetChatLogWindow()->GetShownType(); }

// The log shows one line count whatever the type.
int HudGameOptionWindows::GetChatLogLineCount(int /*type*/) { return GetChatLogWindow()->GetShownLineCount(); }

float HudGameOptionWindows::GetChatLogAlpha() { return GetChatLogWindow()->GetBackgroundAlpha(); }

void HudGameOptionWindows::SetChatLogLineCount(int lines) { GetChatLogWindow()->SetShownLineCount(lines); }

void HudGameOptionWindows::SetChatLogAlpha(float alpha) {
  // The finite test comes first because NaN fails both range comparisons and would pass through
  // unchanged. Infinity of either sign also becomes 0; otherwise 1.0 gives 0.8, -0.2 gives 0 and
  // 0.5 stays.
  GetChatLogWindow()->SetBackgroundAlpha(
      !std::isfinite(alpha) || alpha < 0.0f ? 0.0f : (alpha > kChatLogMaxAlpha ? kChatLogMaxAlpha : alpha));
}

HudGameOptionWindows& GetHudGameOptionWindows() {
  // A function-local static, so the pointer given out at registration stays valid until the
  // program's static objects are destroyed.
  static HudGameOptionWindows windows;
  return windows;
}

void RegisterHudGameOptionWindows() { network::SetGameOptionWindows(&GetHudGameOptionWindows()); }

}  // namespace qx::ui::hud
