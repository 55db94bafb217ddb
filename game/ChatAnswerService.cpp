#include "game/ChatAnswerService.h"

#include "game/Notices.h"
#include "ui/ChatInputBox.h"

namespace qx::game {

void ChatAnswerService::CreateNotice(const std::string& text, int style) { game::CreateNotice(text.c_str(), style); }

bool ChatAnswerService::IsBlocked(const std::string& name) {
  const ui::CNewUIChatInputBox* input = ui::GetChatInputBox();
  return input != nullptr && input->IsBlockedName(name);
}

}  // namespace qx::game
