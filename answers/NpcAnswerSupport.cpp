/*
 * Wraps the chat log, window system, message boxes, sounds and cursor in free functions, so that
 * the packet answers need no null tests of their own. Numbered texts are looked up and end in
 * ChatLine, which drops the line while no chat log exists. The window functions fetch the window
 * system anew on every call and do nothing, or report false, while there is none.
 */
#include "answers/NpcAnswerSupport.h"

#include <cstring>

#include "audio/AudioService.h"
#include "graphics/VirtualScreen.h"
#include "answers/NpcAnswerServices.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network::npc {

std::string HeroName() {
  if (world::Hero == nullptr) return {};
  // The length is bounded by the array's size, so a name that fills the array without a closing
  // zero is not read past its end.
  return std::string(world::Hero->Name, strnlen(world::Hero->Name, sizeof(world::Hero->Name)));
}

void ChatLine(const std::string& name, const std::string& text, int type) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText(name, text, type, 0, nullptr);
}

void ErrorText(int number, const std::string& name) {
  ChatLine(name, text::GetGlobalText(number), ui::TYPE_ERROR_MESSAGE);
}

void SystemText(int number, const std::string& name) {
  ChatLine(name, text::GetGlobalText(number), ui::TYPE_SYSTEM_MESSAGE);
}

std::string TextWith(int number, int other) {
  return text::FormatTextArgs(text::GetGlobalText(number), {text::GetGlobalText(other)});
}

void ShowWindow(unsigned id) {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Show(id);
}

void HideWindow(unsigned id) {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Hide(id);
}

void HideAllWindows() {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->HideAll();
}

bool WindowVisible(unsigned id) {
  const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

bool ItemLockingWindowOpen() {
  const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  return system != nullptr && system->IsItemLockingWindowOpen();
}

void CloseMessageBoxes() { ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes(); }

void PlayInterfaceSound(int id) { audio::PlaySoundEffect(id); }

void PutCursorAtInterfaceX(int x) {
  INpcAnswerServices& services = NpcAnswerServices();
  if (!services.CursorMayMove()) return;
  // Only the converted x is used; the other rectangle values are passed as zero.
  services.WarpCursorX(client::graphics::VirtualRectToPixels(x, 0, 0, 0, false).x);
}

}  // namespace qx::network::npc
