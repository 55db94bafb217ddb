#include "ui/hud/HudGameOptionWindows.h"

#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/SkillList.h"

namespace qx::ui::hud {

int HudGameOptionWindows::GetSkillHotKey(int key) {
  const CNewUISkillList* list = GetSkillList();
  return list != nullptr ? list->GetHotKey(key) : -1;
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
  if (CNewUISkillList* list = GetSkillList()) list->SetHotKey(key, position);
}

void HudGameOptionWindows::SetItemHotKey(int slot, int type, int level) {
  if (CNewUIMainFrameWindow* frame = GetMainFrame()) frame->SetItemHotKey(slot, type, level);
}

void RegisterHudGameOptionWindows() {
  static HudGameOptionWindows windows;
  network::SetGameOptionWindows(&windows);
}

}  // namespace qx::ui::hud
